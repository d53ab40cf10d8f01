/*
 * Path helpers for media files that take "\" and "/" alike as separators and write native paths
 * with "/". pathnomeado resolves a stored path against a folder and cleans it through normalizar
 * and the piece splitter pezas. pathabsoluto falls back to the resources folder when no such file
 * exists. A file's kind comes from its lower-case extension, matched against the gallery masks.
 * preparaprevia goes the other way: it turns a full media path into the Windows-form path relative
 * to a book file.
 */
#include "text/arquivos.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "text/texto.h"

namespace tovaru {
namespace {

constexpr char kNativo = '/';
constexpr std::string_view kSeparadores = "\\/";

bool esseparador(char c) {
  return c == '\\' || c == '/';
}

std::string nativo(std::string_view camino) {
  std::string r(camino);
  std::replace(r.begin(), r.end(), '\\', kNativo);
  return r;
}

// "C:" for a path that starts with a drive letter, else empty.
std::string_view unidade(std::string_view camino) {
  // Any ASCII letter followed by ":" counts as a drive. The cast keeps isalpha defined for bytes
  // above 127.
  if (camino.size() >= 2 && camino[1] == ':' && std::isalpha(static_cast<unsigned char>(camino[0])))
    return camino.substr(0, 2);
  return {};
}

bool esabsoluto(std::string_view camino) {
  // With a drive, only "C:\" or "C:/" is absolute, not "C:x". Without one, only a path starting
  // with two separators is, so "/x" is not, and pathnomeado puts it after crdir's drive.
  if (!unidade(camino).empty()) return camino.size() > 2 && esseparador(camino[2]);
  return camino.size() >= 2 && esseparador(camino[0]) && esseparador(camino[1]);
}

// The folder part: everything before the last separator.
std::string_view cartafol(std::string_view camino) {
  const std::size_t sep = camino.find_last_of(kSeparadores);
  // No separator gives an empty folder; "a\b\c" gives "a\b".
  return sep == std::string_view::npos ? std::string_view{} : camino.substr(0, sep);
}

// The non-empty pieces between separators.
std::vector<std::string_view> pezas(std::string_view camino) {
  std::vector<std::string_view> r;
  std::size_t inicio = 0;
  // Using <= lets the piece after the last separator be read. "a//b/" gives "a" and "b", and the
  // empty pieces are dropped.
  while (inicio <= camino.size()) {
    std::size_t fin = camino.find_first_of(kSeparadores, inicio);
    if (fin == std::string_view::npos) fin = camino.size();
    if (fin > inicio) r.push_back(camino.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
  return r;
}

// The folder names of a path: the pieces that follow a separator. What comes
// before the first separator (a drive, or nothing) is no name.
std::vector<std::string_view> nomescartafoles(std::string_view camino) {
  const std::size_t sep = camino.find_first_of(kSeparadores);
  if (sep == std::string_view::npos) return {};
  // The piece before the first separator is cut off: "C:\x\y" gives "x" and "y", and "/x" gives
  // "x".
  return pezas(camino.substr(sep));
}

// Trims blanks, reduces doubled separators and resolves "." and "..", which
// never climb above the root or the drive.
std::string normalizar(std::string_view camino) {
  camino = recortar(camino);
  const std::string_view drive = unidade(camino);
  camino.remove_prefix(drive.size());
  const bool raiz = !camino.empty() && esseparador(camino.front());
  std::vector<std::string_view> segmentos;
  // Example: in "a/./../../b" nothing is left for the second ".." to drop, so it is kept and the
  // result is "../b". With a root, "/a/../../b" discards that "..", giving "/b".
  for (std::string_view nome : pezas(camino)) {
    if (nome == ".") continue;
    // A ".." cancels the name before it, unless that name is itself a kept "..", so "../.." stays
    // whole.
    if (nome == ".." && !segmentos.empty() && segmentos.back() != "..")
      segmentos.pop_back();
    else if (nome != ".." || !raiz)
      segmentos.push_back(nome);
  }
  std::string r(drive);
  // A drive with a root gives "C:/"; the drive letter keeps the case it was typed in.
  if (raiz) r += kNativo;
  for (std::size_t i = 0; i < segmentos.size(); ++i) {
    if (i > 0) r += kNativo;
    r += segmentos[i];
  }
  return r;
}

bool existearquivo(const std::string& camino) {
  std::error_code erro;
  const auto estado = std::filesystem::status(camino, erro);
  // A failed status counts as not existing. Anything that exists and is not a folder counts, not
  // only regular files.
  return std::filesystem::exists(estado) && !std::filesystem::is_directory(estado);
}

}  // namespace

std::string_view nomesimple(std::string_view camino) {
  const std::size_t sep = camino.find_last_of(kSeparadores);
  return sep == std::string_view::npos ? camino : camino.substr(sep + 1);
}

namespace {

// The lower-case extension of a file name with its dot, or "" when it has
// none. Only "\" and "/" end the folder part here: on this system ":" may
// be part of a file name, so "x:.png" is a picture.
std::string extensionbaixa(std::string_view nome) {
  const std::string_view arquivo = nomesimple(nome);
  const std::size_t punto = arquivo.rfind('.');
  // A dot at the start (".png") or at the end ("foto.") gives no extension.
  if (punto == std::string_view::npos || punto == 0 || punto + 1 == arquivo.size()) return "";
  std::string ext(arquivo.substr(punto));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

bool esimaxe(std::string_view nome) {
  const std::string ext = extensionbaixa(nome);
  return !ext.empty() &&
         (std::string(kMascaraImaxes) + ";").find("*" + ext + ";") != std::string::npos;
}

int tipoarquivo(std::string_view nome) {
  const std::string ext = extensionbaixa(nome);
  if (ext.empty()) return kArquivoOutro;
  const std::string_view mascaras[] = {kMascaraImaxes, kMascaraSons, kMascaraAnimacions,
                                       kMascaraTextos};
  for (int tipo = 0; tipo < 4; ++tipo)
    if (mascaras[tipo].find(ext) != std::string_view::npos) return tipo + 1;
  return kArquivoOutro;
}

bool esrecurso(std::string_view nome) {
  return tipoarquivo(nome) != kArquivoOutro;
}

bool esarquivo(const std::filesystem::path& camino, std::error_code& motivo) {
  const auto estado = std::filesystem::status(camino, motivo);
  if (motivo) return false;
  if (std::filesystem::is_regular_file(estado)) return true;
  // A path that exists but is neither a regular file nor a folder is reported as not found.
  motivo = std::make_error_code(std::filesystem::is_directory(estado)
                                    ? std::errc::is_a_directory
                                    : std::errc::no_such_file_or_directory);
  return false;
}

void borrararquivo(const std::string& nome) {
  // A folder or a missing path is left alone, and any error from remove is dropped.
  if (!existearquivo(nome)) return;
  std::error_code ignorado;
  std::filesystem::remove(nome, ignorado);
}

std::string pathnomeado(std::string_view nome, std::string_view crdir) {
  if (nome.empty()) return {};
  // An absolute path only has its "\" turned into "/"; it is not normalized.
  if (esabsoluto(nome)) return nativo(nome);
  // A single leading separator puts the path after crdir's drive only, or alone when crdir has no
  // drive.
  if (esseparador(nome.front()))
    return normalizar(nativo(std::string(unidade(crdir)) + std::string(nome)));
  // Example: "recursos\foto.jpg" in "/home/u/curso" gives "/home/u/curso/recursos/foto.jpg".
  return normalizar(nativo(std::string(crdir) + kNativo + std::string(nome)));
}

std::string pathabsoluto(std::string_view nome, std::string_view crdir, std::string_view bkrecur) {
  if (nome.empty()) return {};
  const std::string r = pathnomeado(nome, crdir);
  if (existearquivo(r)) return r;

  std::string recurso = nativo(bkrecur);
  // An empty bkrecur gives the bare file name alone.
  if (!recurso.empty() && recurso.back() != kNativo) recurso += kNativo;
  return recurso + nativo(nomesimple(nome));
}

std::string formawindows(std::string_view camino) {
  std::string r(camino);
  std::replace(r.begin(), r.end(), '/', '\\');
  return r;
}

std::string preparaprevia(std::string_view nomli, std::string_view nome) {
  const std::string_view folder = cartafol(nome);
  const std::string_view file = nomesimple(nome);

  std::string rel;
  auto maiusculas = [](std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
  };
  // Drive letters compare in any letter case. Two paths without drives match here, so paths with
  // "/" roots take the relative branch. An empty folder gives "\" before the file name.
  if (folder.empty() || maiusculas(unidade(nomli)) != maiusculas(unidade(folder))) {
    rel = formawindows(folder);
  } else {
    const std::vector<std::string_view> libro = nomescartafoles(cartafol(nomli));
    std::vector<std::string_view> medio = nomescartafoles(folder);
    std::string_view ultimo;
    // With no separator in the folder (a bare "C:" or a single name), ultimo is whatever follows
    // the drive, possibly empty.
    if (medio.empty()) {
      ultimo = folder.substr(unidade(folder).size());
    } else {
      // The last folder name is always written, and it stays out of the common-prefix count.
      ultimo = medio.back();
      medio.pop_back();
    }
    // Names are compared exactly: folders that differ only in letter case are
    // different folders here.
    std::size_t comuns = 0;
    while (comuns < libro.size() && comuns < medio.size() && libro[comuns] == medio[comuns])
      ++comuns;
    // Example: book "/home/u/libro.tvr" and medium "/home/u/recursos/foto.jpg" give libro
    // {home,u}, medio {home,u} and ultimo "recursos". No "..\" is added, and the result is
    // "recursos\foto.jpg".
    for (std::size_t i = comuns; i < libro.size(); ++i) rel += "..\\";
    for (std::size_t i = comuns; i < medio.size(); ++i) (rel += medio[i]) += '\\';
    rel += ultimo;
  }
  // Adds the separator between folder and name unless rel already ends in one, as a bare run of
  // "..\" does.
  if (rel.empty() || !esseparador(rel.back())) rel += '\\';
  return rel + std::string(file);
}

}  // namespace tovaru
