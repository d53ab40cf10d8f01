/*
 * Writes one page element of a book file from the page's row of columns and its texts. The
 * constructor keeps copies of the row and texts and works out the page type once. escribir then
 * writes the opening tag, the frame lines every type shares, the type's own lines from one of two
 * function tables, and the closing tag. Each line comes from a template that f fills. cando and
 * bucle write a line only when its column is not empty, or names a medium when the template writes
 * it as one.
 */
#include "bookfile/escrita_paxina.h"

#include <cassert>
#include <charconv>

#include "book/catalogo.h"
#include "bookfile/entidades.h"
#include "bookfile/estado_lectura.h"
#include "text/texto.h"

namespace tovaru {

namespace {

// A marker that is not a number leaves n at 0 and so reads column 0.
int numero(std::string_view texto) {
  int n = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return n;
}

}  // namespace

EscritaPaxina::EscritaPaxina(const paxina& fila_, const std::array<std::string, kTextos + 1>& t,
                             const Escritura& escritura, Linas& linas)
    : fila(fila_),
      textos(t),
      // A damaged type (not a number from 1 to 51) writes no type lines
      // rather than failing the save.
      tipo_(tipodecolumna(fila_[col::tipo])),
      escritura_(escritura),
      linas_(linas) {}

// Example: "<cfondo>{18}</cfondo>" copies "<cfondo>" and reads marker "18". The text ends in '>',
// so column 18 is trimmed and escaped. The next search finds no '{', and the rest of the template
// is copied.
std::string EscritaPaxina::f(std::string_view plantilla, int j) const {
  std::string saida;
  size_t i = 0;
  while (i < plantilla.size()) {
    size_t chave = plantilla.find('{', i);
    saida += plantilla.substr(i, chave - i);
    // With no '{' left, chave is npos, so the substr above has already copied everything to the
    // end.
    if (chave == std::string_view::npos) break;
    size_t fin = plantilla.find('}', chave);
    assert(fin != std::string_view::npos);
    std::string_view marca = plantilla.substr(chave + 1, fin - chave - 1);
    i = fin + 1;
    // The reader trims an element's text (not a CDATA section's nor an
    // attribute's), so the writer writes it trimmed: it then reads back as
    // written.
    const bool contido = saida.ends_with('>');
    if (marca.front() == 'T') {
      // "{Tj}" takes the loop index and "{T3}" takes text 3. The trace gets -n so that texts are
      // told apart from columns.
      const int n = marca[1] == 'j' ? j : numero(marca.substr(1));
      if (escritura_.rastro) {
        saida += escritura_.rastro(-n, false);
        continue;
      }
      const std::string& texto = textos[n];
      // Inside a CDATA section the text is neither escaped nor trimmed.
      bool encdata = saida.ends_with("<![CDATA[");
      saida += encdata ? contidocdata(texto) : escaparentidades(contido ? recortar(texto) : texto);
      continue;
    }
    bool media = marca.back() == '*';
    if (media) marca.remove_suffix(1);
    // "{j+2}" drops "j+" and gives column j + 2. A plain "{j}" gives column j.
    int columna =
        marca.front() == 'j' ? j + (marca.size() > 1 ? numero(marca.substr(2)) : 0) : numero(marca);
    assert(columna >= 0 && columna < kColumnas);
    if (escritura_.rastro) {
      saida += escritura_.rastro(columna, media);
      continue;
    }
    // A media value is written in its stored form, given by referencia, not as the raw path.
    const std::string valor = media ? escritura_.referencia(fila[columna]) : fila[columna];
    saida += escaparentidades(contido ? recortar(valor) : valor);
  }
  return saida;
}

std::string EscritaPaxina::se(int columna, std::string_view plantilla) const {
  return ten(columna) ? f(plantilla) : std::string();
}

bool EscritaPaxina::tenmedio(int columna) const {
  return nomeamedio(fila[columna]);
}

void EscritaPaxina::cando(int columna, int sangria, std::string_view plantilla) {
  // Only a "{c*}" for this same column makes the test whether the column names a medium.
  const bool medio = plantilla.find("{" + std::to_string(columna) + "*}") != std::string_view::npos;
  if (medio ? tenmedio(columna) : ten(columna)) lina(sangria, plantilla);
}

void EscritaPaxina::bucle(int sangria, int de, int ata, std::string_view plantilla, int primeira) {
  const bool medio = plantilla.find("{j*}") != std::string_view::npos;
  for (int j = de; j <= ata; ++j) {
    if (!(medio ? tenmedio(j) : ten(j))) continue;
    // The first line written takes primeira. It is then reset to -1, so later lines use sangria.
    lina(primeira >= 0 ? primeira : sangria, plantilla, j);
    primeira = -1;
  }
}

void EscritaPaxina::textocdata() {
  if (tentexto(1)) lina(14, "<texto><![CDATA[{T1}]]></texto>");
}

void EscritaPaxina::cfondo() {
  cando(18, 14, "<cfondo>{18}</cfondo>");
}

void EscritaPaxina::fondotapatempo() {
  cfondo();
  cando(29, 14, "<ctapa>{29}</ctapa>");
  cando(28, 14, "<tempo>{28}</tempo>");
}

void EscritaPaxina::escribir(int id) {
  engadir(8, "<paxina id=\"" + std::to_string(id) + "\" >");
  marco();
  // Type 30, for example, runs kLinasTipos26a51[4]. A type of 0 writes the frame only.
  if (tipo_ >= 1 && tipo_ <= 25) kLinasTipos1a25[tipo_ - 1](*this);
  if (tipo_ >= 26) kLinasTipos26a51[tipo_ - 26](*this);
  engadir(8, "</paxina>");
}

// The elements every page type shares.
void EscritaPaxina::marco() {
  cando(col::tipo, 14, "<tipo>{0}</tipo>");
  if (e(col::nonpasar, "1"))
    engadir(12, std::string("<nonpasar") + (e(col::atras, "1") ? " atras=\"1\" " : "") +
                    ">1</nonpasar>");
  else if (e(col::atras, "1"))
    // Also when column 31 holds neither "1" nor "0": going on is then allowed.
    engadir(12, R"(<nonpasar atras="1" >0</nonpasar>)");
  cando(col::cabeceira, 14, "<cabeceira>{35}</cabeceira>");
  cando(col::pe, 14, "<pe>{34}</pe>");
  cando(col::mais, 14, R"(<mais ir="{39}">{38}</mais>)");
  if (ten(col::crt) || ten(col::icrt))
    engadir(14, "<evalua " + se(col::crt, R"( crt="{40}")") + se(col::icrt, R"( icrt="{41}")") +
                    ">1</evalua>");
  // Galleries keep a sound in column 14 and show no page image.
  if (tenmedio(col::imaxe) && tipo_ != 12 && tipo_ != 21) {
    std::string atributos;
    // Types 2 and 30 take the auto, position and alt attributes. Types 1, 19 and 38 take alt
    // alone.
    if (tipo_ == 2 || tipo_ == 30)
      atributos = (e(15, "1") ? R"( auto="1" )" : "") + se(28, R"( posx="{28}")") +
                  se(29, R"( posy="{29}")") + se(33, R"( alt="{33}")");
    else if (tipo_ == 1 || tipo_ == 19 || tipo_ == 38)
      atributos = se(33, R"( alt="{33}")");
    engadir(14, "<imaxe" + atributos + f(">{14*}</imaxe>"));
  }
  if (tenmedio(col::son)) {
    if (e(col::sonauto, "1"))
      lina(14, R"(<son auto="1">{36*}</son>)");
    else
      lina(14, "<son>{36*}</son>");
  }
}

}  // namespace tovaru
