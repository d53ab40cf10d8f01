// Writing files so that they survive a power loss, not only a killed
// process: the bytes are flushed to the disk before the file is closed, and
// a folder whose entries changed (a file renamed into it) is flushed too.
// A file replaced this way is either the old one or the whole new one.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tovaru {

// Writes datos to the file camino (created, or emptied when it exists) and
// flushes it to the disk. False when any step fails, and when camino is a
// link, which is never written through; the file may then be left partly
// written, for the caller to remove. motivo then holds the system's reason.
bool escribirnodisco(const std::filesystem::path& camino, std::string_view datos,
                     std::error_code& motivo);

// Writes all of datos to the open file fd, going on after an interrupted
// write. False when a write fails, errno then saying why.
bool escribirtodo(int fd, std::string_view datos);

// Flushes the entries of the folder cartafol to the disk, so that a rename
// into it is kept. False when the folder cannot be opened or flushed, and
// motivo then holds the system's reason.
bool sincronizarcartafol(const std::filesystem::path& cartafol, std::error_code& motivo);

}  // namespace tovaru
