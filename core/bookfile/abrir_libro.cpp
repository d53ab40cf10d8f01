/*
 * Opens a whole book file: it parses the file, reads it into a freshly reset Libro and swaps that
 * book in only when the read succeeds. cartafoldearquivo and a local helper turn the given name
 * into an absolute folder and file path. Any exception is recorded in libro.lectura by anotarerro
 * and the result is false.
 */
#include "bookfile/abrir_libro.h"

#include <filesystem>
#include <memory>

#include "book/novo_libro.h"
#include "bookfile/documento_libro.h"
#include "bookfile/lectura_libro.h"
#include "text/texto.h"

namespace tovaru {

namespace {

// The file's path from the root, or as given when that cannot be had.
std::filesystem::path arquivoabsoluto(const std::string& arquivo) {
  std::error_code erro;
  // The error-code overload of absolute does not throw; when it fails, the caller falls back to
  // the name as given.
  const std::filesystem::path camino = std::filesystem::absolute(arquivo, erro).lexically_normal();
  return erro ? std::filesystem::path(arquivo) : camino;
}

}  // namespace

std::string cartafoldearquivo(const std::string& arquivo) {
  std::string cartafol = arquivoabsoluto(arquivo).parent_path().string();
  // Adds a trailing separator: "/home/a/libro.qob" gives "/home/a/".
  if (cartafol.empty() || cartafol.back() != std::filesystem::path::preferred_separator)
    cartafol += std::filesystem::path::preferred_separator;
  return cartafol;
}

bool cargar(Libro& libro, Cartafoles& cartafoles, const std::string& arquivo) {
  try {
    TXMLDoc doc;
    lerdocumentolibro(arquivo, doc);
    const TXMLNode& raiz = raizlibro(doc);

    // The work happens on a copy, so cartafoles stays unchanged if the read throws.
    Cartafoles novoscartafoles = cartafoles;
    novoscartafoles.dirlibro = cartafoldearquivo(arquivo);
    novoscartafoles.arquivolibro = arquivoabsoluto(arquivo).string();
    novoscartafoles.dirrecursos = novoscartafoles.dirlibro;

    // Libro holds over 5,000 strings inline, so the new book is built on the heap rather than on
    // the stack.
    auto novo = std::make_unique<Libro>();
    // The program's language and the export tab's options are no part of
    // a book file: they stay as the reset leaves them.
    novo->idioma = libro.idioma;
    novo->exporta = libro.exporta;
    novo->lectura = libro.lectura;
    novo->lectura.cargacompleta = 1;
    novo->lectura.paxdesde = 1;
    novo->lectura.paxata = kMaxPaxinas;
    novo->lectura.nomerecursos.clear();
    // cargacompleta is set to 1 before this call, so the reset also clears paxdestino.
    inicializar(*novo, novoscartafoles);
    inizrtf(*novo);
    novo->txtlibro = sonome(std::filesystem::path(arquivo).filename().string());

    EstadoLectura estado{.libro = *novo,
                         .completa = true,
                         .dirlibro = novoscartafoles.dirlibro,
                         .dirlectura = novoscartafoles.dirlibro,
                         .dirrecursoslectura = novoscartafoles.dirlibro};
    LoadItem(raiz, estado);
    // The media prefix the file gave replaces the book folder used as the default.
    novoscartafoles.dirrecursos = estado.dirrecursoslectura;

    libro = std::move(*novo);
    cartafoles = std::move(novoscartafoles);
    return true;
  } catch (const std::exception& e) {
    // libro here is still the old book; the partly read new one is simply discarded.
    anotarerro(libro.lectura, arquivo, e);
    return false;
  }
}

}  // namespace tovaru
