#include "bookfile/escrita_config.h"

#include <filesystem>

#include "bookfile/adxuntos_gardados.h"
#include "bookfile/entidades.h"
#include "text/arquivos.h"
#include "text/texto.h"
#include "text/web.h"

namespace tovaru {

namespace {

// The settings block. Every text and attribute is entity-escaped, so a title
// holding "<" or "&" cannot make the book unreadable.
class EscritaConfig {
 public:
  EscritaConfig(Libro& libro, const Escritura& escritura, Linas& linas)
      : c_(libro.config), libro_(libro), escritura_(escritura), linas_(linas) {}

  void escribir();

 private:
  bool publicando() const { return escritura_.forma == FormaLibro::publicar; }
  // The published book indents every setting by 8; the saved one keeps the
  // indent of 10 on some lines.
  int sangria(int gardando) const { return publicando() ? 8 : gardando; }
  std::string media(const std::string& ruta) const {
    return escaparentidades(escritura_.referencia(ruta));
  }
  void elemento(int sangria, std::string_view nome, const std::string& valor) {
    linas_.engadir(sangria, "<" + std::string(nome) + ">" + valor + "</" + std::string(nome) + ">");
  }
  void texto(int sangria, std::string_view nome, const std::string& valor) {
    if (!valor.empty()) elemento(sangria, nome, escaparentidades(valor));
  }
  void marca(int sangria, std::string_view nome, bool valor) {
    elemento(sangria, nome, valor ? "1" : "0");
  }
  std::string adxuntos() const;
  void aspectos();
  void axuda();

