/*
 * Resets a book to an empty one in a fixed order, mixing changes to Config, Exporta and the page
 * table with calls to the window hooks at the steps that touch the screen. When there is no
 * window, a local default VistaInicializar, whose methods do nothing, takes its place. inizrtf
 * empties the page texts separately, and cargar calls both.
 */
#include "book/novo_libro.h"

namespace tovaru {

void inicializar(Libro& libro, const Cartafoles& cartafoles, VistaInicializar* vista) {
  VistaInicializar sen_xanela;
  VistaInicializar& v = vista ? *vista : sen_xanela;
  Config& c = libro.config;
  Exporta& e = libro.exporta;

  libro.numpaxinas = 0;
  libro.paxactual = 0;
  // Only a whole-book load forgets paxdestino and the save name; a page import keeps the row it
  // reads into.
  if (libro.lectura.cargacompleta == 1) {
    libro.lectura.paxdestino = 0;
    v.esquecerNomeGardar();
  }
  v.baleirarListaPaxinas();
  c.chhorizontal = false;
  c.chdereita = false;
  v.baleirarVisores();
  e.nalmacen.clear();
  e.donde.clear();
  e.nlibro.clear();
  e.txtempa.clear();
  e.txthtml.clear();
  e.edlomes.clear();
  c.corbanda = "ffffff";
  c.cornavega = "ffffff";
  c.cortexto = "000000";
  c.corfondo = "ffffff";
  c.cormensaxes = "000000";
  c.chbanda = false;
  c.chbarra = false;
  c.chkben = true;
  c.chkmal = true;
  c.desordenpax = false;
  c.aspectosup.clear();
  c.aspectoinf.clear();
  c.txtenlacefinal.clear();
  c.txttitulo.clear();
  libro.txtlibro.clear();
  c.txtsub.clear();
  c.txtautor.clear();
  v.baleirarNomesMedios();
  c.tipolibro.clear();
  c.sonben.clear();
  c.sonmal.clear();
  c.sonido.clear();
  c.sonvol = "100";
  c.chkrepiteson = false;
  c.imaxefondo.clear();
  c.imbarra.clear();
  c.logo.clear();
  c.trpf = "100";
  c.fondox = "0";
  c.fondoy = "0";
  c.txtaxuda.clear();  // only the edit: config.axuda itself stays
  c.txtben.clear();
  c.txtmal.clear();
  // The resource folder comes from the caller's folders; in cargar that is the new book's own
  // folder.
  c.txtdirrec = cartafoles.dirrecursos;
  c.binfor = false;
  c.bson = false;
  c.bmaxi = false;
  v.quitarImaxesLibro();
  e.sihtml = true;
  e.empa = false;
  e.chkencoded = false;
  e.dirax.clear();
  // Column 0 stays: with numpaxinas 0 no row is a page anyway.
  for (int fila = 1; fila <= kFilaReserva; ++fila)
    for (int columna = 1; columna < kColumnas; ++columna) libro.paxinas[fila][columna].clear();
  // The swatches are painted only after the colours above are back at their defaults, so they show
  // those defaults.
  v.pintarMostrasCores();
  v.colorcape();
  for (int i = 0; i < kLigasMenu; ++i) {
    c.txmenu[i].clear();
    c.txliga[i].clear();
  }
  c.txcaracter.clear();
  c.txtag.clear();
}

void inizrtf(Libro& libro) {
  // Like the table reset, this covers rows 1..100 only; rows 101..105 and index 0 are left as they
  // are.
  for (int fila = 1; fila <= kFilaReserva; ++fila)
    for (int texto = 1; texto <= kTextos; ++texto) libro.textospax[fila][texto].clear();
}

}  // namespace tovaru
