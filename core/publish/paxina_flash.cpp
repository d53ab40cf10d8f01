/*
 * Builds and writes the HTML page that embeds the Flash player. paxina_flash_modelo assembles it
 * from the fixed lines of modelohtml, and paxina_flash_plantilla fills the author's template;
 * escribirpaxinaflash picks one by whether a template path is set. The page is built even when it
 * is not to be written, because reading the template also yields the template folder that the
 * result hands on. Writing stops at the first failure, which is returned in the result rather than
 * shown.
 */
#include "publish/paxina_flash.h"

#include <filesystem>
#include <sstream>

#include "bookfile/entidades.h"
#include "publish/nomes.h"
#include "publish/plantilla.h"
#include "text/linas_texto.h"
#include "text/substitucion.h"
#include "text/texto.h"
#include "text/utf8.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// The configured title, or the book name through sonome when no title is set.
std::string titulo_paxina(const Libro& libro) {
  return libro.config.txttitulo.empty() ? sonome(libro.exporta.nlibro) : libro.config.txttitulo;
}

// Each line ends with CR LF, the last one included. The joined text goes through textoxml before
// it replaces the file, and motivo receives the system's reason when that fails.
bool escribir_liñas(const fs::path& arquivo, const std::vector<std::string>& liñas,
                    std::error_code& motivo) {
  std::string texto;
  for (const auto& liña : liñas) texto += liña + "\r\n";
  return substituirarquivo(arquivo, textoxml(texto), motivo);
}

// A width or height of the player: a number, optionally in per cent; any
// other text would break out of the attribute and is left out.
std::string dimension(const std::string& texto) {
  // The index of the first non-digit, or npos when every character is a digit.
  const size_t cifras = texto.find_first_not_of("0123456789");
  // Valid means it starts with a digit and is either all digits or digits followed by one final
  // '%'. "640" and "80%" pass; "80px" (cifras 2, size 4), "%" (cifras 0) and "8%%" fail.
  const bool valida = cifras != 0 && (cifras == std::string::npos ||
                                      (cifras + 1 == texto.size() && texto[cifras] == '%'));
  // An empty text also gives npos, so it is rejected here; a rejected value leaves the attribute
  // empty.
  return valida && !texto.empty() ? texto : "";
}

}  // namespace

const std::array<std::string, 29>& modelohtml() {
  // Built once, on the first call; indexes 0, 20, 26 and 27 stay empty.
  static const std::array<std::string, 29> liñas = [] {
    std::array<std::string, 29> l;
    l[1] = R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="es" lang="es"> )";
    l[2] = "<head>";
    l[3] = R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8" /> )";
    l[4] = R"(<meta name="Author" content=")";
    l[5] = R"(<meta name="Keywords" content=")";
    l[6] = "</title>";
    l[7] = "</head> ";
    l[8] = "<body >";
    l[9] = R"(<div align="center"> )";
    l[10] = R"(<object type="application/x-shockwave-flash" id="objqob" data=")";
    l[11] = R"(" width=")";
    l[12] = R"(" height=")";
    l[13] = R"(" align="top" >)";
    l[14] = R"(<param name="allowScriptAccess" value="always" />)";
    l[15] = R"(<param name="movie" value=")";
    l[16] = R"(<param name="quality" value="high" /> )";
    l[17] = R"(<param name="FlashVars" value="libro=)";
    l[18] = R"(<param name="allowFullScreen" value="true" />)";
    l[19] = R"(<param name="src" value=")";
    l[21] = "</object>";
    l[22] = "</div>";
    l[23] = "</body>";
    l[24] = "</html>";
    l[25] = R"(<body  style="height:100%;width:100%;margin:0;" >)";
    l[28] = R"(<script type="text/javascript" src="scormqob.js"></script>)";
    return l;
  }();
  return liñas;
}

std::vector<std::string> paxina_flash_modelo(const Libro& libro, bool scorm) {
  const auto& m = modelohtml();
  const Config& config = libro.config;
  const Exporta& exporta = libro.exporta;
  const std::string nome = escapahtml(exporta.nlibro);
  // This one address, with the escaped book name as query, serves as object data, movie and src.
  const std::string libroswf = "qob.swf?libro=" + nome;
  const std::string dimx = dimension(exporta.txdimx), dimy = dimension(exporta.txdimy);
  // A per-cent width asks for a full-window page: the body style fills the window, and the
  // centring div is left out both where it would open and where it would close.
  const bool completa = dimx.find('%') != std::string::npos;
  // m[0] is empty, so the page starts with an empty line.
  std::vector<std::string> p = {m[0], m[1], m[2], m[3]};
  // Author and keyword meta lines appear only when set. The model line ends inside the content
  // attribute, so the escaped value and the tag's close are added here.
  if (!config.txtautor.empty()) p.push_back(m[4] + escaparentidades(config.txtautor) + "\"/>");
  if (!config.txtag.empty()) p.push_back(m[5] + escaparentidades(config.txtag) + "\"/>");
  p.push_back("<title>" + escaparentidades(titulo_paxina(libro)) + m[6]);
  // The SCORM script goes inside head, before </head>.
  if (scorm) p.push_back(m[28]);
  p.push_back(m[7]);
  if (completa) {
    p.push_back(m[25]);
  } else {
    p.push_back(m[8]);
    p.push_back(m[9]);
  }
  p.push_back(m[10] + libroswf + m[11] + dimx + m[12] + dimy + m[13]);
  p.push_back(m[14]);
  p.push_back(m[15] + libroswf + "\"/>");
  p.push_back(m[16]);
  p.push_back(m[18]);
  p.push_back(m[17] + nome + "\"/>");
  p.push_back(m[19] + libroswf + "\"/>");
  p.push_back(m[21]);
  if (!completa) p.push_back(m[22]);
  p.push_back(m[23]);
  p.push_back(m[24]);
  return p;
}

