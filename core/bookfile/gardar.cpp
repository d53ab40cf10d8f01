#include "bookfile/gardar.h"

#include <filesystem>
#include <random>

#include "bookfile/escritura.h"
#include "text/arquivos.h"
#include "text/escrita_duradeira.h"
#include "text/web.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

// A name beside destino that is not in use yet.
fs::path nometemporal(const fs::path& destino) {
  std::random_device aleatorio;
  std::error_code erro;
  for (;;) {
    fs::path candidato = destino;
    candidato += "." + std::to_string(aleatorio()) + ".tmp";
    if (!fs::exists(candidato, erro)) return candidato;
  }
}

}  // namespace

bool escribirsubstituindo(const std::string& ficheiro, const std::string& texto) {
  std::error_code erro;
  // Through a link the book itself is replaced, not the link.
  fs::path destino = fs::weakly_canonical(fs::absolute(ficheiro, erro), erro);
  if (erro) return false;
  fs::path temporal = nometemporal(destino);
  if (!escribirnodisco(temporal, texto)) {
    fs::remove(temporal, erro);
    return false;
  }
  // The new file keeps the permissions the author gave the old one.
  fs::file_status anterior = fs::status(destino, erro);
  if (!erro && fs::exists(anterior))
    fs::permissions(temporal, anterior.permissions(), fs::perm_options::replace, erro);
  fs::rename(temporal, destino, erro);
  if (erro) {
    fs::remove(temporal, erro);
    return false;
  }
  // Without this a power loss could undo the rename, or keep the new name
  // pointing at a file that was never written.
  return sincronizarcartafol(destino.parent_path());
}

bool gardalocal(Libro& libro, const std::string& ficheiro) {
  std::error_code erro;
  // Media are stored relative to the folder the book really is in, whatever
  // "." or ".." the name was given with.
  std::string libroabsoluto = fs::absolute(ficheiro, erro).lexically_normal().string();
  if (erro) return false;
  Escritura escritura;
  // A web address read from a book stays one: the reader keeps it as it is.
  escritura.referencia = [&libroabsoluto](std::string_view ruta) {
    return esenderezoweb(ruta) ? std::string(ruta) : preparaprevia(libroabsoluto, ruta);
  };
  return escribirsubstituindo(ficheiro, textolibro(libro, escritura));
}

}  // namespace tovaru
