#include "bookfile/gardar.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "bookfile/escritura.h"
#include "bookfile/estado_lectura.h"
#include "text/arquivos.h"
#include "text/substitucion.h"
#include "text/texto.h"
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

bool escartafol(std::string_view ruta) {
  std::error_code erro;
  return fs::is_directory(fs::path(ruta), erro);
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

bool gardalocal(Libro& libro, const std::string& ficheiro, std::error_code& motivo,
                std::optional<Exceso>* exceso) {
  // Media are stored relative to the folder the book really is in, whatever
  // "." or ".." the name was given with.
  std::string libroabsoluto = fs::absolute(ficheiro, motivo).lexically_normal().string();
  if (motivo) return false;
  // Through a link the book itself is replaced, not the link.
  const fs::path destino = fs::weakly_canonical(libroabsoluto, motivo);
  if (motivo) return false;
  if (sololectura(destino.string())) {
    motivo = std::make_error_code(std::errc::permission_denied);
    return false;
  }
  Escritura escritura;
  // A medium is held as a full path. A text that is none (a value another
  // page type stored in the same column) is written where the next reading
  // will find it, against the book's folder or else by its name in the
  // resource folder the file states; so a save, a reading and a second save
  // agree. A web address stays one. Blanks ending a name are dropped, and a
  // value that names no file is written empty, as the reader takes them. A
  // folder is no medium either: its name is looked for in the resource
  // folder as the reader would, or each save would store another name.
  std::string dirlibro = destino.parent_path().string();
  if (!dirlibro.ends_with('/')) dirlibro += '/';
  std::string estado = libro.config.txtdirrec;
  std::replace(estado.begin(), estado.end(), '\\', '/');
  const std::string reserva = cartafolreserva(estado, dirlibro);
  escritura.referencia = [&](std::string_view ruta) {
    ruta = recortarfinal(ruta);
    if (esenderezoweb(ruta)) return std::string(ruta);
    if (semnomearquivo(std::string(ruta))) ruta = {};
    if (ruta.starts_with('/') && !escartafol(ruta)) return preparaprevia(libroabsoluto, ruta);
    return preparaprevia(libroabsoluto, pathabsoluto(ruta, dirlibro, reserva));
  };
  const std::string texto = textolibro(libro, escritura);
  if (std::optional<Exceso> grande = tovaru::exceso(libro, escritura, texto)) {
    motivo = std::make_error_code(std::errc::file_too_large);
    if (exceso) *exceso = std::move(grande);
    return false;
  }
  limpartemporais(destino.parent_path());
  limpartemporaisantigos(destino);
  return substituirarquivo(destino, texto, motivo);
}

}  // namespace tovaru
