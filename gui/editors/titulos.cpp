/*
 * Gives the title shown for a page type. Six types get a title built here from numbered texts,
 * some with a suffix. Every other type takes its catalogue entry's text, or an empty string when
 * the catalogue has no entry.
 */
#include "editors/titulos.h"

#include "book/catalogo.h"

QString tituloTipo(int tipo, const std::function<QString(int)>& textos) {
  using tovaru::Tipo;
  switch (static_cast<Tipo>(tipo)) {
    case Tipo::frases:
      return textos(85);  // sfrase
    case Tipo::liga:
      return textos(29);  // sligazons
    case Tipo::opera_alea:
      return textos(151) + " 2";  // soperacions
    case Tipo::ordea_imx:
      return textos(171) + " " + textos(33);  // sordenar, simaxes
    case Tipo::cadros:
      return textos(175);  // scadros
    case Tipo::parellas2:
      return textos(10) + "2";  // sparellas
    default:
      break;
  }
  const tovaru::TipoPaxina* t = tovaru::tipopaxina(tipo);
  return t ? textos(t->lenda) : QString();
}
