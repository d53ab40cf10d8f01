// Opening a book (the Open button, a dropped file, the book named on the
// command line) and the import tab, which inserts pages of another book.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "bookfile/abrir_libro.h"
#include "bookfile/engadir.h"
#include "languages/idiomas.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"
#include "shell/xanela_principal.h"

namespace {
const QString kFiltroLibros = QStringLiteral("Libros QOB (*.qobe *.xml *.qob)");

int paxinaDoEdit(const QLineEdit* edit) {
  return tovaru::paxinaengadir(edit->text().toStdString());
}
}  // namespace

QString XanelaPrincipal::erroLectura(const QString& arquivo) const {
  const tovaru::Lectura& lectura = libro_.lectura;
  // A book that is not correct is told in the reader's fixed words.
  if (!lectura.motivoerro) return QString::fromStdString(lectura.erroarquivo);
  QStringList datos{QFileInfo(arquivo).fileName()};
  if (lectura.motivosistema)
    datos << QString::fromStdString(
        tovaru::motivodato(mensaxes_.idioma(), lectura.motivosistema, tovaru::Acceso::ler));
  return mensaxe(*lectura.motivoerro, datos);
}

void XanelaPrincipal::SpeedButton137Click() {
  if (libro_.paxactual != 0 && !dialogos_->siNon(texto(tovaru::texto::sborrartodas))) return;
  const QString arquivo = dialogos_->abrirArquivo(kFiltroLibros);
  if (!arquivo.isEmpty()) cargar(arquivo);
}

void XanelaPrincipal::abrirLibro(const QString& arquivo) {
  if (libro_.paxactual != 0 && !dialogos_->siNon(texto(tovaru::texto::sborrartodas))) return;
  cargar(arquivo);
}

bool XanelaPrincipal::cargar(const QString& arquivo) {
  tovaru::Lectura& lectura = libro_.lectura;
  lectura.cargacompleta = 1;
  lectura.paxdesde = 1;
  lectura.paxata = tovaru::kMaxPaxinas;
  // The reader replaces the book only when the whole file was read; a book
  // that cannot be read leaves the open one as it was.
  if (!tovaru::cargar(libro_, cartafoles_, arquivo.toStdString())) {
    dialogos_->aviso(erroLectura(arquivo));
    return false;
  }
  QDir::setCurrent(QString::fromStdString(cartafoles_.dirlibro));
  carga_->esquecerEditor();
  tovaru::VistaInicializar* v = vista();
  v->esquecerNomeGardar();
  cartafoles_.arquivolibro = QFileInfo(arquivo).absoluteFilePath().toStdString();
  v->baleirarVisores();
  v->quitarImaxesLibro();
  v->pintarMostrasCores();
  v->colorcape();
  v->baleirarNomesMedios();
  encherListaPaxinas();
  habilitarLibro();
  panelsonavega_->hide();
  amosarIdentif();
  emit ponrecursos();
  if (lectura.paxinasfora > 0)
    dialogos_->aviso(mensaxe(tovaru::Mensaxe::paxinasFora,
                             {QString::number(tovaru::kMaxPaxinas + lectura.paxinasfora),
                              QString::number(lectura.paxinasfora)}));
  return true;
}

void XanelaPrincipal::btinserirClick() {
  if (libro_.paxactual <= 0) return;
  titular_->setText(texto(tovaru::texto::simportar));
  panelsonavega_->hide();
  vercomunes(0);
  arquivoengadir_->clear();
  engadedesde_->clear();
  engadeata_->clear();
  btinserirxa_->setEnabled(false);
  tipaxinas_->seleccionar(kEngadir);
}

void XanelaPrincipal::SpeedButton200Click() {
  const QString arquivo = dialogos_->abrirArquivo(kFiltroLibros);
  if (!arquivo.isEmpty()) paraengadir(arquivo);
}

void XanelaPrincipal::paraengadir(const QString& arquivo) {
  if (arquivo.isEmpty()) return;
  arquivoengadir_->setText(arquivo);
  const std::optional<int> paxinas = tovaru::paraengadir(libro_, arquivo.toStdString());
  if (!paxinas) {
    dialogos_->aviso(erroLectura(arquivo));
    return;
  }
  engadedesde_->setText("1");
  engadeata_->setText(QString::number(*paxinas));
  btinserirxa_->setEnabled(true);
}

void XanelaPrincipal::btinserirxaClick() {
  const QString arquivo = arquivoengadir_->text();
  if (arquivo.isEmpty()) return;
  const int ata = paxinaDoEdit(engadeata_);
  const tovaru::ResultadoEngadir r =
      tovaru::engadir(libro_, arquivo.toStdString(), paxinaDoEdit(engadedesde_), ata);
  if (!r.ok) {
    dialogos_->aviso(erroLectura(arquivo));
    return;
  }
  if (r.ata != ata) engadeata_->setText(QString::number(r.ata));
  // What a full book had no room for is told, never dropped in silence.
  if (r.fora > 0 && r.engadidas == 0) avisoLibroCheo();
  if (r.fora > 0 && r.engadidas > 0)
    dialogos_->aviso(mensaxe(tovaru::Mensaxe::paxinasForaImportar, {QString::number(r.fora)}));
  // The rows moved under the last editor's controls.
  carga_->esquecerEditor();
  encherListaPaxinas();
  bpaxinasClick();
}
