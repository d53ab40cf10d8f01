/*
 * Moves one page between the book row paxinas[paxactual] and the shared controls. The
 * type-specific part goes to the branch each type registers with ponerRama. entrapaxina fills the
 * controls and, in editor mode, records which page and type they now hold. pasar writes them back
 * only while that record still matches the open page, so a store needs an earlier load of the same
 * page and type. The nonpasar and atras flags are kept inverted relative to their check boxes.
 */
#include "editors/carga_paxina.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "book/catalogo.h"
#include "editors/ranuras.h"
#include "editors/titulos.h"
#include "platform/edit_etiquetada.h"
#include "platform/poner_texto.h"

using tovaru::col::atras;
using tovaru::col::nonpasar;

namespace {
QString texto(const std::string& s) {
  return QString::fromStdString(s);
}
std::string texto(const QLineEdit* e) {
  return e->text().toStdString();
}
}  // namespace

CargaPaxina::CargaPaxina(tovaru::Libro& libro, CamposComuns campos,
                         std::function<void(int)> vercomunes, std::function<QString(int)> textos)
    : libro_(libro), c_(campos), vercomunes_(std::move(vercomunes)), textos_(std::move(textos)) {}

// Only types that tipopaxina accepts are stored, so a rejected tipo is dropped without a word and
// never indexes ramas_.
void CargaPaxina::ponerRama(int tipo, RamaTipo rama) {
  if (tovaru::tipopaxina(tipo)) ramas_[static_cast<size_t>(tipo)] = std::move(rama);
}

// A new loader, or one after esquecerEditor, holds cargada_ {0,0}, which never matches a nonzero
// tipoactual, so this stays false until entrapaxina records a load.
bool CargaPaxina::editorTenPaxinaActual() const {
  return libro_.tipoactual != 0 && cargada_.tipo == libro_.tipoactual &&
         cargada_.paxina == libro_.paxactual && libro_.paxactual >= 1 &&
         libro_.paxactual <= tovaru::kMaxPaxinas;
}

void CargaPaxina::entrapaxina(int modo, int tipo) {
  tovaru::paxina& p = fila();
  if (modo == kModoEditor) {
    vercomunes_(1);
    c_.grson->show();
    if (c_.panelsonavega->isHidden()) c_.panelsonavega->show();
    ponerTexto(c_.txtcabe, texto(p[tovaru::col::cabeceira]));
    ponerTexto(c_.txtpe, texto(p[tovaru::col::pe]));
    ponerTexto(c_.proppaxltxt, texto(p[tovaru::col::mais]));
    ponerTexto(c_.proppaxld, texto(p[tovaru::col::maisir]));
    ponerTexto(c_.benpax, texto(p[tovaru::col::crt]));
    ponerTexto(c_.malpax, texto(p[tovaru::col::icrt]));
    ponerTexto(c_.txtson, nomeArquivo(p[tovaru::col::son]));
    c_.autoson->setChecked(p[tovaru::col::sonauto] == "1");
    c_.plson->setEnabled(!c_.txtson->text().isEmpty());
  } else if (modo == kModoConfig) {
    vercomunes_(0);
    c_.grson->hide();
    c_.txtson->clear();
  }
  // An empty column counts as "not 1", so both boxes show checked on a row that never stored these
  // flags.
  c_.chpasa->setChecked(p[nonpasar] != "1");
  c_.chpasam->setChecked(p[atras] != "1");
  if (tipo != 0) {
    p[tovaru::col::tipo] = std::to_string(tipo);
    // The page combo is zero-based: page 3 selects index 2.
    c_.numpaxinap->setCurrentIndex(libro_.paxactual - 1);
  }
  c_.titular->clear();
  // Tipo 0 is the book settings tab. It writes only the title and records no load, so pasar stays
  // blocked.
  if (tipo == 0) {
    c_.titular->setText(textos_(4));  // spropiedades
    return;
  }
  if (!tovaru::tipopaxina(tipo)) return;
  // Only editor mode records the load. A config-mode entry never makes pasar write over a page.
  if (modo == kModoEditor) cargada_ = {libro_.paxactual, tipo};
  c_.titular->setText(tituloTipo(tipo, textos_));
  if (ramas_[static_cast<size_t>(tipo)].cargar) ramas_[static_cast<size_t>(tipo)].cargar();
}

void CargaPaxina::pasar(int tipo) {
  if (libro_.tipoactual == 0 || !editorTenPaxinaActual() || !tovaru::tipopaxina(tipo)) return;
  tovaru::paxina& p = fila();
  p[tovaru::col::tipo] = std::to_string(tipo);
  // These are the inverse of the load in entrapaxina: a checked box stores "0".
  p[nonpasar] = c_.chpasa->isChecked() ? "0" : "1";
  p[atras] = c_.chpasam->isChecked() ? "0" : "1";
  p[tovaru::col::cabeceira] = texto(c_.txtcabe);
  p[tovaru::col::pe] = texto(c_.txtpe);
  p[tovaru::col::mais] = texto(c_.proppaxltxt);
  p[tovaru::col::maisir] = texto(c_.proppaxld);
  p[tovaru::col::crt] = texto(c_.benpax);
  p[tovaru::col::icrt] = texto(c_.malpax);
  // The word search keeps what its own sound handlers wrote.
  if (tipo != tovaru::numero(tovaru::Tipo::sopa)) p[tovaru::col::sonauto] = c_.autoson->isChecked() ? "1" : "0";
  // The type's branch stores last, after every common column is already in the row.
  if (ramas_[static_cast<size_t>(tipo)].gardar) ramas_[static_cast<size_t>(tipo)].gardar();
}
