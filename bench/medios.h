// Media files for the generated books: pictures that compress as photos do,
// and sounds shaped as MP3 streams, whose frames deflate cannot shrink.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bench {

// A width x height picture, in the format its extension names (jpg or png):
// soft colour fields with grain, the way a photograph looks to a compressor.
// semente varies it. Returns the file's size.
std::uintmax_t xerarimaxe(const std::filesystem::path& arquivo, int ancho, int alto,
                          std::uint32_t semente);

// An MP3 stream of about bytes bytes: 128 kbit/s, 44.1 kHz frames.
std::uintmax_t xerarson(const std::filesystem::path& arquivo, std::size_t bytes,
                        std::uint32_t semente);

}  // namespace bench
