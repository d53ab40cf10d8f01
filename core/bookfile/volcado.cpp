/*
 * Writes a book as "key=value" lines and reads such lines back into a book. One table of settings
 * fields, built once, pairs each key with a reader and a setter, so writing and loading walk the
 * same keys in the same order. Page columns and page texts are handled apart, under keys such as
 * "page 3 col 12" and "page 3 text 2". Loading works on a copy and throws ErroVolcado at the first
 * bad line; the copy replaces the book only after every line has been taken.
 */
#include "bookfile/volcado.h"

#include <functional>
#include <vector>

#include "text/escapado.h"
#include "text/numeros.h"

namespace tovaru {

namespace {

// One settings line of the dump: its key and how to read and set its value.
struct Campo {
  std::string clave;
  // ler gives the value before escaping; poner takes the already unescaped value and may throw
  // ErroVolcado.
  std::function<std::string(const Libro&)> ler;
  std::function<void(Libro&, const std::string&)> poner;
};

// Marked noreturn so that lermarca may end on a call to it without a return.
[[noreturn]] void falla(const std::string& motivo) {
  throw ErroVolcado(motivo);
}

// Only the exact texts "1" and "0" are accepted: "true", " 1" or an empty value throw.
bool lermarca(const std::string& clave, const std::string& valor) {
  if (valor == "1") return true;
  if (valor == "0") return false;
  falla(clave + ": expected 1 or 0, got \"" + valor + "\"");
}

// A plain decimal number within [minimo, maximo].
int lernumero(const std::string& clave, std::string_view valor, int minimo, int maximo) {
  // An empty result ends the load with a message naming the range; for example idioma "9" against
  // 0..7 gives: idioma: expected a number from 0 to 7, got "9".
  const auto n = enteiroEntre(valor, minimo, maximo);
  if (!n)
    falla(clave + ": expected a number from " + std::to_string(minimo) + " to " +
          std::to_string(maximo) + ", got \"" + std::string(valor) + "\"");
  return *n;
}

// Reaches the string member through a pointer to member of Config; the value goes out and in
// without change.
Campo texto(std::string clave, std::string Config::*membro) {
  return {clave, [membro](const Libro& l) { return l.config.*membro; },
          [membro](Libro& l, const std::string& v) { l.config.*membro = v; }};
}

// The setter captures clave so that a bad value is reported under its key.
Campo marca(std::string clave, bool Config::*membro) {
  return {
      clave, [membro](const Libro& l) { return std::string(l.config.*membro ? "1" : "0"); },
      [membro, clave](Libro& l, const std::string& v) { l.config.*membro = lermarca(clave, v); }};
}

// Joins with "|": {"a", "b"} gives "a|b", and an empty list gives "".
std::string xuntar(const std::vector<std::string>& elementos) {
  std::string saida;
  for (size_t i = 0; i < elementos.size(); ++i) saida += (i ? "|" : "") + elementos[i];
  return saida;
}

// Splits at every "|": "a||b" gives {"a", "", "b"}, and "" gives an empty list.
std::vector<std::string> separar(const std::string& texto) {
  std::vector<std::string> pezas;
  if (texto.empty()) return pezas;
  size_t inicio = 0;
  // Each bar closes one piece; the text after the last bar is the final piece, so "a|" gives {"a",
  // ""}.
  for (size_t barra; (barra = texto.find('|', inicio)) != std::string::npos; inicio = barra + 1)
    pezas.push_back(texto.substr(inicio, barra - inicio));
  pezas.push_back(texto.substr(inicio));
  return pezas;
}

// The book settings in the order of the settings table of the book model.
const std::vector<Campo>& campos() {
  // Built on the first call and kept; volcado writes the keys in this order.
  static const std::vector<Campo> taboa = [] {
    using C = Config;
    std::vector<Campo> t = {
        texto("txtag", &C::txtag),
        texto("txtdirrec", &C::txtdirrec),
        {"idioma", [](const Libro& l) { return std::to_string(l.idioma); },
         [](Libro& l, const std::string& v) { l.idioma = lernumero("idioma", v, 0, 7); }},
        texto("txtlicencia", &C::txtlicencia),
        {"adxuntos", [](const Libro& l) { return xuntar(l.config.adxuntos); },
         [](Libro& l, const std::string& v) { l.config.adxuntos = separar(v); }},
        texto("tipolibro", &C::tipolibro),
        texto("corfondo", &C::corfondo),
        texto("corbanda", &C::corbanda),
        marca("chbanda", &C::chbanda),
        texto("cornavega", &C::cornavega),
        marca("chbarra", &C::chbarra),
        texto("cormensaxes", &C::cormensaxes),
        texto("cortexto", &C::cortexto),
        texto("txttitulo", &C::txttitulo),
        texto("txtsub", &C::txtsub),
        texto("txtautor", &C::txtautor),
        texto("txtiden", &C::txtiden),
        texto("logo", &C::logo),
        texto("saltologo", &C::saltologo),
        texto("imaxefondo", &C::imaxefondo),
        texto("fondox", &C::fondox),
        texto("fondoy", &C::fondoy),
        texto("trpf", &C::trpf),
        texto("imbarra", &C::imbarra),
        texto("aspectosup", &C::aspectosup),
        texto("aspectoinf", &C::aspectoinf),
        marca("chskin1", &C::chskin1),
        marca("chskin2", &C::chskin2),
        texto("axuda", &C::axuda),
        texto("txtaxuda", &C::txtaxuda),
        marca("pel", &C::pel),
        marca("binfor", &C::binfor),
        marca("bson", &C::bson),
        marca("bmaxi", &C::bmaxi),
        marca("desordenpax", &C::desordenpax),
        texto("sonido", &C::sonido),
        texto("sonvol", &C::sonvol),
        marca("chkrepiteson", &C::chkrepiteson),
        texto("txtben", &C::txtben),
        marca("chkben", &C::chkben),
        texto("sonben", &C::sonben),
        texto("txtmal", &C::txtmal),
        marca("chkmal", &C::chkmal),
        texto("sonmal", &C::sonmal),
        texto("txcaracter", &C::txcaracter),
        marca("chhorizontal", &C::chhorizontal),
        marca("chdereita", &C::chdereita),
    };
    // The menu entries interleave as txmenu[0], txliga[0], txmenu[1], and so on, with the index in
    // brackets in the key.
    for (int i = 0; i < kLigasMenu; ++i) {
      std::string n = "[" + std::to_string(i) + "]";
      t.push_back({"txmenu" + n, [i](const Libro& l) { return l.config.txmenu[i]; },
                   [i](Libro& l, const std::string& v) { l.config.txmenu[i] = v; }});
      t.push_back({"txliga" + n, [i](const Libro& l) { return l.config.txliga[i]; },
                   [i](Libro& l, const std::string& v) { l.config.txliga[i] = v; }});
    }
    t.push_back(texto("txtenlacefinal", &C::txtenlacefinal));
    return t;
  }();
  return taboa;
}

// Linear search; nullptr sends cargarvolcado on to the page keys.
const Campo* campo(std::string_view clave) {
  for (const Campo& c : campos())
    if (c.clave == clave) return &c;
  return nullptr;
}

// "page P col C" or "page P text T": sets the cell the key names.
void ponerenpaxina(Libro& libro, std::string_view clave, const std::string& valor) {
  // Each call takes the next space-separated word off the front of clave and shortens clave; "page
  // 3 col 12" yields "page", "3", "col", "12" and leaves clave empty.
  auto palabra = [&clave]() {
    size_t fin = clave.find(' ');
    std::string_view p = clave.substr(0, fin);
    clave = fin == std::string_view::npos ? std::string_view() : clave.substr(fin + 1);
    return p;
  };
  // Copied before palabra consumes clave, so that every message names the whole key.
  std::string enteira(clave);
  // Not checked: cargarvolcado only sends keys that start with "page ".
  palabra();  // "page"
  // Bounded by the numpaxinas already set on the copy, which is why that line must come first.
  int paxina = lernumero(enteira, palabra(), 1, libro.numpaxinas);
  std::string_view tipo = palabra();
  std::string_view numero = palabra();
  // Extra words reject the key, as in "page 1 col 2 x".
  if (!clave.empty()) falla("unknown key \"" + enteira + "\"");
  if (tipo == "col")
    libro.paxinas[paxina][lernumero(enteira, numero, 0, kColumnas - 1)] = valor;
  else if (tipo == "text")
    libro.textospax[paxina][lernumero(enteira, numero, 1, kTextos)] = valor;
  else
    falla("unknown key \"" + enteira + "\"");
}

}  // namespace

std::string volcado(const Libro& libro) {
  // numpaxinas goes first, as cargarvolcado demands.
  std::string saida = "numpaxinas=" + std::to_string(libro.numpaxinas) + "\n";
  // Every setting is written, even an empty one, unlike the page cells below.
  for (const Campo& c : campos()) saida += c.clave + "=" + escaparvolcado(c.ler(libro)) + "\n";
  // Pages past kMaxPaxinas are not written; a load also caps numpaxinas at kMaxPaxinas.
  int paxinas = std::min(libro.numpaxinas, kMaxPaxinas);
  for (int p = 1; p <= paxinas; ++p) {
    std::string prefixo = "page " + std::to_string(p);
    // Empty cells are skipped, so loading this dump over a book whose cell is filled keeps that
    // cell's value.
    for (int c = 0; c < kColumnas; ++c)
      if (!libro.paxinas[p][c].empty())
        saida += prefixo + " col " + std::to_string(c) + "=" + escaparvolcado(libro.paxinas[p][c]) +
                 "\n";
    for (int t = 1; t <= kTextos; ++t)
      if (!libro.textospax[p][t].empty())
        saida += prefixo + " text " + std::to_string(t) + "=" +
                 escaparvolcado(libro.textospax[p][t]) + "\n";
  }
  return saida;
}

void cargarvolcado(std::string_view texto, Libro& libro) {
  // All changes go into novo; only the final move touches libro, so any throw leaves it as it was.
  Libro novo = libro;
  bool conpaxinas = false;
  int numero = 0;
  while (!texto.empty()) {
    size_t fin = texto.find('\n');
    std::string_view linea = texto.substr(0, fin);
    // A last line without "\n" is still read.
    texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
    // Blank lines are counted too, so the line numbers in messages match the text.
    ++numero;
    // Accepts "\r\n" line ends.
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (linea.empty()) continue;
    // The first "=" ends the key, so a key cannot hold "=".
    size_t igual = linea.find('=');
    if (igual == std::string_view::npos)
      falla("line " + std::to_string(numero) + ": no \"=\" in \"" + std::string(linea) + "\"");
    std::string clave(linea.substr(0, igual));
    std::optional<std::string> valor = desescaparvolcado(linea.substr(igual + 1));
    if (!valor) falla(clave + ": broken escape sequence");
    // A second numpaxinas later in the text is not in the table and does not start with "page ",
    // so it fails as an unknown key.
    if (!conpaxinas) {
      if (clave != "numpaxinas") falla("the dump must begin with numpaxinas");
      novo.numpaxinas = lernumero(clave, *valor, 0, kMaxPaxinas);
      conpaxinas = true;
    } else if (const Campo* c = campo(clave)) {
      c->poner(novo, *valor);
    } else if (clave.rfind("page ", 0) == 0) {
      ponerenpaxina(novo, clave, *valor);
    } else {
      falla("unknown key \"" + clave + "\"");
    }
  }
  // Catches an empty text or one made only of blank lines.
  if (!conpaxinas) falla("the dump must begin with numpaxinas");
  libro = std::move(novo);
}

}  // namespace tovaru
