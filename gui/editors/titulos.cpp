#include "editors/titulos.h"

#include "book/catalogo.h"

QString tituloTipo(int tipo, const std::function<QString(int)>& textos) {
  switch (tipo) {
    case 8:
      return textos(85);  // sfrase
    case 9:
      return textos(29);  // sligazons
    case 33:
      return textos(151) + " 2";  // soperacions
    case 35:
      return textos(171) + " " + textos(33);  // sordenar, simaxes
    case 36:
      return textos(175);  // scadros
    case 39:
      return textos(10) + "2";  // sparellas
    default:
      break;
  }
  const tovaru::TipoPaxina* t = tovaru::tipopaxina(tipo);
  return t ? textos(t->lenda) : QString();
}
