/*
 * Builds the JSON object of one exported page. `PaxinaExportada` keeps a copy of the page's
 * columns and texts passed through `contidojs`, and it turns media columns into addresses on
 * demand through `Enderezos`. `datospaxina` first adds the keys every type shares (`comuns`), then
 * the keys of the page's type (`propiasdotipo`), and last the "type" key holding the name
 * `propiasdotipo` returned. The helpers `arr`, `arrm` and `rows` gather ranges of columns into
 * JSON arrays. A `PaxinaExportada` holds only references to its model and `Enderezos`, so both
 * must outlive it.
 */
#include "publish/datos_paxina.h"

#include <functional>
#include <vector>

#include "publish/json.h"
#include "text/arquivos.h"
#include "text/texto.h"

namespace tovaru {

// Only `modelo_` and `enderezos_` are references; the column and text copies are owned. The text
// loop starts at 1, so `textos_[0]` stays an empty string.
PaxinaExportada::PaxinaExportada(const paxina& modelo,
                                 const std::array<std::string, kTextos + 1>& textos,
                                 const Enderezos& enderezos)
    : modelo_(modelo), enderezos_(enderezos) {
  // Every column gets the player's replacements here, so `c`, `set` and `e` all test the replaced
  // value, not the author's.
  for (int i = 0; i < kColumnas; ++i) copia_[i] = contidojs(modelo[i]);
  for (int i = 1; i <= kTextos; ++i) textos_[i] = contidojs(textos[i]);
}

// Reads the model's column rather than the copy, so the address is built from the raw file name
// and `Enderezos::columna` applies the replacements once, after the address is made.
std::string PaxinaExportada::pj(int columna) const {
  return enderezos_.columna(modelo_[columna]);
}

namespace {

using Fila = std::function<std::string(int j)>;

// arr(a..b) and arrm(a..b).
ValorJson arr(const PaxinaExportada& p, int a, int b) {
  // Columns a..b inclusive and in order, empty ones included, so each value keeps its position:
  // `arr(p, 2, 5)` always gives four entries.
  std::vector<std::string> v;
  for (int j = a; j <= b; ++j) v.push_back(p.c(j));
  return arrtojs(v);
}
ValorJson arrm(const PaxinaExportada& p, int a, int b) {
  // Same as `arr`, but each column becomes a media address through `pj`; an empty column gives "".
  std::vector<std::string> v;
  for (int j = a; j <= b; ++j) v.push_back(p.pj(j));
  return arrtojs(v);
}

// rows(j = a..b when column j is set: fila(j)).
ValorJson rows(const PaxinaExportada& p, int a, int b, const Fila& fila) {
  // Unlike `arr`, a column that is not set gives no row at all, so rows close up. The test is on
  // column j even when `fila` reads other columns: with columns 1 and 3 set, only `fila(1)` and
  // `fila(3)` are added.
  std::vector<std::string> v;
  for (int j = a; j <= b; ++j)
    if (p.set(j)) v.push_back(fila(j));
  return filasjs(v);
}

std::string sobre(bool condicion, const char* valor) {
  // Gives valor when the condition holds, else an empty string.
  return condicion ? valor : "";
}

std::string semfinal(std::string texto) {
  while (!texto.empty() && static_cast<unsigned char>(texto.back()) <= ' ') texto.pop_back();
  return texto;
}

// Keys every page type gets, added before the type's own keys.
void comuns(int id, int tipo, const PaxinaExportada& p, Propiedades& k) {
  k.addprop("id", std::to_string(id));
  k.addprop("ipasar", sobre(p.e(32, "1"), "1"));
  k.addprop("dpasar", sobre(p.e(31, "1"), "1"));
  k.addprop("txcabe", p.c(35));
  k.addprop("txpe", p.c(34));
  // Joins the two columns with "||", the separator the player splits at; the key is only added
  // when column 38 is set.
  if (p.set(38)) k.addprop("pxliga", p.c(38) + "||" + p.c(39));
  k.addprop("mensaben", p.c(40));
  k.addprop("mensamal", p.c(41));
  // Types 12, 21 and 43 get no "imaxe" key from column 14. Position and auto keys go only to types
  // 2 and 30; "altim" also goes to 38, 1 and 19.
  if (p.set(14) && tipo != 12 && tipo != 21 && tipo != 43) {
    k.addprop("imaxe", p.pj(14));
    if (tipo == 2 || tipo == 30) {
      k.addprop("autoim", sobre(p.e(15, "1"), "1"));
      k.addprop("posx", p.c(28));
      k.addprop("posy", p.c(29));
      k.addprop("altim", p.c(33));
    } else if (tipo == 38 || tipo == 1 || tipo == 19) {
      k.addprop("altim", p.c(33));
    }
  }
  // Type 28 never gets the sound keys, whatever column 36 holds.
  if (tipo != 28 && p.set(36)) {
    k.addprop("ison", p.pj(36));
    k.addprop("autoson", sobre(p.e(37, "1"), "1"));
  }
}

// The keys of each type; returns the value of its "type" key.
std::string propiasdotipo(int tipo, const PaxinaExportada& p, Propiedades& k) {
  const auto c = [&](int n) { return p.c(n); };
  const auto pj = [&](int n) { return p.pj(n); };
  // The first text goes through `ctrhtm` once, for every type that sends it as "texto".
  const std::string t1 = ctrhtm(p.texto(1));
  switch (tipo) {
    case 1: {
      k.addprop("texto", t1);
      k.addprop("respuestas", arr(p, 2, 5));
      k.addprop("feed", arr(p, 6, 9));
      std::string corr;
      // One character per answer column 19..22: "0" when the column holds "0", otherwise "1",
      // including when it is empty. So "0", "", "1", "0" gives "0110".
      for (int j = 19; j <= 22; ++j) corr += p.e(j, "0") ? "0" : "1";
      k.addprop("corr", corr);
      return "test";
    }
    case 2:
      return "imaxetexto";
    case 3:
      k.addprop("imfondo", pj(6));
      if (p.set(6)) k.addprop("trans", c(3));
      k.addprop("filas", c(9));
      k.addprop("columnas", c(10));
      k.addprop("reixa", c(4));
      k.addprop("forma", p.e(8, "1") ? "1" : "0");
      return "puzzle";
    case 4: {
      // Mode 2 only when column 26 is "2"; then the statements are media addresses instead of
      // texts.
      const bool imaxes = p.e(26, "2");
      k.addprop("modo", imaxes ? "2" : "1");
      k.addprop("enunciados", imaxes ? arrm(p, 18, 25) : arr(p, 18, 25));
      k.addprop("palabras", arr(p, 1, 8));
      k.addprop("enunciado", c(9));
      k.addprop("colorea", c(10));
      k.addprop("cadro", c(11));
      k.addprop("fondo", c(28));
      k.addprop("letras", c(28));
      k.addprop("tam", "16");
      return "sopa";
    }
    case 5:
      k.addprop("texto", t1);
      k.addprop("imfondo", pj(6));
      k.addprop("posx", c(8));
      k.addprop("posy", c(9));
      k.addprop("ctapa", c(29));
      k.addprop("resp", c(2));
      k.addprop("rdim", c(4));
      return "raiosx";
    case 6:
    case 7:
      // Types 6 and 7 share keys. 6 sends texts 3..8, while 7 sends the same columns as pictures
      // and adds a background colour and a frame.
      if (tipo == 6)
        k.addprop("textos", arr(p, 3, 8));
      else
        k.addprop("imaxes", arrm(p, 3, 8));
      k.addprop("caixas", arr(p, 19, 24));
      k.addprop("txcaixas", arr(p, 1, 2));
      k.addprop("imfondo", arrm(p, 9, 10));
      k.addprop("trnsimf", arr(p, 27, 28));
      if (tipo == 7) {
        k.addprop("cfondo", c(18));
        k.addprop("cadro", c(11));
      }
      k.addprop("modo", c(26));
      return tipo == 6 ? "clasificar" : "clasificarimx";
    case 8:
      k.addprop("textos", arr(p, 4, 6));
      k.addprop("sons", arrm(p, 7, 9));
      k.addprop("respuestas", arr(p, 1, 3));
      return "frases";
    case 9:
      k.addprop("texto", t1);
      k.addprop("forma", pj(8));
      k.addprop("liga", arr(p, 2, 4));
      k.addprop("posx", arr(p, 9, 11));
      k.addprop("posy", arr(p, 19, 21));
      k.addprop("ir", arr(p, 5, 7));
      return "liga";
    case 10:
      k.addprop("preguntas", arr(p, 1, 4));
      k.addprop("resp", arr(p, 5, 8));
      k.addprop("modo", sobre(p.e(26, "1"), "1"));
      return "preguntas";
    case 11:
      // For j = 2 this gives `pj(2) + "||||" + c(7)`, two separators with an empty part between
      // them.
      k.addprop("etiquetas", rows(p, 1, 5, [&](int j) { return pj(j) + "||||" + c(5 + j); }));
      // Column 26 "1" gives mode "1", "3" gives "2", and anything else gives "".
      k.addprop("modo", p.e(26, "1") ? "1" : p.e(26, "3") ? "2" : "");
      return "identificarimx";
    case 12:
      k.addprop("etiquetas", rows(p, 1, 6, [&](int j) {
                  return pj(j) + "||" + pj(6 + j) + "||" + pj(12 + j) + "||" + c(18 + j);
                }));
      k.addprop("modo", "1");
      k.addprop("ctapa", sobre(p.e(29, "0"), "0"));
      return "galeriaimx";
    case 13:
      k.addprop("textos", arr(p, 6, 10));
      k.addprop("unir", arr(p, 1, 5));
      return "unir";
    case 14:
      k.addprop("etiquetas", rows(p, 1, 3, [&](int j) {
                  return pj(3 + j) + "||" + pj(9 + j) + "||" + pj(j) + "||" + c(6 + j) + "||||";
                }));
      k.addprop("cfondo", c(18));
      return "unirimx";
    case 15:
      k.addprop("cfondo", c(18));
      k.addprop("ctexto", c(19));
      return "menu";
    case 16:
      // Without column 18 the page gets no keys of its own, and "type" is empty.
      if (!p.set(18)) return "";
      k.addprop("dimx", c(17));
      k.addprop("dimy", c(6));
      k.addprop("altimaxe", c(33));
      k.addprop("externa", c(18));
      k.addprop("estado", c(2));
      k.addprop("intentos", c(3));
      return "externa";
    case 17:
      k.addprop("imaxes", arrm(p, 1, 6));
      k.addprop("cfondo", c(18));
      k.addprop("ctapa", c(29));
      k.addprop("tempo", c(28));
      k.addprop("modo", "0");
      return "parellas";
    case 18:
      k.addprop("modo", c(26));
      k.addprop("textos",
                rows(p, 1, 6, [&](int j) { return c(6 + j) + "||" + c(j) + "||" + c(18 + j); }));
      return "completar";
    case 19:
      // Without column 2 the page gets no keys of its own, and "type" is empty.
      if (!p.set(2)) return "";
      k.addprop("texto", t1);
      k.addprop("palabras", c(2));
      k.addprop("letras", c(6));
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      return "secreta";
    case 20:
      k.addprop("modo", c(26));
      // A select page's label that is a picture goes by its published name;
      // a label of words stays the words.
      k.addprop("etiquetas", rows(p, 1, 6, [&](int j) {
                  // The test is per row: a label becomes an address only when column 26 is "7" and
                  // `esimaxe` accepts that label.
                  return (p.e(26, "7") && esimaxe(c(j)) ? pj(j) : c(j)) + "||" + c(6 + j) + "||" +
                         c(18 + j);
                }));
      return "etiquetas";
    case 21:
      k.addprop("etiquetas", rows(p, 1, 6, [&](int j) {
                  return pj(12 + j) + "||" + pj(j) + "||" + c(18 + j);
                }));
      k.addprop("modo", c(26));
      return "galeriasons";
    case 22:
      k.addprop("etiquetas", rows(p, 1, 5, [&](int j) {
                  return pj(j) + "||" + pj(17 + j) + "||" + c(5 + j);
                }));
      // Column 26 "2", "4" and "5" map to modes "1", "2" and "3"; anything else gives "".
      k.addprop("modo", p.e(26, "2") ? "1" : p.e(26, "4") ? "2" : p.e(26, "5") ? "3" : "");
      return "identificarimx";
    case 23:
      k.addprop("modo", c(26));
      k.addprop("etiquetas",
                rows(p, 1, 6, [&](int j) { return pj(j) + "||" + c(6 + j) + "||" + c(18 + j); }));
      return "moverimx";
    case 24:
      k.addprop("etiquetas",
                rows(p, 1, 6, [&](int j) { return c(j) + "||" + c(6 + j) + "||" + pj(18 + j); }));
      k.addprop("cfondo", c(18));
      return "seleccionar";
    case 25:
      k.addprop("forma", c(8));
      k.addprop("modo", c(26));
      k.addprop("texto", t1);
      k.addprop("hora", c(3));
      k.addprop("reloxo", c(2));
      return "reloxo";
    case 26:
      k.addprop("forma", c(8));
      k.addprop("modo", c(26));
      k.addprop("numeros", arr(p, 2, 5));
      return "operacion";
    case 27:
      // Column 8 is the eighth picture: its published name, never the
      // author's path.
      k.addprop("forma", pj(8));
      k.addprop("modo", c(26));
      k.addprop("etiquetas", arrm(p, 1, 8));
      return "paneldeb";
    case 28:
      k.addprop("texto", t1);
      k.addprop("forma", pj(8));
      k.addprop("liga", arr(p, 20, 29));
      k.addprop("ir", arr(p, 3, 12));
      k.addprop("modo", "1");
      return "liga";
    case 29:
      k.addprop("forma", c(8));
      k.addprop("modo", c(26));
      k.addprop("texto", t1);
      // The background colour is only sent when column 30 holds "1".
      if (p.e(30, "1")) k.addprop("cfondo", c(18));
      k.addprop("ctexto", c(19));
      return "texto";
    case 30:
      k.addprop("modo", c(26));
      k.addprop("tam", c(18));
      k.addprop("etiquetas",
                rows(p, 1, 6, [&](int j) { return c(j) + "||" + c(6 + j) + "||" + c(18 + j); }));
      return "etiquetastxt";
    case 31:
      k.addprop("texto", c(6));
      k.addprop("valor", c(18));
      k.addprop("etiquetas",
                rows(p, 1, 4, [&](int j) { return c(j) + "||" + c(6 + j) + "||" + pj(18 + j); }));
      return "medidas";
    case 32:
      k.addprop("modo", c(26));
      k.addprop("etiquetas", arrm(p, 1, 4));
      return "serie";
    case 33:
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      k.addprop("valor", "1");
      k.addprop("alea", "1");
      k.addprop("numeros", arr(p, 2, 3));
      return "operacion";
    case 34:
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      k.addprop("texto", c(1));
      return "ordenar";
    case 35:
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      k.addprop("imaxes", arrm(p, 1, 6));
      return "ordenarimx";
    case 36:
      k.addprop("forma", c(8));
      k.addprop("valor", sobre(p.e(18, "1"), "1"));
      // Mode and squares are only sent when column 26 is "1".
      if (p.e(26, "1")) {
        k.addprop("modo", c(26));
        k.addprop("cadros", arr(p, 1, 7));
      }
      return "cuadros";
    case 37:
      k.addprop("texto", t1);
      k.addprop("palabras", arr(p, 1, 6));
      return "piramide";
    case 38:
      k.addprop("forma", c(8));
      k.addprop("cfondo", c(18));
      k.addprop("resp", c(2));
      if (p.set(2) && p.set(18) && p.e(30, "1")) k.addprop("cfondo", c(18));
      k.addprop("ctexto", c(19));
      if (p.set(20)) k.addprop("boton", c(20) + "||" + c(3));
      return "plantilla";
    case 39:
      k.addprop("tempo", c(28));
      // Mode "2" pairs sounds from columns 1..12. Otherwise pictures 1..6 are paired with labels
      // built from columns 7..12 and 19..24.
      if (p.e(26, "2")) {
        k.addprop("sons", arrm(p, 1, 12));
      } else {
        k.addprop("imaxes", rows(p, 1, 6, [&](int j) { return pj(j) + "||||"; }));
        std::vector<std::string> etiquetas;
        for (int j = 7; j <= 12; ++j)
          if (p.set(j) || p.set(12 + j)) etiquetas.push_back(pj(j) + "||" + c(12 + j) + "||");
        k.addprop("etiquetas", filasjs(etiquetas));
      }
      k.addprop("modo", c(26));
      k.addprop("cfondo", c(18));
      k.addprop("ctapa", c(29));
      return "parellas";
    case 40:
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      k.addprop("valor", sobre(p.e(18, "1"), "1"));
      k.addprop("numeros", arr(p, 2, 5));
      if (p.set(5)) k.addprop("resp", arr(p, 6, 7));
      return "fraccion";
    case 41:
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      k.addprop("alea", "1");
      k.addprop("valor", sobre(p.e(18, "1"), "1"));
      k.addprop("numeros", arr(p, 2, 3));
      return "fraccion";
    case 42:
      k.addprop("forma", c(8));
      // Works on the replaced text, not `t1`. Mode "1" when it holds "[o]". Line feeds are dropped
      // and carriage returns become "|", which `contidojs` has already removed from the text
      // itself.
      k.addprop("modo", sobre(p.texto(1).find("[o]") != std::string::npos, "1"));
      k.addprop("texto", Cambia(Cambia(p.texto(1), "\n", ""), "\r", "|"));
      return "esquema";
    case 43:
      k.addprop("forma", "1");
      k.addprop("palabras", arr(p, 1, 1));
      k.addprop("imaxes", arrm(p, 14, 14));
      k.addprop("letras", c(19));
      k.addprop("texto", t1);
      k.addprop("modo", sobre(p.e(26, "1"), "1"));
      return "letras";
    case 44:
      k.addprop("etiquetas", rows(p, 1, 3, [&](int j) {
                  // The caption passes through `brhtm` before it joins the row.
                  return pj(j) + "||" + pj(17 + j) + "||" + brhtm(c(5 + j));
                }));
      k.addprop("modo", "2");
      return "identificarimx";
    case 45:
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      k.addprop("texto", t1);
      k.addprop("son", pj(9));
      return "dictado";
    case 46:
      k.addprop("modo", c(26));
      k.addprop("forma", c(8));
      k.addprop("palabras", rows(p, 1, 6, [&](int j) { return c(j) + "||" + c(18 + j); }));
      k.addprop("etiquetas", arr(p, 7, 12));
      return "relacionar";
    case 47:
      k.addprop("textos", arr(p, 3, 8));
      k.addprop("caixas", arr(p, 19, 24));
      k.addprop("txcaixas", c(1));
      return "clasificar";
    case 48:
      k.addprop("imaxes", arrm(p, 19, 23));
      k.addprop("sons", arrm(p, 7, 11));
      k.addprop("respuestas", arr(p, 1, 5));
      k.addprop("modo", sobre(p.e(26, "1"), "1"));
      return "frases";
    case 49: {
      k.addprop("modo", c(26));
      std::vector<std::string> etiquetas;
      // All six rows are always sent, set or not. Only the first part has its trailing blanks
      // trimmed.
      for (int j = 1; j <= 6; ++j)
        etiquetas.push_back(semfinal(c(6 + j)) + "||" + c(18 + j) + "||" + c(j));
      k.addprop("etiquetas", filasjs(etiquetas));
      return "formulas";
    }
    case 50:
      k.addprop("modo", sobre(p.e(26, "1"), "1"));
      k.addprop("imaxes", arrm(p, 4, 6));
      k.addprop("sons", arrm(p, 10, 12));
      k.addprop("palabras", arr(p, 1, 3));
      k.addprop("letras", c(19));
      return "letras";
    case 51:
      k.addprop("alea", sobre(p.e(26, "1"), "1"));
      k.addprop("imaxes", arrm(p, 4, 5));
      k.addprop("cadro", c(11));
      k.addprop("numero", c(18));
      k.addprop("forma", sobre(p.e(8, "1"), "1"));
      return "memoria";
    default:
      // An unknown type gets no keys of its own and an empty "type".
      return "";
  }
}

}  // namespace

// `comuns` runs first, so the common keys precede the type's keys, and "type" is added last with
// the name the type switch returned.
std::string datospaxina(int id, int tipo, const PaxinaExportada& p) {
  Propiedades k;
  comuns(id, tipo, p, k);
  k.addprop("type", propiasdotipo(tipo, p, k), true);
  return k.creadat();
}

}  // namespace tovaru
