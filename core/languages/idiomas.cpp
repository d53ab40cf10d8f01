/*
 * Chooses and applies the interface language. At start-up tovaru.cfg, holding one language code,
 * wins over lingua.lng in the program folder, which wins over the locale code. Applying a language
 * goes through ponidioma: encheridioma fills the caption table and the player-language number for
 * a valid index, every caption is then normalized as UTF-8, and cambiartextos lets the window
 * refresh. A caption file fills entries but selects no language.
 */
#include "languages/idiomas.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "text/linas_texto.h"
#include "text/utf8.h"

namespace tovaru {
namespace {

constexpr int kEntradasLingua = 219;  // entries 0..218; 219 and 220 cannot be given

std::optional<std::vector<std::string>> lerlinas(const std::filesystem::path& arquivo) {
  std::error_code erro;
  // The error_code overload keeps a missing path or a folder from throwing; both give no lines.
  if (!std::filesystem::is_regular_file(arquivo, erro)) return std::nullopt;
  const std::optional<std::string> contido = lerarquivo(arquivo);
  if (!contido) return std::nullopt;
  return partirlinas(*contido);
}

}  // namespace

int idiomasistema(std::string_view codigolocale) {
  if (codigolocale.empty()) return 0;
  for (int i = 0; i < kNumIdiomas; ++i) {
    if (kIdiomas[i].sistema == codigolocale) return i;
  }
  return 0;
}

std::filesystem::path cartafolconfiguracion() {
  // Relative values are ignored, as the XDG rules ask.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "tovaru";
  }
  const char* home = std::getenv("HOME");
  // Without HOME the result is the relative path .config/tovaru.
  return std::filesystem::path(home ? home : "") / ".config" / "tovaru";
}

std::filesystem::path arquivoconfiguracion() {
  return cartafolconfiguracion() / "tovaru.cfg";
}

Idiomas::Idiomas(int& idioma, std::filesystem::path configuracion,
                 std::filesystem::path dirprograma)
    : idioma_(idioma),
      configuracion_(std::move(configuracion)),
      dirprograma_(std::move(dirprograma)) {}

void Idiomas::iniciaidioma(std::string_view codigolocale) {
  // A file that exists but cannot be read counts as missing, so that an
  // unreadable file never leaves the window without captions.
  if (lerlinas(configuracion_)) {
    cargarconfig(configuracion_);
  } else if (lerlinas(lingua())) {
    cargarlingua(lingua());
  } else {
    ponidioma(idiomasistema(codigolocale));
  }
}

void Idiomas::cargarconfig(const std::filesystem::path& arquivo) {
  idioma_ = 0;
  int escollido = 0;
  const auto linas = lerlinas(arquivo);
  if (linas && linas->size() == 1) {
    for (int i = 0; i < kNumIdiomas; ++i) {
      if ((*linas)[0] == codigosidioma[i]) {
        escollido = i;
        break;
      }
    }
  }
  ponidioma(escollido);
}

void Idiomas::cargarlingua(const std::filesystem::path& arquivo) {
  idioma_ = 0;
  const auto linas = lerlinas(arquivo);
  if (linas) {
    for (std::size_t linea = 1; linea < linas->size() && linea <= kEntradasLingua; ++linea) {
      textosidioma_[linea - 1] = (*linas)[linea];
    }
  }
  // No language index: nothing is filled and the selection stays.
  ponidioma(30);
}

void Idiomas::gardaridioma(int indiceidioma) {
  // An index outside the table neither writes the file nor switches.
  if (indiceidioma < 0 || indiceidioma >= kNumIdiomas) return;
  // Not being able to remember the choice must not stop the switch.
  std::error_code erro;
  std::filesystem::create_directories(configuracion_.parent_path(), erro);
  // Truncating leaves only the new code; a failed open or write is not checked, and the switch
  // still happens.
  std::ofstream saida(configuracion_, std::ios::binary | std::ios::trunc);
  saida << codigosidioma[indiceidioma] << "\r\n";
  saida.close();
  ponidioma(indiceidioma);
}

void Idiomas::ponidioma(int indiceidioma) {
  const bool lingua_valida = indiceidioma >= 0 && indiceidioma < kNumIdiomas;
  if (lingua_valida) {
    indiceidioma_ = indiceidioma;
    encheridioma(indiceidioma, textosidioma_, idioma_);
  }
  // Runs even for an invalid index, so captions from a caption file are normalized too.
  for (std::string& t : textosidioma_) t = normalizarutf8(t);
  if (cambiartextos) cambiartextos();
}

}  // namespace tovaru
