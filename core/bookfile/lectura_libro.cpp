#include "bookfile/lectura_libro.h"

#include "bookfile/efectos_lectura.h"
#include "bookfile/entidades.h"
#include "bookfile/interprete_lectura.h"
#include "text/texto.h"

namespace tovaru {

namespace {

// What a book's settings are when its file says nothing of them. Done once
// for all its config elements: a later one would otherwise put the book's
// folder back as the resource folder while an earlier one's stayed where
// missing media are looked for, and the book would change at its next save.
void predefinirconfig(EstadoLectura& estado) {
  if (estado.completa) {
    estado.dirrecursoslectura = estado.dirlibro;
    estado.libro.config.txtdirrec = estado.dirlibro;
    estado.liga = 0;
    // A book saved with these unticked has no element that says so: the
    // writers leave correcto and incorrecto out or write them without modo.
    estado.libro.config.chkben = false;
    estado.libro.config.chkmal = false;
    // Likewise the first skin: only a book saved with it has no aspectosup.
    estado.libro.config.chskin1 = true;
  } else {
    estado.dirrecursoslectura = estado.dirlectura;
  }
}

void lerconfig(const TXMLNode& config, EstadoLectura& estado) {
  // The resource folder first, wherever it stands: the other settings find
  // their media in it, as the pages do.
  for (int i = 0; i < config.ChildCount(); ++i) {
    const TXMLNode& fillo = *config.Child(i);
    if (fillo.NodeType() != TXMLNodeType::Element || fillo.Name() != "recursos") continue;
    aplicarregra(*buscarregra(Ambito::config, "recursos", 0), fillo, estado);
  }
  if (estado.completa) lerelementos(Ambito::config, config, estado, "recursos");
}

// Every element of a page is read by the page's type, wherever its type
// element stands: a page that names its type late, or twice, would otherwise
// have part of it read by another type's rules and change at its next save.
// The last type element names the type, as it always has.
void lerpaxina(const TXMLNode& paxina, EstadoLectura& estado) {
  estado.k = 0;
  estado.b = 0;
  const TXMLNode* tipo = nullptr;
  for (int i = 0; i < paxina.ChildCount(); ++i) {
    const TXMLNode& fillo = *paxina.Child(i);
    if (fillo.NodeType() == TXMLNodeType::Element && fillo.Name() == "tipo") tipo = &fillo;
  }
  if (tipo) aplicarregra(*buscarregra(Ambito::paxina, "tipo", 0), *tipo, estado);
  lerelementos(Ambito::paxina, paxina, estado, "tipo");
  completarimaxe(estado);
}

void lerpaxinas(const TXMLNode& libro, EstadoLectura& estado) {
  Lectura& lectura = estado.libro.lectura;
  int ordinal = 0;
  for (int i = 0; i < libro.ChildCount(); ++i) {
    const TXMLNode& fillo = *libro.Child(i);
    if (fillo.NodeType() != TXMLNodeType::Element || fillo.Name() != "paxina") continue;
    ++ordinal;
    if (estado.completa) ++estado.libro.numpaxinas;
    if (ordinal > lectura.paxata) return;
    if (ordinal < lectura.paxdesde) continue;
    // The page table holds 99 pages: further pages are counted, not stored.
    if (lectura.paxdestino >= kMaxPaxinas) continue;
    estado.fila = ++lectura.paxdestino;
    lerpaxina(fillo, estado);
  }
}

}  // namespace

int contarpaxinas(const TXMLNode& libro) {
  int n = 0;
  for (int i = 0; i < libro.ChildCount(); ++i) {
    const TXMLNode& fillo = *libro.Child(i);
    if (fillo.NodeType() == TXMLNodeType::Element && fillo.Name() == "paxina") ++n;
  }
  return n;
}

void LoadItem(const TXMLNode& raiz, EstadoLectura& estado) {
  Libro& libro = estado.libro;
  const int primeira = libro.lectura.paxdestino + 1;
  estado.cartafolreserva.clear();
  int paxinasnoarquivo = 0;
  if (raiz.HasAttributes() && raiz.ChildCount() > 0) {
    // The settings first, wherever they stand: pages find their media in the
    // resource folder the settings state.
    bool configlida = false;
    for (std::string_view parte : {"config", "libro"}) {
      for (int i = 0; i < raiz.ChildCount(); ++i) {
        const TXMLNode& fillo = *raiz.Child(i);
        if (fillo.NodeType() != TXMLNodeType::Element || fillo.Name() != parte) continue;
        if (parte == "libro") {
          lerpaxinas(fillo, estado);
          paxinasnoarquivo += contarpaxinas(fillo);
          continue;
        }
        if (!configlida) predefinirconfig(estado);
        configlida = true;
        lerconfig(fillo, estado);
      }
    }
  }

  // Columns were stored as written; the writers escape them. A value of
  // blanks alone is none: the writers would put it where the next reading
  // drops it, and the book would change at its second save.
  const auto limpar = [](std::string& valor) {
    if (recortar(valor).empty()) valor.clear();
  };
  for (int fila = primeira; fila <= libro.lectura.paxdestino; ++fila) {
    for (std::string& columna : libro.paxinas[fila]) {
      columna = desescaparentidades(columna);
      limpar(columna);
    }
    for (std::string& texto : libro.textospax[fila]) limpar(texto);
  }
  // What a whole book loses to the table's 99 rows is told when it opens.
  if (estado.completa)
    libro.lectura.paxinasfora = paxinasnoarquivo - (libro.lectura.paxdestino - primeira + 1);
  if (libro.numpaxinas > kMaxPaxinas) libro.numpaxinas = kMaxPaxinas;
  if (libro.numpaxinas > 0) libro.paxactual = 1;
}

}  // namespace tovaru