std::vector<std::string> paxina_flash_plantilla(const std::string& plantilla, const Libro& libro) {
  const Config& config = libro.config;
  // Plain texts, escaped, in one pass: an inserted text is never searched.
  const std::string titulo = escapahtml(titulo_paxina(libro)), subtitulo = escapahtml(config.txtsub),
                    nome = escapahtml(libro.exporta.nlibro), autor = escapahtml(config.txtautor),
                    iden = escapahtml(config.txtiden), corfondo = "#" + escapahtml(config.corfondo),
                    cortexto = "#" + escapahtml(config.cortexto);
  // Line ends become LF before replacing, and placeholders match with exact letter case. Every
  // inserted text was HTML-escaped above, the colours after their '#' prefix.
  const std::string texto = substituirmarcadores(Cambia(plantilla, "\r\n", "\n"),
                                                 {{"[[titulo]]", titulo},
                                                  {"[[subtitulo]]", subtitulo},
                                                  {"[[libro]]", nome},
                                                  {"[[autor]]", autor},
                                                  {"[[iden]]", iden},
                                                  {"[[corfondo]]", corfondo},
                                                  {"[[cortexto]]", cortexto}},
                                                 true);
  std::vector<std::string> liñas;
  std::istringstream entrada(texto);
  // getline splits at LF, so a final line end adds no empty line; escribir_liñas puts CR LF back.
  for (std::string liña; std::getline(entrada, liña);) liñas.push_back(liña);
  return liñas;
}

std::string nome_paxina_flash(const std::string& txthtml) {
  return sonome(txthtml) + "f" + ".html";
}

std::string cartafol_plantilla(const std::string& txplant) {
  if (txplant.empty()) return {};
  // A bare file name has an empty parent, which gives no folder.
  const fs::path cartafol = fs::path(txplant).parent_path();
  std::error_code erro;
  // A folder the system cannot look at counts as none.
  return !cartafol.empty() && fs::is_directory(cartafol, erro) ? cartafol.string() : std::string();
}

ResultadoFlash escribirpaxinaflash(const Libro& libro, const Cartafoles& cartafoles, bool scorm) {
  const Exporta& exporta = libro.exporta;
  ResultadoFlash resultado;
  std::vector<std::string> liñas;
  // With no template path, the built-in lines are used.
  if (exporta.txplant.empty()) {
    liñas = paxina_flash_modelo(libro, scorm);
  } else {
    // An unreadable template leaves the page empty and names no template
    // folder, so the HTML5 page takes the program's own support folder.
    if (const std::optional<std::string> plantilla = lerarquivo(exporta.txplant)) {
      liñas = paxina_flash_plantilla(*plantilla, libro);
      resultado.cartafol_plantilla = cartafol_plantilla(exporta.txplant);
    }
  }
  // When unticked, the result carries only the template folder: paxina stays empty and no file is
  // touched.
  if (!exporta.chkflash) return resultado;

  const fs::path donde(exporta.donde);
  const std::string nome = nome_paxina_flash(exporta.txthtml);
  std::error_code motivo;
  // On failure paxina stays empty and the player is not copied.
  if (!escribir_liñas(donde / nome, liñas, motivo)) {
    resultado.fallo = {Mensaxe::nonEscribeArquivo, {(donde / nome).string()}, false, motivo};
    return resultado;
  }
  resultado.paxina = nome;
  const fs::path reprodutor = fs::path(cartafoles.dirprograma) / kReprodutorFlash;
  std::error_code erro;
  // A missing player is no failure: reprodutor stays false and the page is still reported as
  // written.
  if (fs::is_regular_file(reprodutor, erro)) {
    if (const std::optional<MotivoFallo> fallou =
            copiarsubstituindo(reprodutor, donde / kReprodutorFlash)) {
      resultado.fallo = {Mensaxe::nonCopiaArquivo,
                         {reprodutor.string(), (donde / kReprodutorFlash).string()},
                         false,
                         fallou->erro,
                         fallou->acceso};
      return resultado;
    }
    resultado.reprodutor = true;
  }
  return resultado;
}

}  // namespace tovaru
