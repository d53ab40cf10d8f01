// The four galleries of the resource folder and what decides which file
// goes where: the kinds are those of `tiporecursosel` (1 images, 2 sounds,
// 3 animations and videos, 4 texts).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tovaru {

constexpr int kGalerias = 4;

// The file mask of the gallery of a kind 1..4, e.g. "*.jpg;*.jpeg;*.gif;*.png".
const std::string& mascara_galeria(int tipo);

// The single entry of the import dialog's filter: "IMG/AUDIO/VID/TXT|" and
// the four masks joined.
std::string filtro_importar();

// True when the name's extension, in any letter case, is one of the mask's.
bool encaixa_galeria(const std::string& nome, int tipo);

// Names of the files of a folder that belong to the gallery of a kind,
// sorted without regard to letter case; a missing folder gives none.
std::vector<std::string> listar_galeria(const std::filesystem::path& cartafol, int tipo);

// The resource folder in use from the settings text `txtdirrec`, with a
// trailing separator: a relative text is taken against the book's folder.
// Empty when the text is empty.
std::string resolver_dirrecursos(const std::string& txtdirrec, const std::string& dirlibro);

}  // namespace tovaru
