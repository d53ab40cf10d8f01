#include "publish/exportar_html5.h"

#include "book/catalogo.h"
#include "publish/configuracion_json.h"
#include "publish/datos_paxina.h"
#include "publish/fragmentos.h"
#include "publish/json.h"
#include "publish/plantilla.h"

namespace tovaru {

TextosHtml5 textoshtml5(Libro& libro, const Enderezos& enderezos) {
  TextosHtml5 t;
  t.confqob = configuracionjson(libro, enderezos);
  t.menu = menuhtml(libro.config);
  const int numpaxinas = std::min(libro.numpaxinas, kMaxPaxinas);
  for (int i = 1; i <= numpaxinas; ++i) {
    const paxina& modelo = libro.paxinas[i];
    if (modelo[col::tipo].empty()) continue;
    const int tipo = tipodecolumna(modelo[col::tipo]);
    const PaxinaExportada p(modelo, libro.textospax[i], enderezos);
    t.datos.push_back(datospaxina(i, tipo, p));
    // Data, not markup: whatever the author left open in a page text (a
    // comment, a text area, a style) can reach no further than the string.
    t.htmls.push_back(textojson(
        ValorJson{fragmentopaxina(tipo, p.columnas(), modelo, libro.textospax[i], enderezos)}));
  }
  t.tags = libro.config.txtag;
  t.titulo = libro.config.txttitulo;
  t.subtitulo = libro.config.txtsub;
  return t;
}

bool exportarhtml5(Libro& libro, const Cartafoles& cartafoles, const OpcionsHtml5& o,
                   VistaPublicar& vista, std::error_code& motivo) {
  const TextosHtml5 textos = textoshtml5(libro, o.enderezos);
  const DestinoPlantilla destino{o.paxina,   o.destino, o.cartafolplantilla,
                                 "html.tlm", o.scorm,   o.zip};
  return exportarplantilla(destino, textos, libro, cartafoles, vista, motivo);
}

}  // namespace tovaru
