// Without an audio output a sound is handed to the desktop's default
// program. A book can name any text as a sound, so only a file that is
// really a local sound file is ever handed over.
#pragma once

#include <string>

namespace tovaru {

bool son_local_abrible(const std::string& nome);

}  // namespace tovaru
