// Whether a picture file holds all of its picture. The decoders show a JPEG
// or a GIF cut short as the part they could read and grey or black for the
// rest, and tell it at most on the error stream; the file's own structure
// tells it for certain, whatever the decoder.
#pragma once

#include <string_view>

namespace tovaru {

enum class Remate {
  // It ends with the mark its format closes a file with (JPEG's
  // end-of-image marker, PNG's IEND chunk, GIF's trailer), or it is no
  // JPEG, PNG or GIF file and is not judged here.
  enteira,
  // It stops before that mark, but after all of its picture, which the
  // decoders show whole: a JPEG whose scans hold every block, a GIF whose
  // pictures' data give all their pixels.
  senPeche,
  // It stops before its picture does, or its structure is broken where the
  // decoders go on and show it by half.
  cortada,
};

// How the bytes of a picture file end.
Remate remateimaxe(std::string_view bytes);

}  // namespace tovaru
