// Why the system refused to write a file, worded for the teacher.
#pragma once

#include <string>
#include <system_error>

namespace tovaru {

// The reason erro in language indiceidioma (as mensaxe takes it): the
// reasons a teacher meets (a missing folder, no permission, a read-only or
// full disk, a path through a file, a folder's name) from the message
// table, any other in the system's own words.
std::string motivo(int indiceidioma, std::error_code erro);

}  // namespace tovaru
