#include "bookfile/gardar.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "bookfile/escritura.h"
#include "text/arquivos.h"
#include "text/substitucion.h"
#include "text/web.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

// Earlier versions named the save's temporary "BOOK.DIGITS.tmp".
void limpartemporaisantigos(const fs::path& libro) {
  const std::string prefixo = libro.filename().string() + ".";
  std::error_code erro;
  for (fs::directory_iterator i(libro.parent_path(), erro), fin; !erro && i != fin;
       i.increment(erro)) {
    const std::string nome = i->path().filename().string();
    if (!nome.starts_with(prefixo) || !nome.ends_with(".tmp")) continue;
    const std::string numero = nome.substr(prefixo.size(), nome.size() - prefixo.size() - 4);
    bool dixitos = !numero.empty() && numero.size() <= 10;
    for (char c : numero) dixitos = dixitos && std::isdigit(static_cast<unsigned char>(c));
    if (dixitos && i->is_regular_file(erro)) fs::remove(i->path(), erro);
  }
}

}  // namespace

bool sololectura(const std::string& ficheiro) {
  std::error_code erro;
  const fs::file_status estado = fs::status(ficheiro, erro);
  if (erro || !fs::is_regular_file(estado)) return false;
  constexpr fs::perms escritura =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // The administrator may write anything: the file's bits still say what
  // the author wanted.
  return (estado.permissions() & escritura) == fs::perms::none ||
         ::access(ficheiro.c_str(), W_OK) != 0;
}

bool gardalocal(Libro& libro, const std::string& ficheiro) {
  std::error_code erro;
  // Media are stored relative to the folder the book really is in, whatever
  // "." or ".." the name was given with.
  std::string libroabsoluto = fs::absolute(ficheiro, erro).lexically_normal().string();
  if (erro) return false;
  // Through a link the book itself is replaced, not the link.
  const fs::path destino = fs::weakly_canonical(libroabsoluto, erro);
  if (erro || sololectura(destino.string())) return false;
  limpartemporais(destino.parent_path());
  limpartemporaisantigos(destino);
  Escritura escritura;
  // A web address read from a book stays one: the reader keeps it as it is.
  escritura.referencia = [&libroabsoluto](std::string_view ruta) {
    return esenderezoweb(ruta) ? std::string(ruta) : preparaprevia(libroabsoluto, ruta);
  };
  return substituirarquivo(destino, textolibro(libro, escritura));
}

}  // namespace tovaru
