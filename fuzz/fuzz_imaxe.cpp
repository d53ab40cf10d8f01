// Whether any bytes hold a whole picture: the JPEG, PNG and GIF structure
// they are read by, the scans and the LZW data decoded as far as the file
// goes, never reads outside the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/imaxe_cortada.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  tovaru::remateimaxe(std::string_view(reinterpret_cast<const char*>(datos), tamano));
  return 0;
}
