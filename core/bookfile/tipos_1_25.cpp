// The book-file lines of page types 1 to 25, one function a type, in the
// order and with the conditions of their documented line tables.
#include <array>

#include "bookfile/escrita_paxina.h"
#include "text/arquivos.h"

namespace tovaru {

namespace {

using P = EscritaPaxina;

// A background picture without an opacity is read back fully opaque, so
// that is what is written: a save, a reading and a second save agree.
std::string opacidade(const P& p, int columna) {
  return p.ten(columna) ? p.f(" trans=\"{" + std::to_string(columna) + "}\"")
                        : std::string(" trans=\"100\"");
}

void fondocaixas(P& p) {
  if (p.tenmedio(9)) p.engadir(14, "<fondocaixa1" + opacidade(p, 27) + p.f(">{9*}</fondocaixa1>"));
  if (p.tenmedio(10)) p.engadir(14, "<fondocaixa2" + opacidade(p, 28) + p.f(">{10*}</fondocaixa2>"));
}

void multiple(P& p) {
  // Plain text, so escaped like the columns.
  if (p.tentexto(1)) p.lina(14, "<texto>{T1}</texto>");
  p.bucle(14, 2, 5, R"(<resp texto="{j+4}" valor="{j+17}">{j}</resp>)");
}

void imaxetext(P& p) {
  if (!p.tentexto(1)) return;
  p.engadir(14, "<texto" + p.se(8, R"( posx="{8}")") + p.se(9, R"( posy="{9}")") +
                    p.se(11, R"( ancho="{11}")") + p.se(10, R"( largo="{10}")") +
                    p.f("><![CDATA[{T1}]]></texto>"));
  if (p.ten(18) && p.e(30, "1")) p.lina(14, "<cfondo>{18}</cfondo>");
  p.cando(19, 14, "<ctexto>{19}</ctexto>");
  if (p.e(21, "1")) p.lina(14, "<chtml>1</chtml>");
}

void puzle(P& p) {
  if (p.tenmedio(6)) p.engadir(14, "<imfondo " + opacidade(p, 3) + p.f(">{6*}</imfondo>"));
  p.lina(14, "<filas>{9}</filas>");
  p.lina(14, "<columnas>{10}</columnas>");
  p.lina(14, "<reixa>{4}</reixa>");
  p.lina(12, p.e(8, "1") ? "<forma>1</forma>" : "<forma>0</forma>");
}

void sopa(P& p) {
  if (p.e(26, "2")) {
    p.lina(14, "<modo>2</modo>");
    p.bucle(14, 1, 8, R"(<sopa enun="{j+17*}">{j}</sopa>)");
  } else {
    p.lina(14, "<modo>1</modo>");
    p.bucle(14, 1, 8, R"(<sopa enun="{j+17}">{j}</sopa>)");
  }
  p.cando(9, 14, "<enunciado>{9}</enunciado>");
  p.cando(10, 14, "<colorea>{10}</colorea>");
  p.cando(11, 14, "<cadro>{11}</cadro>");
  p.cando(28, 14, "<fondo>{28}</fondo>");
}

void raios(P& p) {
  p.textocdata();
  if (p.tenmedio(6))
    p.engadir(14, "<imfondo " + p.se(8, R"( posx="{8}")") + p.se(9, R"( posy="{9}")") +
                      p.f(">{6*}</imfondo>"));
  p.cando(29, 14, "<ctapa>{29}</ctapa>");
  p.cando(2, 14, "<resp>{2}</resp>");
  p.cando(4, 14, "<rdim>{4}</rdim>");
}

void txtclasifica(P& p) {
  fondocaixas(p);
  p.bucle(14, 3, 8, R"(<nome caixa="{j+16}">{j}</nome>)");
  p.cando(1, 14, "<caixa1>{1}</caixa1>");
  p.cando(2, 14, "<caixa2>{2}</caixa2>");
  // Written also when "0": left out it would read back empty, and an empty
  // one is written as an empty element.
  p.lina(14, "<modo>{26}</modo>");
}

void imgclasifica(P& p) {
  fondocaixas(p);
  p.cando(1, 14, "<caixa1>{1}</caixa1>");
  p.cando(2, 14, "<caixa2>{2}</caixa2>");
  p.bucle(14, 3, 8, R"(<mini caixa="{j+16}">{j*}</mini>)");
  p.cfondo();
  // Written also when "0", as on the text classification page.
  p.lina(14, "<cadro>{11}</cadro>");
  p.lina(14, "<modo>{26}</modo>");
}

void frases(P& p) {
  p.bucle(14, 1, 3, R"(<frase texto="{j+3}" son="{j+6*}">{j}</frase>)");
}

void liga(P& p) {
  p.cando(8, 14, "<forma>{8*}</forma>");
  p.textocdata();
  p.bucle(14, 2, 4, R"(<liga posx="{j+7}" posy="{j+17}" ir="{j+3}">{j}</liga>)");
}

void pregunta(P& p) {
  if (p.e(26, "1")) p.lina(14, "<modo>1</modo>");
  p.bucle(14, 1, 4, R"(<pregunta res="{j+4}">{j}</pregunta>)");
}

void idenimax(P& p) {
  p.lina(14, "<modo>{26}</modo>");
  p.bucle(14, 1, 5, R"(<cousa nome="{j+5}">{j*}</cousa>)");
}

void galeriaimax(P& p) {
  p.lina(14, "<modo>1</modo>");
  if (p.e(29, "0")) p.lina(14, "<ctapa>0</ctapa>");
  p.bucle(14, 1, 6, R"(<galeria grande="{j+6*}" son="{j+12*}" texto="{j+18}">{j*}</galeria>)");
}

void txtarrastra(P& p) {
  p.bucle(14, 1, 5, R"(<unir texto="{j+5}">{j}</unir>)");
}

void imgarrastra(P& p) {
  p.bucle(14, 1, 3, R"(<peza imaxe="{j+3*}" texto="{j+6}" son="{j+9*}">{j*}</peza>)");
  p.cfondo();
}

void menu(P& p) {
  p.cfondo();
  p.cando(19, 14, "<ctexto>{19}</ctexto>");
  for (int j = 1; j <= 6; ++j) {
    // The player needs a caption; a saved book keeps every entry the author
    // began, with a caption, a text or an image, so none is lost on reopening.
    bool escrita = p.publicando() ? p.ten(j + 6) : p.ten(j + 6) || p.tentexto(j) || p.tenmedio(j + 21);
    if (!escrita) continue;
    if (p.tenmedio(j + 21))
      p.lina(14, R"(<menu boton="{j+6}" imaxe="{j+21*}"><![CDATA[{Tj}]]></menu>)", j);
    else
      p.lina(14, R"(<menu boton="{j+6}"><![CDATA[{Tj}]]></menu>)", j);
  }
  if (p.e(21, "1")) p.lina(14, "<chtml>1</chtml>");
}

void externa(P& p) {
  // The dropped activity file (column 1) never reaches the book file, so a
  // reopened page is recognised by what it does carry.
  bool activa = p.publicando() ? p.ten(18)
                               : p.ten(1) || p.ten(2) || p.ten(3) || p.ten(6) || p.ten(17) ||
                                     p.ten(18) || p.ten(33);
  if (activa)
    p.engadir(14, "<externa" + p.se(17, R"( dimx="{17}")") + p.se(6, R"( dimy="{6}")") +
                      p.se(33, R"( alt="{33}")") + p.f("><![CDATA[{18}]]></externa>"));
  if (p.publicando()) return;
  if (activa) {
    p.cando(2, 14, "<estado>{2}</estado>");
    p.cando(3, 14, "<intentos>{3}</intentos>");
  }
  p.cando(7, 14, "<valor><![CDATA[{18}]]></valor>");
}

void caras(P& p) {
  p.bucle(14, 1, 6, "<parellas>{j*}</parellas>");
  p.fondotapatempo();
}

void rellena(P& p) {
  p.lina(14, "<modo>{26}</modo>");
  p.bucle(14, 1, 6, R"(<completa ant="{j+6}" post="{j+18}">{j}</completa>)");
}

void segreda(P& p) {
  if (!p.ten(2)) return;
  p.lina(14, "<texto><![CDATA[{T1}]]></texto>");
  p.lina(14, R"(<resp texto="{6}">{2}</resp>)");
  p.cando(26, 14, "<modo>{26}</modo>");
  p.cando(8, 14, "<forma>{8}</forma>");
}

void etiquetas(P& p) {
  p.lina(14, "<modo>{26}</modo>");
  // A select page's labels that are pictures are published under the
  // pictures' published names, as the HTML5 page names them, never as the
  // author's paths; labels of words stay the words.
  const bool seleccion = p.publicando() && p.e(col::modo, "7");
  for (int j = 1; j <= 6; ++j)
    if (p.ten(j))
      p.lina(14,
             seleccion && esimaxe(p.fila[j])
                 ? R"(<etiqueta posx="{j+6}" posy="{j+18}">{j*}</etiqueta>)"
                 : R"(<etiqueta posx="{j+6}" posy="{j+18}">{j}</etiqueta>)",
             j);
}

void galeriasons(P& p) {
  p.lina(0, "<modo>2</modo>");
  if (p.e(29, "0")) p.lina(14, "<ctapa>0</ctapa>");
  p.bucle(14, 1, 6, R"(<galeria son="{j+12*}" texto="{j+18}">{j*}</galeria>)");
}

void idensons(P& p) {
  p.lina(14, "<modo>{26}</modo>");
  p.bucle(14, 1, 5, R"(<cousa nome="{j+5}" son="{j+17*}">{j*}</cousa>)");
}

void moveimx(P& p) {
  if (!p.publicando() || p.e(26, "1") || p.e(26, "2") || p.e(26, "3"))
    p.lina(14, "<modo>{26}</modo>");
  p.bucle(14, 1, 6, R"(<etiqueta posx="{j+6}" posy="{j+18}">{j*}</etiqueta>)");
}

void escoller(P& p) {
  for (int j = 1; j <= 6; ++j)
    p.lina(14, R"(<etiqueta imaxe="{j+18*}" texto="{j+6}">{j}</etiqueta>)", j);
  p.cfondo();
}

void reloxo(P& p) {
  p.lina(14, "<modo>{26}</modo>");
  p.cando(8, 14, "<forma>{8}</forma>");
  // Plain text, so escaped like the columns.
  if (p.tentexto(1)) p.lina(14, "<texto>{T1}</texto>");
  p.cando(3, 14, R"(<reloxo hora="{3}">{2}</reloxo>)");
}

}  // namespace

const std::array<LinasTipo, 25> kLinasTipos1a25 = {
    multiple, imaxetext, puzle,    sopa,     raios,       txtclasifica, imgclasifica,
    frases,   liga,      pregunta, idenimax, galeriaimax, txtarrastra,  imgarrastra,
    menu,     externa,   caras,    rellena,  segreda,     etiquetas,    galeriasons,
    idensons, moveimx,   escoller, reloxo};

}  // namespace tovaru
