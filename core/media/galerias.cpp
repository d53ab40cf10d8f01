/*
 * Sorts files into the four galleries by extension masks, using these masks both to build the
 * import filter and to decide what listar_galeria keeps. It also turns the settings text into the
 * resource folder path.
 */
#include "media/galerias.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "text/arquivos.h"

namespace tovaru {
namespace {

const std::array<std::string, kGalerias> kMascaras = {
    std::string(kMascaraImaxes), std::string(kMascaraSons), std::string(kMascaraAnimacions),
    std::string(kMascaraTextos)};

std::string minusculas(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texto;
}

}  // namespace

const std::string& mascara_galeria(int tipo) {
  static const std::string baleira;
  // Kinds outside 1..4 give an empty mask, which encaixa_galeria turns into ";;" and so matches no
  // extension.
  return tipo >= 1 && tipo <= kGalerias ? kMascaras[tipo - 1] : baleira;
}

std::string filtro_importar() {
  std::string filtro = "IMG/AUDIO/VID/TXT|";
  for (int tipo = 1; tipo <= kGalerias; ++tipo) {
    if (tipo > 1) filtro += ";";
    filtro += mascara_galeria(tipo);
  }
  return filtro;
}

bool encaixa_galeria(const std::string& nome, int tipo) {
  const std::filesystem::path arquivo = std::filesystem::path(nome).filename();
  const std::string ext = minusculas(arquivo.extension().string());
  // The extension keeps its dot, so "a" and "a." both end here as unmatched.
  if (ext.size() < 2) return false;
  // Semicolons on both sides make each entry match whole: ".jp" looks for ";*.jp;", which cannot
  // match inside ";*.jpg;".
  const std::string mascara = ";" + mascara_galeria(tipo) + ";";
  return mascara.find(";*" + ext + ";") != std::string::npos;
}

std::vector<std::string> listar_galeria(const std::filesystem::path& cartafol, int tipo) {
  std::vector<std::string> nomes;
  std::error_code erro;
  // A folder that cannot be opened or read further ends the loop, keeping the names found so far
  // and never throwing.
  for (std::filesystem::directory_iterator it(cartafol, erro), fin; !erro && it != fin;
       it.increment(erro)) {
    const std::string nome = it->path().filename().string();
    if (it->is_regular_file(erro) && encaixa_galeria(nome, tipo)) nomes.push_back(nome);
  }
  // Ties between names that differ only in letter case fall back to plain comparison, so "B.png",
  // "a.png", "A.png" sort as "A.png", "a.png", "B.png".
  std::sort(nomes.begin(), nomes.end(), [](const std::string& a, const std::string& b) {
    const std::string ma = minusculas(a), mb = minusculas(b);
    return ma != mb ? ma < mb : a < b;
  });
  return nomes;
}

std::string resolver_dirrecursos(const std::string& txtdirrec, const std::string& dirlibro) {
  if (txtdirrec.empty()) return {};
  std::filesystem::path cartafol(txtdirrec);
  if (cartafol.is_relative()) cartafol = std::filesystem::path(dirlibro) / cartafol;
  std::string resultado = cartafol.lexically_normal().string();
  // With txtdirrec "recursos" and dirlibro "/libros/a", the result on POSIX is
  // "/libros/a/recursos/".
  if (resultado.back() != std::filesystem::path::preferred_separator)
    resultado += std::filesystem::path::preferred_separator;
  return resultado;
}

}  // namespace tovaru
