// The books the benchmarks measure, made at run time in a folder of their
// own: nothing binary is kept in the repository.
//
// The realistic book has 99 pages cycling the 51 page types, each page
// filled as the type's fixture page is (every column and text its type
// uses), with texts in Galician, Spanish, Catalan and Basque, and some
// 100 MB of media: a JPEG or PNG picture for every picture column, an MP3
// sound for every sound column, a 12-megapixel background and large logo and
// bar pictures on the settings tab. The text book has the same pages with
// some 10 MB of rich text.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bench {

struct LibrosXerados {
  std::filesystem::path realista;  // the realistic book file
  std::filesystem::path texto;     // the 10 MB text book file
  std::uintmax_t medios = 0;       // bytes of media made
};

// Makes both books and their media under cartafol (created when missing).
LibrosXerados xerarlibros(const std::filesystem::path& cartafol);

}  // namespace bench
