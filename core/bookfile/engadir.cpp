#include "bookfile/engadir.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "bookfile/abrir_libro.h"
#include "bookfile/documento_libro.h"
#include "bookfile/lectura_libro.h"
#include "text/numeros.h"

namespace tovaru {

namespace {

const TXMLNode* primeirolibro(const TXMLNode& raiz) {
  for (int i = 0; i < raiz.ChildCount(); ++i) {
    const TXMLNode& fillo = *raiz.Child(i);
    if (fillo.NodeType() == TXMLNodeType::Element && fillo.Name() == "libro") return &fillo;
  }
  return nullptr;
}

// Row desde of orixe, with its six texts, becomes row ata of destino.
void moverpaxina(Libro& orixe, int desde, Libro& destino, int ata) {
  destino.paxinas[ata] = std::move(orixe.paxinas[desde]);
  destino.textospax[ata] = std::move(orixe.textospax[desde]);
}

}  // namespace

int paxinaengadir(std::string_view texto) {
  return enteiroEntre(texto, INT_MIN, INT_MAX).value_or(1);
}

std::optional<int> paraengadir(Libro& libro, const std::string& arquivo) {
  if (arquivo.empty()) return std::nullopt;
  try {
    TXMLDoc doc;
    lerdocumentolibro(arquivo, doc);
    const TXMLNode* paxinas = primeirolibro(raizlibro(doc));
    if (!paxinas) throw ErroLibro("no libro element");
    return contarpaxinas(*paxinas);
  } catch (const std::exception& e) {
    anotarerro(libro.lectura, arquivo, e);
    return std::nullopt;
  }
}

ResultadoEngadir engadir(Libro& libro, const std::string& arquivo, int desde, int ata) {
  ResultadoEngadir resultado{.ok = true, .ata = ata};
  if (arquivo.empty()) return resultado;
  // The range edits take any whole number; no book holds pages outside
  // 1..99, and the count below must not overflow.
  desde = std::clamp(desde, 1, kMaxPaxinas + 1);
  ata = std::clamp(ata, 0, kMaxPaxinas);
  resultado.ata = ata;
  const int pedidas = ata - desde + 1;
  if (pedidas < 1) return resultado;
  const int sitio = std::max(0, kMaxPaxinas - libro.numpaxinas);
  if (pedidas > sitio) resultado.ata = desde + sitio - 1;

  auto lidas = std::make_unique<Libro>();
  try {
    TXMLDoc doc;
    lerdocumentolibro(arquivo, doc);
    const TXMLNode& raiz = raizlibro(doc);
    lidas->lectura.cargacompleta = 0;
    lidas->lectura.paxdesde = desde;
    // The whole range is read, also into a full book, to count what does
    // not fit.
    lidas->lectura.paxata = ata;
    lidas->lectura.paxdestino = 0;
    const std::string cartafol = cartafoldearquivo(arquivo);
    EstadoLectura estado{.libro = *lidas,
                         .completa = false,
                         .dirlibro = cartafol,
                         .dirlectura = cartafol,
                         .dirrecursoslectura = cartafol};
    LoadItem(raiz, estado);
  } catch (const std::exception& e) {
    anotarerro(libro.lectura, arquivo, e);
    return {.ok = false, .ata = resultado.ata};
  }

  // A file may hold several page lists, each read over the range: only the
  // pages asked for count, and only those that fit are inserted.
  const int atopadas = std::min(lidas->lectura.paxdestino, pedidas);
  const int lidasn = std::min(atopadas, sitio);
  resultado.fora = atopadas - lidasn;
  if (lidasn == 0) return resultado;
  const int despois = std::clamp(libro.paxactual, 0, libro.numpaxinas);
  for (int fila = libro.numpaxinas; fila > despois; --fila)
    moverpaxina(libro, fila, libro, fila + lidasn);
  for (int i = 1; i <= lidasn; ++i) moverpaxina(*lidas, i, libro, despois + i);
  libro.numpaxinas += lidasn;
  libro.lectura.paxdestino = despois + lidasn;
  libro.paxactual = 1;
  resultado.engadidas = lidasn;
  return resultado;
}

}  // namespace tovaru
