// Whether a picture file holds all of its picture. The decoders show a JPEG
// or a GIF cut short as the part they could read and grey or nothing for
// the rest, and tell it at most on the error stream; the file's own
// structure tells it for certain, whatever the decoder.
#pragma once

#include <string_view>

namespace tovaru {

// True when bytes begin as a JPEG, PNG or GIF file and end before the mark
// that format closes a file with (JPEG's end-of-image marker, PNG's IEND
// chunk, GIF's trailer): a file cut short. Bytes of any other kind are not
// judged here.
bool imaxecortada(std::string_view bytes);

}  // namespace tovaru
