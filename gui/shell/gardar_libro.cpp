// The Save commands: Save with the file dialog (tool bar, F4) and the quick
// save of the navigation bar, which asks only when no name was chosen yet.
// Both first tell the teacher what the file would leave out, and a book
// saved all the same is then what its file holds.
#include <QFileInfo>

#include "bookfile/adxuntos_gardados.h"
#include "bookfile/exceso.h"
#include "bookfile/gardar.h"
#include "bookfile/perdas.h"
#include "languages/idiomas.h"
#include "languages/textos_idioma.h"
#include "platform/pestanas.h"
#include "publish/pestana_exporta.h"
#include "shell/medios.h"
#include "shell/xanela_principal.h"

namespace {
const QString kFiltroGardar = QStringLiteral("QOB (*.qobe *.qob *.xml);;*.* (*)");

QString conExtension(const QString& nome) {
  return QFileInfo(nome).suffix().isEmpty() ? nome + ".qobe" : nome;
}
}  // namespace

std::optional<tovaru::PerdasLibro> XanelaPrincipal::perdasAceptadas(int pestana) {
  tovaru::PerdasLibro perdas = tovaru::perdaslibro(libro_, tovaru::FormaLibro::gardar);
  if (!perdas.perdas.empty() &&
      !dialogos_->siNon(QString::fromStdString(tovaru::preguntaperdas(
          idiomas_->indiceidioma(), tovaru::Mensaxe::perdasGardar, perdas.perdas)))) {
    irAPaxina(perdas.perdas.front().paxina);
    return std::nullopt;
  }
  QStringList adxuntos;
  for (const std::string& adxunto :
       tovaru::adxuntosperdidos(libro_.config, tovaru::FormaLibro::gardar))
    adxuntos << QString::fromStdString(adxunto);
  if (!adxuntos.isEmpty() &&
      !dialogos_->siNon(mensaxe(tovaru::Mensaxe::adxuntosGardar, {adxuntos.join('\n')}))) {
    tipaxinas_->seleccionar(pestana);
    return std::nullopt;
  }
  return perdas;
}

void XanelaPrincipal::gardarCon(const QString& arquivo, const tovaru::PerdasLibro& perdas) {
  // Once the file is written the book is what it holds, as it will open.
  if (!gardalocal(arquivo)) return;
  tovaru::tomarpaxinas(libro_, perdas);
  const size_t adxuntos = libro_.config.adxuntos.size();
  tovaru::tomaradxuntos(libro_.config);
  if (libro_.config.adxuntos.size() != adxuntos) medios().exporta().mostrar();
}

bool XanelaPrincipal::gardalocal(const QString& arquivo) {
  std::error_code motivo;
  std::optional<tovaru::Exceso> exceso;
  if (tovaru::gardalocal(libro_, arquivo.toStdString(), motivo, &exceso)) {
    cartafoles_.arquivolibro = QFileInfo(arquivo).absoluteFilePath().toStdString();
    return true;
  }
  // A book the reader could not open again is not written: the file is as
  // it was, and the author learns what to cut.
  if (exceso) {
    dialogos_->aviso(
        QString::fromStdString(tovaru::mensaxeexceso(idiomas_->indiceidioma(), *exceso)));
    return false;
  }
  // The writer replaces the file only once the new one is complete, so the
  // book on disk is still the last good one.
  if (tovaru::sololectura(arquivo.toStdString())) {
    dialogos_->aviso(mensaxe(tovaru::Mensaxe::soloLectura, {caminoCompleto(arquivo)}));
    return false;
  }
  // The caption's words, then which file and why.
  dialogos_->aviso(falloArquivo(texto(tovaru::texto::serrolibro), arquivo,
                                mensaxes_.motivo(motivo, tovaru::Acceso::escribir)));
  return false;
}

QString XanelaPrincipal::nomeParaGardar() {
  const QString elixido = dialogos_->gardarArquivo(kFiltroGardar, nomegardar_);
  if (elixido.isEmpty()) return {};
  const QString nome = conExtension(elixido);
  // One slip in the dialog must not destroy another book.
  const QFileInfo arquivo(nome);
  const QString libro = QString::fromStdString(cartafoles_.arquivolibro);
  const bool propio =
      !libro.isEmpty() && arquivo.canonicalFilePath() == QFileInfo(libro).canonicalFilePath();
  if (arquivo.exists() && !propio &&
      !dialogos_->siNon(mensaxe(tovaru::Mensaxe::substituirArquivo, {arquivo.fileName()})))
    return {};
  return nome;
}

void XanelaPrincipal::bgardars() {
  const int pestana = tipaxinas_->seleccionada();
  tipaxinas_->seleccionar(kPasar);
  const std::optional<tovaru::PerdasLibro> perdas = perdasAceptadas(pestana);
  if (!perdas) return;
  const QString nome = nomeParaGardar();
  if (!nome.isEmpty()) {
    carga_->pasar(libro_.tipoactual);
    nomegardar_ = nome;
    gardarCon(nomegardar_, *perdas);
  }
  tipaxinas_->seleccionar(pestana);
}

void XanelaPrincipal::SpeedButton13Click() {
  const int pestana = tipaxinas_->seleccionada();
  tipaxinas_->seleccionar(kPasar);
  carga_->pasar(libro_.tipoactual);
  const std::optional<tovaru::PerdasLibro> perdas = perdasAceptadas(pestana);
  if (!perdas) return;
  if (QFileInfo(nomegardar_).suffix().isEmpty()) {
    const QString nome = nomeParaGardar();
    if (!nome.isEmpty()) nomegardar_ = nome;
  }
  if (!QFileInfo(nomegardar_).suffix().isEmpty()) gardarCon(nomegardar_, *perdas);
  tipaxinas_->seleccionar(pestana);
}
