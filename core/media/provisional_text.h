// Stand-ins for two shared text helpers until the helper library lands.
#pragma once

#include <algorithm>
#include <string>

namespace tovaru {

// The name without its last extension: "a/b.txt" gives "a/b". It is returned whole when the last
// dot, slash, backslash or colon is not a dot, or when that dot starts the name or follows a
// separator, so "c:\x.d\f" and "d/.cfg" stay as they are.
inline std::string sonome(const std::string& palabra) {
  const auto corte = palabra.find_last_of(".\\/:");
  if (corte == std::string::npos || palabra[corte] != '.' || corte == 0) return palabra;
  const auto antes = palabra[corte - 1];
  if (antes == '\\' || antes == '/' || antes == ':') return palabra;
  return palabra.substr(0, corte);
}

// Finds the kind from the lowercased extension, dot included, taken after the last separator. Each
// mask is searched for that text, giving 1 to 4 in mask order. It returns 0 for no dot, a leading
// dot or a bare trailing dot. For example, "X/Foto.JPG" gives ".jpg", found in the first mask, so
// 1.
inline int tipoarquivo(const std::string& nome) {
  const auto separador = nome.find_last_of("\\/");
  const std::string arquivo = separador == std::string::npos ? nome : nome.substr(separador + 1);
  const auto punto = arquivo.rfind('.');
  if (punto == std::string::npos || punto == 0) return 0;
  std::string ext = arquivo.substr(punto);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".") return 0;
  const char* mascaras[] = {"*.jpg;*.jpeg;*.gif;*.png", "*.mp3;*.acc;*.ogg",
                            "*.swf;*.flv;*.mp4;*.f4v;*.webm", "*.txt;*.htm;*.html"};
  for (int i = 0; i < 4; ++i)
    if (std::string(mascaras[i]).find(ext) != std::string::npos) return i + 1;
  return 0;
}

}  // namespace tovaru
