#include "bookfile/escritura.h"

#include <algorithm>

#include "bookfile/envoltorio.h"
#include "bookfile/escrita_config.h"
#include "bookfile/escrita_paxina.h"
#include "bookfile/linas.h"
#include "text/utf8.h"

namespace tovaru {

std::string textolibro(Libro& libro, const Escritura& escritura) {
  Linas linas;
  linas.engadir(0, R"(<?xml version="1.0" encoding="utf-8"?>)");
  linas.engadir(0, escritura.forma == FormaLibro::publicar ? R"(<qob version="5.6.2">)"
                                                           : R"(<qob version="5.6">)");
  linas.engadir(4, "<config>");
  escribirconfig(libro, escritura, linas);
  linas.engadir(4, "</config>");
  linas.engadir(4, "<libro>");
  int paxinas = std::clamp(libro.numpaxinas, 0, kMaxPaxinas);
  // A page without a type is left out, and the pages written are numbered
  // as the reader will count them.
  int id = 0;
  for (int i = 1; i <= paxinas; ++i)
    if (!libro.paxinas[i][col::tipo].empty())
      EscritaPaxina(libro.paxinas[i], libro.textospax[i], escritura, linas).escribir(++id);
  linas.engadir(4, "</libro>");
  linas.engadir(0, "</qob>");
  // Whatever a text holds, the file stays well-formed XML in UTF-8.
  const std::string texto = textoxml(linas.texto());
  if (escritura.forma == FormaLibro::publicar && libro.exporta.chkencoded)
    return en64(texto) + "\r\n";
  return texto;
}

std::string textopaxina(const Libro& libro, int i, const Escritura& escritura) {
  Linas linas;
  EscritaPaxina(libro.paxinas[i], libro.textospax[i], escritura, linas).escribir(i);
  return textoxml(linas.texto());
}

}  // namespace tovaru
