/*
 * Turns the parsed elements of a book file into book data by interpreting rule entries.
 * lerelementos walks the element children of the settings or of a page, finds each one's rule by
 * scope, name and page type, and hands it to aplicarregra. That takes a slot from the rule's
 * counter, runs the antes hook, stores the matching attributes, then the element's own value, then
 * runs the despois hook. Every store goes through gardar into a page column, a settings text or a
 * settings flag, and page writes are kept to the row estado.fila, while estado.k and estado.b
 * count across one page's elements.
 */
#include "bookfile/interprete_lectura.h"

#include "bookfile/elementos_tipo.h"
#include "bookfile/entidades.h"
#include "text/arquivos.h"
#include "text/cores.h"
#include "text/numeros.h"
#include "text/texto.h"
#include "text/web.h"

namespace tovaru {

namespace {

// Page columns stay escaped until the read ends (see the finishing steps of
// LoadItem), so a resolved path is looked up decoded and stored escaped.
std::string medioencolumna(const EstadoLectura& estado, const std::string& bruto) {
  return escaparentidades(resolver(estado, desescaparentidades(bruto)));
}

// The n added to a column base. ningun gives 0, and k and b are pre-incremented, so the first
// counted element gets 1. A propio element names its own slot by its text when that is a whole
// number from 1 to kColumnas - 1, leaving k untouched; any other text takes the next k instead.
int slot(const Regra& regra, const TXMLNode& elemento, EstadoLectura& estado) {
  switch (regra.contador) {
    case Contador::ningun:
      return 0;
    case Contador::k:
      return ++estado.k;
    case Contador::b:
      return ++estado.b;
    case Contador::propio: {
      if (const auto n = enteiroEntre(textode(elemento), 1, kColumnas - 1)) return *n;
      return ++estado.k;
    }
  }
  return 0;
}

// A flag becomes true for any non-empty value but "0", so "1" and "si" both tick it; an empty
// value keeps what the flag held.
void gardar(EstadoLectura& estado, const Destino& destino, int n, std::string valor) {
  if (auto* columna = std::get_if<Columna>(&destino)) {
    ponercolumna(estado, columna->base + n, std::move(valor));
  } else if (auto* campo = std::get_if<CampoTexto>(&destino)) {
    estado.libro.config.*(*campo) = std::move(valor);
  } else if (auto* marca = std::get_if<CampoMarca>(&destino)) {
    if (!valor.empty()) estado.libro.config.*(*marca) = valor != "0";
  }
}

// A media value in the form its scope keeps: settings hold the full path,
// page columns hold it escaped until the read ends.
std::string medio(const EstadoLectura& estado, Ambito ambito, const std::string& valor) {
  return ambito == Ambito::paxina ? medioencolumna(estado, valor) : resolver(estado, valor);
}

// Each early return skips the store, so a value preset by an antes hook survives. cen turns an
// empty value into "100", marca1 stores only "1", and medioseenome resolves only what esrecurso
// accepts, storing anything else as written.
void gardaratributo(const RegraAtributo& regra, std::string valor, Ambito ambito, int n,
                    EstadoLectura& estado) {
  switch (regra.forma) {
    case FormaAtributo::texto:
      break;
    case FormaAtributo::senonbaleiro:
      // Blanks alone are cleared when the read ends, and the preset would
      // then be lost.
      if (recortar(valor).empty()) return;
      break;
    case FormaAtributo::medio:
      if (valor.empty()) return;
      valor = medio(estado, ambito, valor);
      break;
    case FormaAtributo::medioseenome:
      if (valor.empty()) return;
      if (esrecurso(valor)) valor = medio(estado, ambito, valor);
      break;
    case FormaAtributo::cen:
      if (valor.empty()) valor = "100";
      break;
    case FormaAtributo::nomearquivo:
      if (valor.empty()) return;
      valor = nomearquivo(valor);
      break;
    case FormaAtributo::marca1:
      if (valor != "1") return;
      break;
  }
  gardar(estado, regra.destino, n, std::move(valor));
}

}  // namespace

// Columns or rows out of range are dropped without error; row 0 is never written.
void ponercolumna(EstadoLectura& estado, int columna, std::string valor) {
  if (columna < 0 || columna >= kColumnas) return;
  if (estado.fila < 1 || estado.fila > kMaxPaxinas) return;
  estado.libro.paxinas[estado.fila][columna] = std::move(valor);
}

void ponertexto(EstadoLectura& estado, int texto, std::string valor) {
  if (texto < 1 || texto > kTextos) return;
  if (estado.fila < 1 || estado.fila > kMaxPaxinas) return;
  estado.libro.textospax[estado.fila][texto] = std::move(valor);
}

std::string valorconfig(const TXMLNode& elemento) {
  return desescaparentidades(textode(elemento));
}

std::string textopaxina(const TXMLNode& elemento) {
  bool cdata = false;
  std::string contido = contidode(elemento, cdata);
  return cdata ? contido : desescaparentidades(contido);
}

void aplicarregra(const Regra& regra, const TXMLNode& elemento, EstadoLectura& estado) {
  const bool config = regra.ambito == Ambito::config;
  // An element written with an empty value has no child: its value is empty.
  std::string valor = config ? valorconfig(elemento) : textode(elemento);
  // A colour HtmlToColor rejects drops the whole element: no slot is taken and no attribute, value
  // or hook is applied.
  if (regra.forma == Forma::cor && !HtmlToColor(valor)) return;

  const int n = slot(regra, elemento, estado);
  if (regra.antes) regra.antes(estado, elemento);
  const TXMLAttributes& atributos = elemento.Attributes();
  for (int i = 0; i < atributos.Count(); ++i) {
    const TXMLAttribute& atributo = atributos.Get(i);
    // Only the first attribute rule with the attribute's name is used. Attributes are taken in the
    // element's order, so two attributes mapped to one column leave the later one's value.
    for (const RegraAtributo& regraatributo : regra.atributos) {
      if (regraatributo.nome != atributo.Name) continue;
      gardaratributo(regraatributo, config ? desescaparentidades(atributo.Value) : atributo.Value,
                     regra.ambito, n, estado);
      break;
    }
  }

  // A monostate valor means the element's own text is not stored; its attributes and hooks do the
  // work.
  if (!std::holds_alternative<std::monostate>(regra.valor)) {
    // A web address is kept as it is, by the same test the writers use.
    const bool web = !config && esenderezoweb(valor);
    // An empty value is stored empty, without resolving, and overwrites the destination.
    if (!valor.empty() && !web && regra.forma == Forma::medio) {
      valor = medio(estado, regra.ambito, valor);
    } else if (!valor.empty() && !web && regra.forma == Forma::medioseenome && esrecurso(valor)) {
      valor = medio(estado, regra.ambito, valor);
    }
    gardar(estado, regra.valor, n, std::move(valor));
  }
  if (regra.despois) regra.despois(estado, elemento);
}

void lerelementos(Ambito ambito, const TXMLNode& pai, EstadoLectura& estado,
                  std::string_view xaleido) {
  for (int i = 0; i < pai.ChildCount(); ++i) {
    const TXMLNode& fillo = *pai.Child(i);
    if (fillo.NodeType() != TXMLNodeType::Element) continue;
    if (!xaleido.empty() && fillo.Name() == xaleido) continue;
    // A page element its type does not accept is skipped before any lookup. Settings lookups pass
    // type 0, and an element with no rule is ignored.
    if (ambito == Ambito::paxina && !elementodotipo(fillo.Name(), estado.tipo())) continue;
    const Regra* regra =
        buscarregra(ambito, fillo.Name(), ambito == Ambito::paxina ? estado.tipo() : 0);
    if (regra) aplicarregra(*regra, fillo, estado);
  }
}

}  // namespace tovaru
