/*
 * Moves the current page between the book and an editor's control state, following a Descricion's
 * rows in their order. cargar copies columns and page texts into the Estado, and gardar copies
 * them back, with hooks running at their place in the table. Both act on the row and texts of
 * libro.paxactual and do nothing when it lies outside 1..kFilas. A load can also write into the
 * page: colour and position rows may put defaults into their columns. columnasLigadas gathers
 * every column and page text the description touches, with page text n recorded as -n.
 */
#include "editors/carga.h"

#include <climits>

#include "text/arquivos.h"
#include "text/cores.h"
#include "text/numeros.h"

namespace tovaru::editores {

namespace {

// The source a row reads and writes: a column or a page text.
std::string& fonte(const Campo& c, paxina& fila, std::array<std::string, kTextos + 1>& textos) {
  // A row with a page text uses it; otherwise it uses its column.
  return c.texto > 0 ? textos[static_cast<size_t>(c.texto)] : fila[static_cast<size_t>(c.columna)];
}

// The colour in upper case, or defecto when it cannot be read.
std::string corLibro(const std::string& cor, const char* defecto) {
  const auto valor = HtmlToColor(cor);
  return valor ? ColorToHtml(*valor) : defecto;
}

void cargarCor(const Campo& c, Contexto& x) {
  std::string& columna = x.fila[static_cast<size_t>(c.columna)];
  // When columnaPropia is set and that column is not exactly "1", the initial colour replaces even
  // a filled column.
  const bool semPropia = c.columnaPropia >= 0 && x.fila[static_cast<size_t>(c.columnaPropia)] != "1";
  if (c.corInicial != CorInicial::ningunha && (columna.empty() || semPropia)) {
    switch (c.corInicial) {
      case CorInicial::actual:
        // The panel's current colour is used; if it cannot be read, defecto; if that cannot be
        // read either, FFFFFF.
        columna = corLibro(x.estado[c.control], corLibro(c.defecto, "FFFFFF").c_str());
        break;
      case CorInicial::fondoLibro:
        columna = corLibro(x.libro.config.corfondo, "FFFFFF");
        break;
      case CorInicial::textoLibro:
        columna = corLibro(x.libro.config.cortexto, "000000");
        break;
      case CorInicial::ningunha:
        break;
    }
  }
  // A readable colour keeps its own text, so that a page left without a
  // change stores exactly what it held.
  x.estado[c.control] = HtmlToColor(columna) ? columna : c.defecto;
}

void cargarPosicion(const Campo& c, Contexto& x) {
  std::string& columna = x.fila[static_cast<size_t>(c.columna)];
  // For example, with minimo 0, a column of "-5" or "abc" is not read: the control shows defecto,
  // and with escribeDefecto the column is rewritten to defecto as well.
  const auto valor = enteiroAcoutado(columna, -kLimiteArea, kLimiteArea);
  const bool lida = valor && *valor >= c.minimo;
  if (!lida && c.escribeDefecto) columna = c.defecto;
  x.estado[chavePosicion(c.control, c.eixo)] = lida ? std::to_string(*valor) : c.defecto;
}

void cargarRadio(const Campo& c, Contexto& x) {
  const std::string& columna = x.fila[static_cast<size_t>(c.columna)];
  // A column that cannot be read as an integer compares as c.enteiro.
  const int enteiro = enteiroAcoutado(columna, INT_MIN, INT_MAX).value_or(c.enteiro);
  const std::pair<std::string, std::string>* escollido = nullptr;
  for (const auto& boton : c.botons) {
    // By integer, "05" matches a button of "5"; a button value that is not a number gives an empty
    // optional, which never equals the integer.
    const bool igual = c.porEnteiro ? enteiroAcoutado(boton.second, INT_MIN, INT_MAX) == enteiro
                                    : boton.second == columna;
    if (igual) {
      escollido = &boton;
      break;
    }
  }
  // outro is taken only when no button matched, and only if a button of that name exists.
  for (const auto& boton : c.botons)
    if (!escollido && boton.first == c.outro) escollido = &boton;
  if (!escollido) return;  // the button selected before stays selected
  // Exactly one button ends up "1" and every other button "0".
  for (const auto& boton : c.botons) x.estado[boton.first] = &boton == escollido ? "1" : "0";
}

void cargarCampo(const Campo& c, Contexto& x) {
  // A row whose condition fails is skipped, so its controls keep what the previous page left.
  if (c.condicion && !c.condicion(x.fila)) return;
  switch (c.clase) {
    case Clase::texto: {
      const std::string& valor = fonte(c, x.fila, x.textos);
      // defecto replaces an empty value only when defecto itself is non-empty.
      x.estado[c.control] = valor.empty() && !c.defecto.empty() ? c.defecto : valor;
      // For example, with minimo 1 and maximo 10, "25" fails the range and shows as "10".
      if (c.numero && !enteiroEntre(valor, c.minimo, c.maximo))
        if (const auto n = enteiroAcoutado(valor, c.minimo, c.maximo))
          x.estado[c.control] = std::to_string(*n);
      break;
    }
    case Clase::visor:
      x.estado[c.control] = fonte(c, x.fila, x.textos);
      break;
    case Clase::nome:
      x.estado[c.control] = std::string(nomesimple(x.fila[static_cast<size_t>(c.columna)]));
      break;
    case Clase::marca: {
      const bool igual = x.fila[static_cast<size_t>(c.columna)] == c.clave;
      x.estado[c.control] = igual == c.marcadaSeIgual ? "1" : "0";
      break;
    }
    case Clase::radio:
      cargarRadio(c, x);
      break;
    case Clase::lista: {
      const std::string& valor = x.fila[static_cast<size_t>(c.columna)];
      bool hai = false;
      // A value not among the items shows no selection; gardar then leaves the column as it was.
      for (const auto& e : c.elementos) hai = hai || e == valor;
      x.estado[c.control] = hai ? valor : "";
      break;
    }
    case Clase::cor:
      cargarCor(c, x);
      break;
    case Clase::posicion:
      cargarPosicion(c, x);
      break;
    case Clase::rotulo:
    case Clase::imaxe:
    case Clase::son:
      // The window shows the slot from its column; nothing to hold here.
      break;
    case Clase::gancho:
      if (c.alCargar) c.alCargar(x);
      break;
  }
}

void gardarCampo(const Campo& c, Contexto& x) {
  // This also skips a hook's alGardar.
  if (!c.gardase) return;
  switch (c.clase) {
    case Clase::texto: {
      const std::string& valor = x.estado[c.control];
      fonte(c, x.fila, x.textos) = valor.empty() && !c.defecto.empty() ? c.defecto : valor;
      break;
    }
    case Clase::visor:
      fonte(c, x.fila, x.textos) = x.estado[c.control];
      break;
    case Clase::marca:
      // Any state other than "1" stores siNon.
      x.fila[static_cast<size_t>(c.columna)] = x.estado[c.control] == "1" ? c.siMarcada : c.siNon;
      break;
    case Clase::radio:
      // With no button at "1" the column keeps its value; with several, the last in order wins.
      for (const auto& boton : c.botons)
        if (x.estado[boton.first] == "1") x.fila[static_cast<size_t>(c.columna)] = boton.second;
      break;
    case Clase::lista:
      if (!x.estado[c.control].empty()) x.fila[static_cast<size_t>(c.columna)] = x.estado[c.control];
      break;
    case Clase::cor:
      // While the marcaPropia box is unticked, the column stores the empty text.
      x.fila[static_cast<size_t>(c.columna)] =
          !c.marcaPropia.empty() && x.estado[c.marcaPropia] != "1" ? "" : x.estado[c.control];
      break;
    case Clase::posicion:
      // Stored as the state holds it, with no range check.
      x.fila[static_cast<size_t>(c.columna)] = x.estado[chavePosicion(c.control, c.eixo)];
      break;
    case Clase::nome:
    case Clase::rotulo:
    case Clase::imaxe:
    case Clase::son:
      break;
    case Clase::gancho:
      if (c.alGardar) c.alGardar(x);
      break;
  }
}

// The references point into the book's arrays at paxactual; callers check the range first.
Contexto contexto(Libro& libro, Estado& estado) {
  const auto fila = static_cast<size_t>(libro.paxactual);
  return {libro, libro.paxinas[fila], libro.textospax[fila], estado};
}

}  // namespace

void cargar(const Descricion& descricion, Libro& libro, Estado& estado) {
  // Out of range: the state is left as it was.
  if (libro.paxactual < 1 || libro.paxactual > kFilas) return;
  Contexto x = contexto(libro, estado);
  for (const Campo& c : descricion.campos()) cargarCampo(c, x);
}

void gardar(const Descricion& descricion, Libro& libro, Estado& estado) {
  if (libro.paxactual < 1 || libro.paxactual > kFilas) return;
  Contexto x = contexto(libro, estado);
  for (const Campo& c : descricion.campos()) gardarCampo(c, x);
}

std::set<int> columnasLigadas(const Descricion& descricion) {
  // Starts from the columns the description's handlers name, then adds each row's.
  std::set<int> columnas(descricion.columnasDeManexadores().begin(),
                         descricion.columnasDeManexadores().end());
  for (const Campo& c : descricion.campos()) {
    if (c.texto > 0) columnas.insert(-c.texto);
    if (c.columna >= 0) columnas.insert(c.columna);
    if (c.columnaPropia >= 0) columnas.insert(c.columnaPropia);
    columnas.insert(c.columnasGancho.begin(), c.columnasGancho.end());
  }
  return columnas;
}

}  // namespace tovaru::editores
