// The chain of markers a JPEG file is made of: a marker is 0xFF, fill 0xFF
// bytes and a code; all but the standalone ones head a segment whose
// two-byte length counts itself. A scan's header is followed by its coded
// data, where 0xFF is always followed by 0 or a restart code.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace tovaru {

// Where a walk along a JPEG's markers stopped.
enum class FinMarcas {
  fin,      // at the end-of-image marker
  varrido,  // at the file's end, within what follows a scan's header
  cortada,  // at the file's end, within a marker, a segment or between them
  danada,   // at a segment whose length is shorter than itself
  parada,   // where the handler of a segment stopped it
};

// Called on each segment with its marker's code, its body and where it
// ends; gives where the walk goes on from, or nothing to stop it.
using SegmentoJpeg = std::function<std::optional<std::size_t>(
    unsigned codigo, std::string_view corpo, std::size_t seguinte)>;

// Walks the markers of the JPEG bytes from after their start marker, as a
// decoder does: whatever lies between markers is passed over, and a
// segment's length is followed, so that the end marker of a thumbnail
// inside one is never taken for the file's. Without a handler every
// segment is passed over.
FinMarcas percorrermarcas(std::string_view bytes, const SegmentoJpeg& segmento = {});

}  // namespace tovaru
