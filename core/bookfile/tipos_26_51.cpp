// The book-file lines of page types 26 to 51, one function a type, in the
// order and with the conditions of their documented line tables.
#include <array>

#include "bookfile/escrita_paxina.h"
#include "text/texto.h"

namespace tovaru {

namespace {

using P = EscritaPaxina;

// Writes the background colour only when column 18 has a value and column 30 is exactly "1"; the
// text colour depends on column 19 alone. Both textos and plantilla use it.
void cores(P& p) {
  if (p.ten(18) && p.e(30, "1")) p.lina(14, "<cfondo>{18}</cfondo>");
  p.cando(19, 14, "<ctexto>{19}</ctexto>");
}

// The operation pages: layout, operation, then the numbers in columns 2..ata.
void operacion(P& p, int sangria, int ata) {
  p.cando(26, sangria, "<modo>{26}</modo>");
  p.cando(8, sangria, "<forma>{8}</forma>");
  p.bucle(sangria, 2, ata, "<numero>{j}</numero>");
}

void opera(P& p) {
  operacion(p, 14, 5);
}

void paneld(P& p) {
  p.bucle(14, 1, 8, "<etiqueta>{j*}</etiqueta>");
}

void ligas2(P& p) {
  p.bucle(14, 3, 12, R"(<boton texto="{j+17}">{j}</boton>)");
}

void textos(P& p) {
  p.textocdata();
  cores(p);
  p.lina(14, "<modo>{26}</modo>");
  p.lina(14, "<forma>{8}</forma>");
}

void etiquetas2(P& p) {
  p.lina(14, "<modo>{26}</modo>");
  p.cando(18, 14, "<valor>{18}</valor>");
  p.bucle(14, 1, 6, R"(<etiqueta posx="{j+6}" posy="{j+18}">{j}</etiqueta>)");
}

void contar(P& p) {
  p.lina(14, R"(<valor texto="{6}">{18}</valor>)");
  p.bucle(14, 1, 4, R"(<etiqueta imaxe="{j+18*}" texto="{j+6}">{j}</etiqueta>)");
}

void series_imx(P& p) {
  p.lina(14, "<modo>{26}</modo>");
  p.bucle(14, 1, 4, "<etiqueta>{j*}</etiqueta>");
}

void opera_alea(P& p) {
  operacion(p, 14, 3);
}

void ordea_tx(P& p) {
  p.cando(8, 14, "<forma>{8}</forma>");
  p.cando(26, 14, "<modo>{26}</modo>");
  p.cando(1, 14, "<completa>{1}</completa>");
}

void ordea_imx(P& p) {
  p.cando(8, 14, "<forma>{8}</forma>");
  p.bucle(14, 1, 6, "<completa>{j*}</completa>");
}

// Column 18 is written only as "1", never as its own text. Any column 26 other than "1" stops
// here, so the mode and the seven labels appear only in mode 1.
void cadros(P& p) {
  p.cando(8, 14, "<forma>{8}</forma>");
  if (p.e(18, "1")) p.lina(14, "<valor>1</valor>");
  if (!p.e(26, "1")) return;
  p.lina(14, "<modo>1</modo>");
  p.bucle(14, 1, 7, "<etiqueta>{j}</etiqueta>");
}

void piramide(P& p) {
  p.textocdata();
  p.bucle(14, 1, 6, "<completa>{j}</completa>");
}

void plantilla(P& p) {
  p.lina(14, "<forma>{8}</forma>");
  p.textocdata();
  p.cando(2, 14, "<resp>{2}</resp>");
  cores(p);
  p.cando(3, 14, R"(<boton texto="{20}">{3}</boton>)");
}

// Column 26 of exactly "2" picks the sound pairs; every other value, empty included, writes mode 1
// with image and text pairs.
void parellas2(P& p) {
  if (p.e(26, "2")) {
    p.lina(14, "<modo>2</modo>");
    p.bucle(14, 1, 6, R"(<parellas son="{j+6*}">{j*}</parellas>)");
  } else {
    p.lina(14, "<modo>1</modo>");
    // The first pair is indented by 12. A reading numbers the pairs in
    // order, so the first one written is the one indented so.
    p.bucle(14, 1, 6, R"(<parellas imaxe="{j+6*}" texto="{j+18}">{j*}</parellas>)", 12);
  }
  p.fondotapatempo();
}

void fraccion(P& p) {
  operacion(p, 12, 7);
}

// Like operacion with indent 12, but with the "1"-only value line between the layout and exactly
// two numbers, columns 2 and 3.
void aleafrac(P& p) {
  p.cando(26, 12, "<modo>{26}</modo>");
  p.cando(8, 12, "<forma>{8}</forma>");
  if (p.e(18, "1")) p.lina(12, "<valor>1</valor>");
  p.cando(2, 12, "<numero>{2}</numero>");
  p.cando(3, 12, "<numero>{3}</numero>");
}

void esquema(P& p) {
  p.cando(8, 12, "<forma>{8}</forma>");
  // Tests for "[o]" before the text is rewritten below.
  if (p.textos[1].find("[o]") != std::string::npos) p.lina(12, "<modo>1</modo>");
  // One line break of any convention becomes one "|", the scheme's entry
  // separator, so a text does not gain an entry per line on every save.
  p.textos[1] = unhaquebra(p.textos[1], '|');
  // Comes after the rewrite, so the written text carries the "|" separators.
  p.textocdata();
}

void tabortograf(P& p) {
  // Plain text, so escaped like the columns.
  if (p.tentexto(1)) p.lina(14, "<texto>{T1}</texto>");
  p.cando(1, 14, R"(<completa post="{19}">{1}</completa>)");
}

void tabidentif2(P& p) {
  p.bucle(14, 1, 3, R"(<cousa nome="{j+5}" son="{j+17*}">{j*}</cousa>)");
}

// Layout and mode use indent 12; the text line uses 14 and needs text 1.
void tabdictado(P& p) {
  p.cando(8, 12, "<forma>{8}</forma>");
  p.cando(26, 12, "<modo>{26}</modo>");
  if (p.tentexto(1)) p.lina(14, R"(<texto son="{9*}"><![CDATA[{T1}]]></texto>)");
}

// Changes the row itself: a label with no text in column j but a value in column j+6 gets "-" in
// column j before the six labels are written.
void relaciona(P& p) {
  for (int j = 1; j <= 6; ++j)
    if (!p.ten(j) && p.ten(j + 6)) p.fila[j] = "-";
  p.bucle(14, 1, 6, R"(<etiqueta texto="{j+6}"  posy="{j+18}">{j}</etiqueta>)");
}

void clasifica2(P& p) {
  // Without box 1 the page writes nothing at all.
  if (!p.ten(1)) return;
  p.lina(14, "<caixa1>{1}</caixa1>");
  p.bucle(14, 3, 9, R"(<nome caixa="{j+16}">{j}</nome>)");
}

void frases2(P& p) {
  p.bucle(14, 1, 5, R"(<frase imaxe="{j+18*}"  son="{j+6*}">{j}</frase>)");
  if (p.e(26, "1")) p.lina(14, "<modo>1</modo>");
}

void formula(P& p) {
  if (p.e(26, "1")) p.lina(14, "<modo>1</modo>");
  p.bucle(14, 1, 6, R"(<etiqueta texto="{j+6}"  posy="{j+18}">{j}</etiqueta>)");
}

void letras(P& p) {
  p.bucle(14, 1, 3, R"(<peza imaxe="{j+3*}"  son="{j+9*}">{j}</peza>)");
}

void cadros2(P& p) {
  // An empty column 18 becomes "6" in the row itself, so the value line always has a number.
  if (!p.ten(18)) p.fila[18] = "6";
  p.lina(14, "<valor>{18}</valor>");
  p.cando(1, 14, R"(<peza imaxe="{4*}">1</peza>)");
  p.cando(2, 14, R"(<peza imaxe="{5*}">2</peza>)");
  if (p.e(8, "1")) p.lina(14, "<forma>1</forma>");
  if (p.e(26, "1")) p.lina(14, "<modo>1</modo>");
  if (p.e(11, "1")) p.lina(14, "<cadro>1</cadro>");
}

}  // namespace

// In type order from 26, one entry a type: opera is type 26 and fraccion, at index 14, is type 40.
const std::array<LinasTipo, 26> kLinasTipos26a51 = {
    opera,      paneld,   ligas2,    textos,      etiquetas2,  contar,     series_imx,
    opera_alea, ordea_tx, ordea_imx, cadros,      piramide,    plantilla,  parellas2,
    fraccion,   aleafrac, esquema,   tabortograf, tabidentif2, tabdictado, relaciona,
    clasifica2, frases2,  formula,   letras,      cadros2};

}  // namespace tovaru
