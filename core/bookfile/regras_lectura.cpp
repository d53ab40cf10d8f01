/*
 * Holds the reader's rule table and the hooks for elements whose value does not fit one column or
 * field. Each Regra names a scope, an element, optional page types, a counter, a value
 * destination, attribute rules and antes/despois hooks, and buscarregra returns the first entry
 * that matches. The hooks write through the shared EstadoLectura: settings go into
 * estado.libro.config, and pages go through ponercolumna and ponertexto on row estado.fila. They
 * also use the counters estado.liga and estado.k, and the resource prefix dirrecursoslectura that
 * the media of later elements are resolved against. Table order matters, since a type-specific
 * entry must precede the generic entry for the same element.
 */
#include "bookfile/regras_lectura.h"

#include <algorithm>
#include <filesystem>

#include "bookfile/documento_libro.h"
#include "bookfile/entidades.h"
#include "bookfile/interprete_lectura.h"
#include "text/arquivos.h"
#include "text/web.h"

namespace tovaru {

namespace {

// False for an empty path; true only when the last character is a backslash or a slash.
bool remataenseparador(const std::string& camino) {
  return !camino.empty() && (camino.back() == '\\' || camino.back() == '/');
}

// A folder stored in a book file, in this host's form.
std::string cartafolnativo(std::string cartafol) {
  // On a host whose separator is '/', "media\\img" becomes "media/img"; on a backslash host the
  // string is returned unchanged.
  if (std::filesystem::path::preferred_separator == '/')
    std::replace(cartafol.begin(), cartafol.end(), '\\', '/');
  return cartafol;
}

// recursos: "$" and a folder (how the save writer stores the resource
// folder) gives an empty media prefix and that folder as fallback; a bare
// folder name (how a published book stores it) gives the book's folder plus
// that name as prefix. In an import only the media of the imported pages
// change, never the settings of the current book.
void lerrecursos(EstadoLectura& estado, const TXMLNode& elemento) {
  const std::string valor = valorconfig(elemento);
  Config& config = estado.libro.config;
  // A value is a folder when it starts with "$" or holds a separator. For example, "$rec\\a" gives
  // the folder "rec\\a" (made native), while "media" is a bare name handled in the else branch.
  const bool cartafol = valor.starts_with("$") || valor.find_first_of("\\/") != std::string::npos;
  if (!valor.empty() && cartafol) {
    const std::string f = cartafolnativo(valor.starts_with("$") ? valor.substr(1) : valor);
    // The empty prefix makes each media path resolve on its own, and cartafolreserva keeps the
    // folder as the place to look for media that are missing.
    estado.dirrecursoslectura.clear();
    estado.cartafolreserva = f;
    if (estado.completa) {
      // A relative folder is tested against the book's folder. The error_code keeps is_directory
      // from throwing, so an unreadable or missing folder, or an empty one, makes txtdirrec fall
      // back to dirlibro.
      std::error_code erro;
      std::filesystem::path camino(f);
      if (camino.is_relative()) camino = std::filesystem::path(estado.dirlibro) / camino;
      config.txtdirrec =
          !f.empty() && std::filesystem::is_directory(camino, erro) ? f : estado.dirlibro;
    }
  } else if (!valor.empty()) {
    if (estado.completa) {
      config.txtdirrec = valor;
      estado.libro.lectura.nomerecursos = valor;
      // A plain concatenation. With dirlibro "/libros/" and valor "media" the prefix becomes
      // "/libros/media", and the final step then adds the separator, since txtdirrec "media" does
      // not end in one.
      estado.dirrecursoslectura = estado.dirlibro + valor;
    } else {
      // In an import the name is added to the prefix that predefinirconfig set from dirlectura,
      // with a separator, and the settings are never touched.
      estado.dirrecursoslectura += valor;
      estado.dirrecursoslectura += std::filesystem::path::preferred_separator;
      return;
    }
  }
  // An empty prefix stays empty: a separator alone would send every
  // relative media path to the root folder.
  if (estado.completa && !remataenseparador(config.txtdirrec) && !estado.dirrecursoslectura.empty())
    estado.dirrecursoslectura += std::filesystem::path::preferred_separator;
}

// Splits the value on commas, skipping empty items and resolving the others. "a.pdf,,b.pdf" gives
// "a.pdf" (comma at 5), "" (skipped), then "b.pdf" (find gives npos, clamped to 12), and the loop
// ends at 13.
void leradxuntos(EstadoLectura& estado, const TXMLNode& elemento) {
  std::vector<std::string> adxuntos;
  const std::string valor = valorconfig(elemento);
  size_t inicio = 0;
  // The test allows inicio == size, so a trailing item is read. An empty value makes one pass over
  // an empty item and ends with an empty list.
  while (inicio <= valor.size()) {
    size_t coma = std::min(valor.find(',', inicio), valor.size());
    std::string item = valor.substr(inicio, coma - inicio);
    if (!item.empty()) adxuntos.push_back(resolver(estado, item));
    inicio = coma + 1;
  }
  // The whole list is replaced, so a later adxuntos element discards an earlier one's items.
  estado.libro.config.adxuntos = std::move(adxuntos);
}

// A resource name is resolved into the field given. The value "2" ticks the second skin instead,
// and any other value leaves the settings as they were.
void leraspecto(EstadoLectura& estado, const TXMLNode& elemento, std::string Config::*campo) {
  const std::string valor = valorconfig(elemento);
  if (esrecurso(valor))
    estado.libro.config.*campo = resolver(estado, valor);
  else if (valor == "2")
    estado.libro.config.chskin2 = true;
}
void leraspectosup(EstadoLectura& e, const TXMLNode& n) {
  leraspecto(e, n, &Config::aspectosup);
}
void leraspectoinf(EstadoLectura& e, const TXMLNode& n) {
  leraspecto(e, n, &Config::aspectoinf);
}

// The help file: a web address stays an address, shown whole in the edit;
// a file is resolved and the edit shows its name.
void leraxuda(EstadoLectura& estado, const TXMLNode& elemento) {
  const std::string valor = valorconfig(elemento);
  const bool web = esenderezoweb(valor);
  estado.libro.config.axuda = web ? valor : resolver(estado, valor);
  estado.libro.config.txtaxuda = web ? valor : nomearquivo(valor);
}

// "1" ticks horizontal and "2" ticks right; no value ever clears either flag.
void lermodomenu(EstadoLectura& estado, const TXMLNode& elemento) {
  const std::string valor = valorconfig(elemento);
  if (valor == "1") estado.libro.config.chhorizontal = true;
  if (valor == "2") estado.libro.config.chdereita = true;
}

// Each liga takes the next of the fourteen edit pairs, also when it has no
// text; links beyond the fourteenth have nowhere to go and are dropped.
void lerligamenu(EstadoLectura& estado, const TXMLNode& elemento) {
  // The index is taken before the increment, so the first liga fills pair 0. estado.liga keeps
  // counting past kLigasMenu, and predefinirconfig resets it to 0 for a whole book.
  const int i = estado.liga++;
  if (i >= kLigasMenu) return;
  estado.libro.config.txmenu[i] = valorconfig(elemento);
  const TXMLAttributes& atributos = elemento.Attributes();
  // Only the first attribute is read, and only when it is named "ir"; its value is decoded apart,
  // as valorconfig only decodes the text.
  if (atributos.Count() > 0 && atributos.Get(0).Name == "ir")
    estado.libro.config.txliga[i] = desescaparentidades(atributos.Get(0).Value);
}

// As a despois hook of corbanda (and marcarbarra of cornavega), it runs only when the colour
// passed HtmlToColor, since a rejected colour drops the element.
void marcarbanda(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.chbanda = true;
}
void marcarbarra(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.chbarra = true;
}

// As the antes hook of imaxefondo it runs before the attributes, so a missing or blank trans keeps
// "100" through senonbaleiro, and a missing posx or posy keeps "0".
void predefinirfondo(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.trpf = "100";
  estado.libro.config.fondox = "0";
  estado.libro.config.fondoy = "0";
}

// Runs before the nivel attribute, whose nomearquivo form returns on empty, so a sonido without
// nivel plays at "100".
void predefinirvolume(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.sonvol = "100";
}

// Page effects.

void predefinirimaxe(EstadoLectura& estado, const TXMLNode&) {
  // Writes the same columns 27 to 29 that atributosimaxe fills, so an image of type 2 or 30
  // without trans, posx or posy gets 100, 0 and 0.
  ponercolumna(estado, 27, "100");
  ponercolumna(estado, 28, "0");
  ponercolumna(estado, 29, "0");
}
void predefinirimfondo(EstadoLectura& estado, const TXMLNode&) {
  // Presets the column the trans attribute of imfondo fills, so a missing trans reads as 100.
  ponercolumna(estado, 3, "100");
}
void predefinircaixa1(EstadoLectura& estado, const TXMLNode&) {
  // The cen form gives "100" only for a trans written empty; this preset covers a trans not
  // written at all.
  ponercolumna(estado, 27, "100");
}
void predefinircaixa2(EstadoLectura& estado, const TXMLNode&) {
  ponercolumna(estado, 28, "100");
}

void corpropia(EstadoLectura& estado, const TXMLNode&) {
  // Runs after cfondo's colour is stored, and only for a valid colour, marking column 30.
  ponercolumna(estado, 30, "1");
}

// Throws ErroLibro on a reloxo without attributes, which ends the load. The hour goes to column 3
// only when it is the first attribute.
void lerreloxo(EstadoLectura& estado, const TXMLNode& elemento) {
  const TXMLAttributes& atributos = elemento.Attributes();
  if (atributos.Count() == 0) throw ErroLibro("reloxo without attribute");
  if (atributos.Get(0).Name == "hora") ponercolumna(estado, 3, atributos.Get(0).Value);
}

void lertexto(EstadoLectura& estado, const TXMLNode& elemento) {
  ponertexto(estado, 1, textopaxina(elemento));
}

// The outline of an esquema page keeps one "|" per line break. Older saves
// wrote a line break as CR followed by "|", which reaches here as a line
// break and "|": that is one break, not two.
void leresquema(EstadoLectura& estado, const TXMLNode& elemento) {
  // Every CR, LF or CRLF is one break and becomes "|" unless a "|" follows. "a\r\n|b" gives "a|b",
  // "a\nb" gives "a|b", and a text ending in a break gets a trailing "|" ("a\r\n" gives "a|").
  const std::string texto = textopaxina(elemento);
  std::string esquema;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c != '\r' && c != '\n') {
      esquema += c;
      continue;
    }
    if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    if (i + 1 >= texto.size() || texto[i + 1] != '|') esquema += '|';
  }
  ponertexto(estado, 1, esquema);
}

