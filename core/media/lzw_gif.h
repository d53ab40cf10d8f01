// The LZW code of a GIF picture's data, followed only as far as telling
// whether the data hold the whole picture.
#pragma once

#include <cstdint>
#include <string_view>

namespace tovaru {

// True when datos, a GIF picture's coded data (its sub-blocks joined
// without their length bytes) under the minimum code size tamano, give
// pixeles pixels or end by themselves: at their end code, or at a code the
// decoder cannot take and stops at, whatever follows. False when they run
// out before, as the data of a file cut short do.
bool lzwrematado(std::string_view datos, unsigned tamano, std::uint64_t pixeles);

}  // namespace tovaru
