#include "bookfile/efectos_lectura.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "bookfile/documento_libro.h"
#include "bookfile/entidades.h"
#include "bookfile/interprete_lectura.h"
#include "text/arquivos.h"
#include "text/web.h"

namespace tovaru {

namespace {

bool remataenseparador(const std::string& camino) {
  return !camino.empty() && (camino.back() == '\\' || camino.back() == '/');
}

// A folder stored in a book file, in this host's form.
std::string cartafolnativo(std::string cartafol) {
  if (std::filesystem::path::preferred_separator == '/')
    std::replace(cartafol.begin(), cartafol.end(), '\\', '/');
  return cartafol;
}

void leraspecto(EstadoLectura& estado, const TXMLNode& elemento, std::string Config::*campo) {
  const std::string valor = valorconfig(elemento);
  if (esrecurso(valor))
    estado.libro.config.*campo = resolver(estado, valor);
  else if (valor == "2")
    estado.libro.config.chskin2 = true;
}
}  // namespace

// recursos: "$" and a folder (how the save writer stores the resource
// folder) gives an empty media prefix and that folder as fallback; a bare
// folder name (how a published book stores it) gives the book's folder plus
// that name as prefix. In an import only the media of the imported pages
// change, never the settings of the current book.
void lerrecursos(EstadoLectura& estado, const TXMLNode& elemento) {
  const std::string valor = valorconfig(elemento);
  Config& config = estado.libro.config;
  const bool cartafol = valor.starts_with("$") || valor.find_first_of("\\/") != std::string::npos;
  if (!valor.empty() && cartafol) {
    const std::string f = cartafolnativo(valor.starts_with("$") ? valor.substr(1) : valor);
    estado.dirrecursoslectura.clear();
    estado.cartafolreserva = f;
    // The stated folder is kept, found or not, so that the next save writes
    // it again.
    if (estado.completa) config.txtdirrec = f.empty() ? estado.dirlibro : f;
  } else if (!valor.empty()) {
    // A missing medium is looked for by its name in that folder too, as a
    // save of the book will state it.
    estado.cartafolreserva = valor;
    if (estado.completa) {
      config.txtdirrec = valor;
      estado.libro.lectura.nomerecursos = valor;
      estado.dirrecursoslectura = estado.dirlibro + valor;
    } else {
      estado.dirrecursoslectura = estado.dirlectura + valor;
      estado.dirrecursoslectura += std::filesystem::path::preferred_separator;
      return;
    }
  }
  // An empty prefix stays empty: a separator alone would send every
  // relative media path to the root folder.
  if (estado.completa && !remataenseparador(config.txtdirrec) && !estado.dirrecursoslectura.empty())
    estado.dirrecursoslectura += std::filesystem::path::preferred_separator;
}

void leradxuntos(EstadoLectura& estado, const TXMLNode& elemento) {
  std::vector<std::string> adxuntos;
  const std::string valor = valorconfig(elemento);
  size_t inicio = 0;
  while (inicio <= valor.size()) {
    size_t coma = std::min(valor.find(',', inicio), valor.size());
    std::string item = valor.substr(inicio, coma - inicio);
    if (!item.empty()) adxuntos.push_back(resolver(estado, item));
    inicio = coma + 1;
  }
  estado.libro.config.adxuntos = std::move(adxuntos);
}

void leraspectosup(EstadoLectura& e, const TXMLNode& n) {
  e.libro.config.chskin1 = false;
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

void lermodomenu(EstadoLectura& estado, const TXMLNode& elemento) {
  const std::string valor = valorconfig(elemento);
  if (valor == "1") estado.libro.config.chhorizontal = true;
  if (valor == "2") estado.libro.config.chdereita = true;
}

// Each liga takes the next of the fourteen edit pairs, also when it has no
// text, but only one with text fills its pair; links beyond the fourteenth
// have nowhere to go and are dropped.
void lerligamenu(EstadoLectura& estado, const TXMLNode& elemento) {
  const int i = estado.liga++;
  if (i >= kLigasMenu) return;
  std::string texto = valorconfig(elemento);
  if (texto.empty()) return;
  estado.libro.config.txmenu[i] = std::move(texto);
  const TXMLAttributes& atributos = elemento.Attributes();
  if (atributos.Count() > 0 && atributos.Get(0).Name == "ir")
    estado.libro.config.txliga[i] = desescaparentidades(atributos.Get(0).Value);
}

void marcarbanda(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.chbanda = true;
}
void marcarbarra(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.chbarra = true;
}

void predefinirfondo(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.trpf = "100";
  estado.libro.config.fondox = "0";
  estado.libro.config.fondoy = "0";
}

void predefinirvolume(EstadoLectura& estado, const TXMLNode&) {
  estado.libro.config.sonvol = "100";
}

// Page effects.

void predefinirimaxe(EstadoLectura& estado, const TXMLNode&) {
  ponercolumna(estado, 27, "100");
  ponercolumna(estado, 28, "0");
  ponercolumna(estado, 29, "0");
}
void completarimaxe(EstadoLectura& estado) {
  const int tipo = estado.tipo();
  if ((tipo != 2 && tipo != 30) || estado.libro.paxinas[estado.fila][col::imaxe].empty()) return;
  const std::pair<int, const char*> predefinidos[] = {{27, "100"}, {28, "0"}, {29, "0"}};
  for (const auto& [columna, valor] : predefinidos)
    if (estado.libro.paxinas[estado.fila][columna].empty()) ponercolumna(estado, columna, valor);
}
void predefinirimfondo(EstadoLectura& estado, const TXMLNode&) {
  ponercolumna(estado, 3, "100");
}
void predefinircaixa1(EstadoLectura& estado, const TXMLNode&) {
  ponercolumna(estado, 27, "100");
}
void predefinircaixa2(EstadoLectura& estado, const TXMLNode&) {
  ponercolumna(estado, 28, "100");
}

void corpropia(EstadoLectura& estado, const TXMLNode&) {
  ponercolumna(estado, 30, "1");
}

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

void lermenu(EstadoLectura& estado, const TXMLNode& elemento) {
  ponertexto(estado, estado.k, textopaxina(elemento));
}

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

}  // namespace tovaru