// As a despois hook it sees estado.k already advanced by slot, so the n-th menu fills text n;
// ponertexto drops menus past kTextos.
void lermenu(EstadoLectura& estado, const TXMLNode& elemento) {
  ponertexto(estado, estado.k, textopaxina(elemento));
}

// The content goes to column 18 as read, CDATA or not, and joins the escaped columns that LoadItem
// decodes when the read ends.
void lerexterna(EstadoLectura& estado, const TXMLNode& elemento) {
  bool cdata = false;
  ponercolumna(estado, 18, contidode(elemento, cdata));
}

// Type 16 repeats the embedding text in a valor CDATA section while its
// column 7 is set; it may be the only place the text is kept, and an empty
// one never clears it. Column 7 is set again so the next save keeps it too.
void lervalorexterna(EstadoLectura& estado, const TXMLNode& elemento) {
  bool cdata = false;
  std::string contido = contidode(elemento, cdata);
  if (!contido.empty()) ponercolumna(estado, 18, std::move(contido));
  if (estado.libro.paxinas[estado.fila][7].empty()) ponercolumna(estado, 7, "1");
}

using A = RegraAtributo;
using C = Config;
// Short names keep the table's entries on one line each.
constexpr Ambito kConfig = Ambito::config;
constexpr Ambito kPaxina = Ambito::paxina;

