// File kinds and the two forms of a media path.
//
// In memory a media path is a native full path. A saved book stores it in
// Windows form, relative to the book file ("recursos\foto.jpg"), and older
// books may hold drive letters ("C:\curso\foto.jpg"). The functions that read
// a stored path accept both "\" and "/" as separators and take "C:\..." as
// well as "/..." as absolute.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tovaru {

// Kinds of resource file, the same numbers the galleries use.
enum TipoArquivo : int {
  kArquivoOutro = 0,
  kArquivoImaxe = 1,
  kArquivoSon = 2,
  kArquivoAnimacion = 3,  // animation or video
  kArquivoTexto = 4,
};

// The gallery masks a file's kind is decided against.
inline constexpr std::string_view kMascaraImaxes = "*.jpg;*.jpeg;*.gif;*.png";
inline constexpr std::string_view kMascaraSons = "*.mp3;*.acc;*.ogg";
inline constexpr std::string_view kMascaraAnimacions = "*.swf;*.flv;*.mp4;*.f4v;*.webm";
inline constexpr std::string_view kMascaraTextos = "*.txt;*.htm;*.html";

// Kind of a file by its lower-case extension. The extension is looked for as
// a substring of the image, sound, animation and text masks in that order, so
// ".mp" is a sound and ".jp" an image; no extension gives kArquivoOutro.
int tipoarquivo(std::string_view nome);

// True when the file-name part of nome ends in the extension of a picture
// the image gallery takes (".jpg", ".jpeg", ".gif", ".png" in any letter
// case). A text that may be a picture or words asks here: unlike
// tipoarquivo's search in the masks, "Mr.G" is no picture.
bool esimaxe(std::string_view nome);

// The file-name part of a path: what follows its last "\" or "/".
std::string_view nomesimple(std::string_view camino);

// True when tipoarquivo(nome) is not kArquivoOutro.
bool esrecurso(std::string_view nome);

// True when camino names a regular file once links are followed: the only
// kind of file the program opens to read a medium, a dropped text or a
// book. Opening a fifo waits for a writer for ever and a device may never
// end, so anything else is a missing file (motivo: no such file), a folder
// included (motivo: is a directory); a path that cannot be looked at gives
// the system's reason.
bool esarquivo(const std::filesystem::path& camino, std::error_code& motivo);
inline bool esarquivo(const std::filesystem::path& camino) {
  std::error_code motivo;
  return esarquivo(camino, motivo);
}

// Deletes the file when it exists; a missing file or a failed deletion is
// silently ignored.
void borrararquivo(const std::string& nome);

// The native full path a stored media path nome names: absolute as it is,
// else resolved against the folder crdir (a nome starting with one
// separator goes after crdir's drive), with blanks trimmed, doubled
// separators reduced and "." and ".." resolved. Every "\" is a separator.
// The empty nome gives "".
std::string pathnomeado(std::string_view nome, std::string_view crdir);

// The same path when such a file exists; else the bare file name of nome
// inside bkrecur.
std::string pathabsoluto(std::string_view nome, std::string_view crdir, std::string_view bkrecur);

// A path in the form a book file stores it whatever the host: "/" as "\".
std::string formawindows(std::string_view camino);

// The stored form of the media file nome for the book file nomli: the path
// relative to the book's folder, in Windows form ("recursos\foto.jpg",
// "..\outros\foto.jpg"), or nome itself with "\" separators when its drive
// differs. An empty nome gives "\". Folder names are compared exactly: on a
// case-sensitive file system "Recursos" and "recursos" are different folders.
std::string preparaprevia(std::string_view nomli, std::string_view nome);

}  // namespace tovaru
