/*
 * Reads a picture file's bytes once and refuses one cut short. It then decodes those bytes from
 * memory with QImageReader, shrunk when amosado asks.
 */
#include "platform/ler_imaxe.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "media/imaxe_cortada.h"
#include "text/linas_texto.h"

std::optional<std::string> lerBytesImaxe(const QString& arquivo, ErroImaxe& erro) {
  erro = {};
  std::optional<std::string> bytes =
      tovaru::lerarquivo(QFile::encodeName(arquivo).toStdString(), erro.motivo);
  // Only the cut-short verdict stops here; remateimaxe's other verdicts go on to the decoder.
  if (bytes && tovaru::remateimaxe(*bytes) == tovaru::Remate::cortada) {
    erro.danada = true;
    return std::nullopt;
  }
  return bytes;
}

QImage lerImaxe(const QString& arquivo, ErroImaxe& erro, const std::function<QSize(QSize)>& amosado,
                QSize* propio) {
  const std::optional<std::string> bytes = lerBytesImaxe(arquivo, erro);
  if (!bytes) return {};
  // fromRawData shares bytes without copying, so bytes must outlive the reader.
  QByteArray datos = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
  QBuffer entrada(&datos);
  // The kind of picture is read from the bytes, as the adjuster and the
  // browsers read it: a file's extension may name another.
  QImageReader lector(&entrada);
  QSize tamano;
  if (amosado) {
    tamano = lector.size();
    if (tamano.isEmpty()) {
      erro.libraria = lector.errorString();
      return {};
    }
    const QSize escala = amosado(tamano);
    // Only shrinks: for a 4000x3000 picture, amosado giving 800x5000 decodes it at 800x3000, and
    // the result is never below 1x1.
    if (escala.width() < tamano.width() || escala.height() < tamano.height())
      lector.setScaledSize(escala.boundedTo(tamano).expandedTo(QSize(1, 1)));
  }
  const QImage imaxe = lector.read();
  if (imaxe.isNull()) {
    erro.libraria = lector.errorString();
    return {};
  }
  if (propio) *propio = amosado ? tamano : imaxe.size();
  return imaxe;
}