const std::vector<Regra>& regras() {
  // The tables are built once, on the first call. trans uses cen, so an empty trans stores "100"
  // over the preset of predefinirimaxe.
  static const std::vector<A> atributosimaxe = {
      A{"trans", Columna{27}, FormaAtributo::cen}, A{"posx", Columna{28}}, A{"posy", Columna{29}},
      A{"auto", Columna{15}}, A{"alt", Columna{col::imaxealt}}};
  static const std::vector<A> atributostexto = {A{"posx", Columna{8}}, A{"posy", Columna{9}},
                                                A{"ancho", Columna{11}}, A{"largo", Columna{10}},
                                                A{"son", Columna{9}, FormaAtributo::medio}};
  // Shared by both peza entries, generic and type 51, so their attributes fill the same columns.
  static const std::vector<A> atributospeza = {A{"imaxe", Columna{3}, FormaAtributo::medio},
                                               A{"texto", Columna{6}},
                                               A{"son", Columna{9}, FormaAtributo::medio}};
  // Rules that name page types come before the rule of the same element for
  // every other type.
  static const std::vector<Regra> taboa = {
      // Book settings.
      {.ambito = kConfig, .elemento = "recursos", .antes = lerrecursos},
      {.ambito = kConfig, .elemento = "adxuntos", .antes = leradxuntos},
      {.ambito = kConfig,
       .elemento = "corbanda",
       .valor = &C::corbanda,
       .forma = Forma::cor,
       .despois = marcarbanda},
      {.ambito = kConfig,
       .elemento = "cornavega",
       .valor = &C::cornavega,
       .forma = Forma::cor,
       .despois = marcarbarra},
      {.ambito = kConfig, .elemento = "cortexto", .valor = &C::cortexto, .forma = Forma::cor},
      {.ambito = kConfig, .elemento = "corfondo", .valor = &C::corfondo, .forma = Forma::cor},
      {.ambito = kConfig, .elemento = "cormensaxes", .valor = &C::cormensaxes, .forma = Forma::cor},
      {.ambito = kConfig, .elemento = "final", .valor = &C::txtenlacefinal},
      {.ambito = kConfig, .elemento = "titulo", .valor = &C::txttitulo},
      {.ambito = kConfig, .elemento = "subtitulo", .valor = &C::txtsub},
      {.ambito = kConfig, .elemento = "licencia", .valor = &C::txtlicencia},
      {.ambito = kConfig, .elemento = "autor", .valor = &C::txtautor},
      {.ambito = kConfig, .elemento = "iden", .valor = &C::txtiden},
      {.ambito = kConfig, .elemento = "caracteres", .valor = &C::txcaracter},
      {.ambito = kConfig, .elemento = "modo", .valor = &C::tipolibro},
      {.ambito = kConfig, .elemento = "tag", .valor = &C::txtag},
      {.ambito = kConfig,
       .elemento = "logo",
       .valor = &C::logo,
       .forma = Forma::medio,
       .atributos = {A{"ir", &C::saltologo, FormaAtributo::senonbaleiro}}},
      {.ambito = kConfig, .elemento = "aspectosup", .antes = leraspectosup},
      {.ambito = kConfig, .elemento = "aspectoinf", .antes = leraspectoinf},
      {.ambito = kConfig, .elemento = "imbarra", .valor = &C::imbarra, .forma = Forma::medio},
      {.ambito = kConfig,
       .elemento = "imaxefondo",
       .valor = &C::imaxefondo,
       .forma = Forma::medio,
       .atributos = {A{"trans", &C::trpf, FormaAtributo::senonbaleiro}, A{"posx", &C::fondox},
                     A{"posy", &C::fondoy}},
       .antes = predefinirfondo},
      {.ambito = kConfig,
       .elemento = "desordenar",
       .valor = &C::desordenpax,
       .forma = Forma::marca},
      {.ambito = kConfig, .elemento = "pel", .valor = &C::pel, .forma = Forma::marca},
      {.ambito = kConfig, .elemento = "informe", .valor = &C::binfor, .forma = Forma::marca},
      {.ambito = kConfig, .elemento = "botonson", .valor = &C::bson, .forma = Forma::marca},
      {.ambito = kConfig, .elemento = "maximizar", .valor = &C::bmaxi, .forma = Forma::marca},
      {.ambito = kConfig, .elemento = "axuda", .antes = leraxuda},
      {.ambito = kConfig,
       .elemento = "sonido",
       .valor = &C::sonido,
       .forma = Forma::medio,
       .atributos = {A{"nivel", &C::sonvol, FormaAtributo::nomearquivo},
                     A{"modo", &C::chkrepiteson, FormaAtributo::marca1}},
       .antes = predefinirvolume},
      {.ambito = kConfig,
       .elemento = "correcto",
       .valor = &C::txtben,
       .atributos = {A{"son", &C::sonben, FormaAtributo::medio},
                     A{"modo", &C::chkben, FormaAtributo::marca1}}},
      {.ambito = kConfig,
       .elemento = "incorrecto",
       .valor = &C::txtmal,
       .atributos = {A{"son", &C::sonmal, FormaAtributo::medio},
                     A{"modo", &C::chkmal, FormaAtributo::marca1}}},
      {.ambito = kConfig, .elemento = "modomenu", .antes = lermodomenu},
      {.ambito = kConfig, .elemento = "liga", .antes = lerligamenu},

      // Elements every page type shares.
      {.ambito = kPaxina, .elemento = "tipo", .valor = Columna{col::tipo}},
      {.ambito = kPaxina,
       .elemento = "nonpasar",
       .valor = Columna{col::nonpasar},
       .atributos = {A{"atras", Columna{col::atras}}}},
      {.ambito = kPaxina, .elemento = "cabeceira", .valor = Columna{col::cabeceira}},
      {.ambito = kPaxina, .elemento = "pe", .valor = Columna{col::pe}},
      {.ambito = kPaxina,
       .elemento = "mais",
       .valor = Columna{col::mais},
       .atributos = {A{"ir", Columna{col::maisir}}}},
      {.ambito = kPaxina,
       .elemento = "evalua",
       .atributos = {A{"crt", Columna{col::crt}}, A{"icrt", Columna{col::icrt}}}},
      // Only the two types that place their image keep its opacity and
      // position in columns 27 to 29; other types use them for their own data.
      {.ambito = kPaxina,
       .elemento = "imaxe",
       .tipos = {2, 30},
       .valor = Columna{col::imaxe},
       .forma = Forma::medio,
       .atributos = atributosimaxe,
       .antes = predefinirimaxe},
      {.ambito = kPaxina,
       .elemento = "imaxe",
       .valor = Columna{col::imaxe},
       .forma = Forma::medio,
       .atributos = atributosimaxe},
      {.ambito = kPaxina,
       .elemento = "son",
       .valor = Columna{col::son},
       .forma = Forma::medio,
       .atributos = {A{"auto", Columna{col::sonauto}}}},

      // Elements with a fixed column.
      {.ambito = kPaxina, .elemento = "modo", .valor = Columna{col::modo}},
      {.ambito = kPaxina,
       .elemento = "forma",
       .tipos = {9},
       .valor = Columna{8},
       .forma = Forma::medio},
      {.ambito = kPaxina, .elemento = "forma", .valor = Columna{8}},
      {.ambito = kPaxina, .elemento = "ctexto", .valor = Columna{19}},
      {.ambito = kPaxina, .elemento = "chtml", .valor = Columna{21}},
      {.ambito = kPaxina, .elemento = "caixa1", .valor = Columna{1}},
      {.ambito = kPaxina, .elemento = "caixa2", .valor = Columna{2}},
      {.ambito = kPaxina, .elemento = "estado", .valor = Columna{2}},
      {.ambito = kPaxina, .elemento = "intentos", .valor = Columna{3}},
      {.ambito = kPaxina, .elemento = "reixa", .valor = Columna{4}},
      {.ambito = kPaxina, .elemento = "rdim", .valor = Columna{4}},
      {.ambito = kPaxina, .elemento = "ccara", .valor = Columna{7}},
      {.ambito = kPaxina, .elemento = "filas", .valor = Columna{9}},
      {.ambito = kPaxina, .elemento = "enunciado", .valor = Columna{9}},
      {.ambito = kPaxina, .elemento = "columnas", .valor = Columna{10}},
      {.ambito = kPaxina, .elemento = "colorea", .valor = Columna{10}},
      {.ambito = kPaxina, .elemento = "cadro", .valor = Columna{11}},
      {.ambito = kPaxina, .elemento = "arrastra", .valor = Columna{18}},
      {.ambito = kPaxina, .elemento = "valor", .tipos = {16}, .despois = lervalorexterna},
      {.ambito = kPaxina,
       .elemento = "valor",
       .valor = Columna{18},
       .atributos = {A{"texto", Columna{6}}}},
      {.ambito = kPaxina, .elemento = "fondo", .valor = Columna{28}},
      {.ambito = kPaxina, .elemento = "tempo", .valor = Columna{28}},
      {.ambito = kPaxina, .elemento = "ctapa", .valor = Columna{29}},
      {.ambito = kPaxina,
       .elemento = "cfondo",
       .valor = Columna{18},
       .forma = Forma::cor,
       .despois = corpropia},
      {.ambito = kPaxina, .elemento = "reloxo", .valor = Columna{2}, .antes = lerreloxo},
      {.ambito = kPaxina,
       .elemento = "imfondo",
       .valor = Columna{6},
       .forma = Forma::medio,
       .atributos = {A{"trans", Columna{3}}, A{"posx", Columna{8}}, A{"posy", Columna{9}}},
       .antes = predefinirimfondo},
      {.ambito = kPaxina,
       .elemento = "fondocaixa1",
       .valor = Columna{9},
       .forma = Forma::medio,
       .atributos = {A{"trans", Columna{27}, FormaAtributo::cen}},
       .antes = predefinircaixa1},
      {.ambito = kPaxina,
       .elemento = "fondocaixa2",
       .valor = Columna{10},
       .forma = Forma::medio,
       .atributos = {A{"trans", Columna{28}, FormaAtributo::cen}},
       .antes = predefinircaixa2},

      // Elements with page texts.
      {.ambito = kPaxina,
       .elemento = "texto",
       .tipos = {42},
       .atributos = atributostexto,
       .despois = leresquema},
      {.ambito = kPaxina, .elemento = "texto", .atributos = atributostexto, .despois = lertexto},
      {.ambito = kPaxina,
       .elemento = "menu",
       .contador = Contador::k,
       .atributos = {A{"imaxe", Columna{21}, FormaAtributo::medio}, A{"boton", Columna{6}}},
       .despois = lermenu},
      {.ambito = kPaxina,
       .elemento = "externa",
       .atributos = {A{"dimx", Columna{17}}, A{"dimy", Columna{6}},
                     A{"alt", Columna{col::imaxealt}}},
       .despois = lerexterna},

      // Repeated elements: the n-th of them on a page fills slot n.
      {.ambito = kPaxina,
       .elemento = "resp",
       .contador = Contador::k,
       .valor = Columna{1},
       .atributos = {A{"texto", Columna{5}}, A{"valor", Columna{18}}}},
      {.ambito = kPaxina, .elemento = "numero", .contador = Contador::k, .valor = Columna{1}},
      {.ambito = kPaxina,
       .elemento = "liga",
       .contador = Contador::k,
       .valor = Columna{1},
       .atributos = {A{"posx", Columna{8}}, A{"posy", Columna{18}}, A{"ir", Columna{4}}}},
      {.ambito = kPaxina,
       .elemento = "nome",
       .contador = Contador::k,
       .valor = Columna{2},
       .atributos = {A{"caixa", Columna{18}}}},
      {.ambito = kPaxina,
       .elemento = "mini",
       .contador = Contador::k,
       .valor = Columna{2},
       .forma = Forma::medio,
       .atributos = {A{"caixa", Columna{18}}}},
      {.ambito = kPaxina,
       .elemento = "boton",
       .contador = Contador::b,
       .valor = Columna{2},
       .atributos = {A{"texto", Columna{19}}}},
      {.ambito = kPaxina,
       .elemento = "etiqueta",
       .contador = Contador::k,
       .valor = Columna{0},
       .forma = Forma::medioseenome,
       .atributos = {A{"posx", Columna{6}}, A{"posy", Columna{18}}, A{"texto", Columna{6}},
                     A{"imaxe", Columna{18}, FormaAtributo::medio}}},
      {.ambito = kPaxina,
       .elemento = "completa",
       .contador = Contador::k,
       .valor = Columna{0},
       .forma = Forma::medioseenome,
       .atributos = {A{"ant", Columna{6}}, A{"post", Columna{18}}}},
      // The two pieces of a memory page carry their own number: a lone
      // second piece stays the second.
      {.ambito = kPaxina,
       .elemento = "peza",
       .tipos = {51},
       .contador = Contador::propio,
       .valor = Columna{0},
       .forma = Forma::medioseenome,
       .atributos = atributospeza},
      {.ambito = kPaxina,
       .elemento = "peza",
       .contador = Contador::k,
       .valor = Columna{0},
       .forma = Forma::medioseenome,
       .atributos = atributospeza},
      {.ambito = kPaxina,
       .elemento = "sopa",
       .contador = Contador::k,
       .valor = Columna{0},
       .atributos = {A{"enun", Columna{17}, FormaAtributo::medioseenome}}},
      {.ambito = kPaxina,
       .elemento = "parellas",
       .contador = Contador::k,
       .valor = Columna{0},
       .forma = Forma::medio,
       .atributos = {A{"texto", Columna{18}}, A{"imaxe", Columna{6}, FormaAtributo::medio},
                     A{"son", Columna{6}, FormaAtributo::medio}}},
      {.ambito = kPaxina,
       .elemento = "pregunta",
       .contador = Contador::k,
       .valor = Columna{0},
       .atributos = {A{"res", Columna{4}}}},
      {.ambito = kPaxina,
       .elemento = "cousa",
       .contador = Contador::k,
       .valor = Columna{0},
       .forma = Forma::medio,
       .atributos = {A{"nome", Columna{5}}, A{"son", Columna{17}, FormaAtributo::medio}}},
      {.ambito = kPaxina,
       .elemento = "unir",
       .contador = Contador::k,
       .valor = Columna{0},
       .atributos = {A{"texto", Columna{5}}}},
      {.ambito = kPaxina,
       .elemento = "frase",
       .contador = Contador::k,
       .valor = Columna{0},
       .atributos = {A{"texto", Columna{3}}, A{"son", Columna{6}, FormaAtributo::medio},
                     A{"imaxe", Columna{18}, FormaAtributo::medio}}},
      {.ambito = kPaxina,
       .elemento = "galeria",
       .contador = Contador::k,
       .valor = Columna{0},
       .forma = Forma::medio,
       .atributos = {A{"grande", Columna{6}, FormaAtributo::medio}, A{"texto", Columna{18}},
                     A{"son", Columna{12}, FormaAtributo::medio}}},
  };
  // The table is static, so the pointers that buscarregra hands out stay valid for the rest of the
  // run.
  return taboa;
}

}  // namespace

// Returns the first entry in table order with the scope and name whose type list is empty or holds
// tipo. "imaxe" with tipo 2 finds the entry with predefinirimaxe, while tipo 5 passes it by and
// finds the generic one. Settings lookups pass 0, which matches only entries without a type list.
// It returns nullptr when nothing matches.
const Regra* buscarregra(Ambito ambito, std::string_view nome, int tipo) {
  for (const Regra& regra : regras()) {
    if (regra.ambito != ambito || regra.elemento != nome) continue;
    if (regra.tipos.empty() ||
        std::find(regra.tipos.begin(), regra.tipos.end(), tipo) != regra.tipos.end())
      return &regra;
  }
  return nullptr;
}

}  // namespace tovaru