  Config& c_;
  Libro& libro_;
  const Escritura& escritura_;
  Linas& linas_;
};

std::string EscritaConfig::adxuntos() const {
  std::string xunto;
  for (const std::string& adxunto : c_.adxuntos) {
    // Saved, an attachment keeps its full path, in the book file's form;
    // one whose path holds the list's "," is left out, as the save told.
    if (!publicando() && !adxuntogardable(adxunto)) continue;
    std::string item = formawindows(adxunto);
    if (publicando()) {
      // Only attachments that went with the publication, by the name
      // publishing gave their copy.
      std::error_code erro;
      if (escritura_.escrito ? !escritura_.escrito(adxunto)
                             : !std::filesystem::is_regular_file(adxunto, erro))
        continue;
      item = escritura_.referencia(adxunto);
    }
    if (!xunto.empty()) xunto += ",";
    xunto += item;
  }
  return xunto;
}

// Without a skin of its own above, the two boxes choose a built-in skin:
// the first is written as nothing, the second as "2", none as "0".
// Published, the skins are named like every medium: by the name of their
// copy, which may differ from the name the edit shows.
void EscritaConfig::aspectos() {
  const bool propiosup = !c_.aspectosup.empty();
  const std::string integrado = c_.chskin2 ? "2" : "0";
  if (propiosup)
    linas_.engadir(8, "<aspectosup >" + media(c_.aspectosup) + "</aspectosup>");
  else if (!c_.chskin1)
    linas_.engadir(8, "<aspectosup >" + integrado + "</aspectosup>");
  // A skin of its own below is kept also under a built-in one above.
  if (!c_.aspectoinf.empty())
    linas_.engadir(8, "<aspectoinf >" + media(c_.aspectoinf) + "</aspectoinf>");
  else if (!propiosup && !c_.chskin1)
    linas_.engadir(8, "<aspectoinf >" + integrado + "</aspectoinf>");
}

// The help file is written while its edit holds text: a web address as
// typed, otherwise the file the edit names.
void EscritaConfig::axuda() {
  const std::string& edit = c_.txtaxuda;
  if (edit.empty()) return;
  if (esenderezoweb(edit)) {
    texto(8, "axuda", edit);
  } else if (!publicando()) {
    elemento(8, "axuda", media(c_.axuda));
  } else {
    const std::string& ruta = c_.axuda.empty() ? edit : c_.axuda;
    if (ruta.find_first_of("\\/") != std::string::npos)
      elemento(8, "axuda", media(ruta));
    else
      texto(8, "axuda", edit);  // a bare name typed for the publication
  }
}

void EscritaConfig::escribir() {
  texto(8, "tag", c_.txtag);
  if (!publicando())
    elemento(10, "recursos", "$" + escaparentidades(formawindows(c_.txtdirrec)));
  else if (!libro_.exporta.nalmacen.empty())
    elemento(8, "recursos", escaparentidades(escritura_.recursos));
  elemento(8, "idioma", std::to_string(libro_.idioma));
  elemento(8, "licencia", escaparentidades(c_.txtlicencia));
  texto(8, "adxuntos", adxuntos());
  texto(8, "modo", c_.tipolibro);
  texto(sangria(10), "corfondo", c_.corfondo);
  if (c_.chbanda) texto(8, "corbanda", c_.corbanda);
  if (c_.chbarra) texto(8, "cornavega", c_.cornavega);
  texto(8, "cormensaxes", c_.cormensaxes);
  texto(sangria(10), "cortexto", c_.cortexto);
  texto(sangria(10), "titulo", c_.txttitulo);
  texto(sangria(10), "subtitulo", c_.txtsub);
  texto(sangria(10), "autor", c_.txtautor);
  texto(sangria(10), "iden", c_.txtiden);
  if (!c_.logo.empty()) {
    std::string ir = c_.saltologo.empty() ? "" : " ir=\"" + escaparentidades(c_.saltologo) + "\" ";
    linas_.engadir(8, "<logo" + ir + ">" + media(c_.logo) + "</logo>");
  }
  if (!c_.imaxefondo.empty())
    linas_.engadir(sangria(10), "<imaxefondo posx=\"" + numeroenteiro(c_.fondox) + "\" posy=\"" +
                                    numeroenteiro(c_.fondoy) + "\" trans=\"" +
                                    escaparentidades(c_.trpf) + "\">" + media(c_.imaxefondo) +
                                    "</imaxefondo>");
  if (!c_.imbarra.empty())
    linas_.engadir(sangria(10), "<imbarra >" + media(c_.imbarra) + "</imbarra>");
  aspectos();
  axuda();
  if (c_.pel) elemento(sangria(10), "pel", "1");
  marca(sangria(10), "informe", c_.binfor);
  marca(sangria(10), "botonson", c_.bson);
  marca(sangria(10), "maximizar", c_.bmaxi);
  marca(8, "desordenar", c_.desordenpax);
  if (!c_.sonido.empty())
    linas_.engadir(9, "<sonido nivel=\"" + escaparentidades(c_.sonvol) + "\"" +
                          (c_.chkrepiteson ? " modo=\"1\" " : "") + ">" + media(c_.sonido) +
                          "</sonido>");
  if (c_.chkben && c_.txtben.empty()) c_.txtben = "CORRECTO";
  if (c_.chkmal && c_.txtmal.empty()) c_.txtmal = "INCORRECTO";
  auto mensaxe = [this](std::string_view nome, const std::string& son, bool modo,
                        const std::string& valor) {
    if (valor.empty()) return;
    linas_.engadir(8, "<" + std::string(nome) + " son=\"" + media(son) + "\"" +
                          (modo ? " modo=\"1\" " : "") + ">" + escaparentidades(valor) + "</" +
                          std::string(nome) + ">");
  };
  mensaxe("correcto", c_.sonben, c_.chkben, c_.txtben);
  mensaxe("incorrecto", c_.sonmal, c_.chkmal, c_.txtmal);
  texto(8, "caracteres", c_.txcaracter);
  if (c_.chhorizontal)
    elemento(8, "modomenu", "1");
  else if (c_.chdereita)
    elemento(8, "modomenu", "2");
  for (int k = 0; k < kLigasMenu; ++k)
    if (!c_.txmenu[k].empty())
      linas_.engadir(8, "<liga ir=\"" + escaparentidades(c_.txliga[k]) + "\">" +
                            escaparentidades(c_.txmenu[k]) + "</liga>");
  texto(8, "final", c_.txtenlacefinal);
}

}  // namespace

void escribirconfig(Libro& libro, const Escritura& escritura, Linas& linas) {
  EscritaConfig(libro, escritura, linas).escribir();
}

}  // namespace tovaru
