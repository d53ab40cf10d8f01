#include "publish/exportar_html5.h"

#include "book/catalogo.h"
#include "bookfile/perdas.h"
#include "publish/configuracion_json.h"
#include "publish/datos_paxina.h"
#include "publish/fragmentos.h"
#include "publish/plantilla.h"

namespace tovaru {

TextosHtml5 textoshtml5(Libro& libro, const Enderezos& enderezos, const PerdasLibro* publicado) {
  TextosHtml5 t;
  t.confqob = configuracionjson(libro, enderezos);
  t.menu = menuhtml(libro.config);
  // A page gives the player what the published book file holds of it, so
  // that a preview shows what a publication will.
  const PerdasLibro propio = publicado ? PerdasLibro{} : perdaslibro(libro, FormaLibro::publicar);
  const auto& cambiadas = (publicado ? *publicado : propio).paxinas;
  const int numpaxinas = std::min(libro.numpaxinas, kMaxPaxinas);
  for (int i = 1; i <= numpaxinas; ++i) {
    if (libro.paxinas[i][col::tipo].empty()) continue;
    const auto gardada = cambiadas.find(i);
    const bool perde = gardada != cambiadas.end();
    const paxina& modelo = perde ? gardada->second.fila : libro.paxinas[i];
    const TextosPaxina& textos = perde ? gardada->second.textos : libro.textospax[i];
    const int tipo = tipodecolumna(modelo[col::tipo]);
    const PaxinaExportada p(modelo, textos, enderezos);
    t.datos.push_back(datospaxina(i, tipo, p));
    // Data, not markup: whatever the author left open in a page text (a
    // comment, a text area, a style) can reach no further than its own string.
    t.htmls.push_back(htmljson(fragmentopaxina(tipo, p.columnas(), modelo, textos, enderezos)));
  }
  t.tags = libro.config.txtag;
  t.titulo = libro.config.txttitulo;
  t.subtitulo = libro.config.txtsub;
  return t;
}

bool exportarhtml5(Libro& libro, const Cartafoles& cartafoles, const OpcionsHtml5& o,
                   VistaPublicar& vista, std::error_code& motivo) {
  const TextosHtml5 textos = textoshtml5(libro, o.enderezos, o.publicado);
  const DestinoPlantilla destino{o.paxina,   o.destino, o.cartafolplantilla,
                                 "html.tlm", o.scorm,   o.zip};
  return exportarplantilla(destino, textos, libro, cartafoles, vista, motivo);
}

}  // namespace tovaru
