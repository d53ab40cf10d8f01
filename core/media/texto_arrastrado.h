// A text file dropped from the text gallery onto a page text or a memo. The
// file is read whole before anything is replaced, so a file that cannot be
// read leaves the text as it was and can say why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tovaru {

// The file's lines (ended by CR LF, LF or CR), as UTF-8: a file that is not
// UTF-8 is read as ISO-8859-1. Nothing when it cannot be read, with the
// system's reason in motivo.
std::optional<std::vector<std::string>> lerlinas(const std::filesystem::path& arquivo,
                                                 std::error_code& motivo);

// The page text of those lines: joined by "<br>", wrapped in the 12-point
// font element unless they mention a size (cambiarcaracteres).
std::string htmldelinas(const std::vector<std::string>& linas);

}  // namespace tovaru
