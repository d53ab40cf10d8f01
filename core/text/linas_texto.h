// Reading small text files as lines, the way the configuration and caption
// files are read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tovaru {

// Splits a text into lines. A line ends at CR LF, a lone LF or a lone CR;
// text after the last line end is a last line, a line end at the very end
// starts no further line, and a UTF-8 signature (EF BB BF) at the start is
// not part of the first line.
std::vector<std::string> partirlinas(std::string_view texto);

// The whole content of a file, or nothing when it cannot be read: motivo
// then holds the system's reason. Only a regular file is read (esarquivo).
std::optional<std::string> lerarquivo(const std::filesystem::path& arquivo,
                                      std::error_code& motivo);
inline std::optional<std::string> lerarquivo(const std::filesystem::path& arquivo) {
  std::error_code motivo;
  return lerarquivo(arquivo, motivo);
}

}  // namespace tovaru
