/*
 * Owns the two page-text dialogs, which are built once as children of the window and reopened
 * modally on whatever viewer is passed. It also wires viewers and memos so that dropping the
 * gallery's selected text file loads that file's lines. lerseleccion is the one reader for both
 * drop paths and reports a failed read itself.
 */
#include "dialogs/editores_texto.h"

#include <QPlainTextEdit>

#include "dialogs/editortexto.h"
#include "dialogs/editorv.h"
#include "editors/soltar.h"
#include "media/texto_arrastrado.h"
#include "platform/dialogos.h"
#include "platform/erros.h"
#include "platform/memo.h"
#include "platform/visor_html.h"

// The dialogs take mensaxes_, not the parameter: mensaxes_ is declared before them, so it is
// already filled, while the parameter has been moved from.
EditoresTexto::EditoresTexto(const tovaru::SeleccionRecurso& seleccion, Dialogos& dialogos,
                             std::function<QString(int)> textos, Mensaxes mensaxes, QWidget* xanela)
    : QObject(xanela),
      seleccion_(seleccion),
      dialogos_(dialogos),
      mensaxes_(std::move(mensaxes)),
      feditor1_(new EditorVisual(dialogos, textos, mensaxes_, xanela)),
      feditortexto_(new EditorTexto(textos, mensaxes_, xanela)) {}

void EditoresTexto::abrireditorvisual(VisorHtml* visor) {
  feditor1_->preparar(visor);
  feditor1_->exec();
}

void EditoresTexto::abrireditortexto(VisorHtml* visor) {
  feditortexto_->preparar(visor);
  feditortexto_->exec();
}

std::optional<std::vector<std::string>> EditoresTexto::lerseleccion() {
  // With no text file selected the result is empty and no message is shown.
  if (!tovaru::sobretexto(seleccion_)) return std::nullopt;
  std::error_code motivo;
  auto linas = tovaru::lerlinas(seleccion_.recursosel, motivo);
  if (!linas)
    dialogos_.aviso(falloArquivo({}, QString::fromStdString(seleccion_.recursosel),
                                 mensaxes_.motivo(motivo, tovaru::Acceso::ler)));
  return linas;
}

void EditoresTexto::arrastrahtml(VisorHtml* visor) {
  if (const auto linas = lerseleccion())
    visor->cargar(QString::fromStdString(tovaru::htmldelinas(*linas)));
}

void EditoresTexto::soltarmemo(QPlainTextEdit* memo) {
  const auto linas = lerseleccion();
  if (!linas) return;
  QStringList texto;
  for (const std::string& lina : *linas) texto << QString::fromStdString(lina);
  // A Memo gets CR LF line ends through cargar, which also takes the messages; a plain edit gets
  // '\n' line ends.
  if (auto* propio = qobject_cast<Memo*>(memo))
    propio->cargar(texto.join("\r\n"), mensaxes_);
  else
    memo->setPlainText(texto.join('\n'));
}

void EditoresTexto::ponervisor(VisorHtml* visor) {
  // The click and the drop both run under protexer; the drag test only asks sobretexto.
  connect(visor, &VisorHtml::premido, this,
          [this, visor] { protexer(&dialogos_, [&] { abrireditorvisual(visor); }); });
  aceptarSoltar(
      visor->viewport(), [this] { return tovaru::sobretexto(seleccion_); },
      [this, visor] { protexer(&dialogos_, [&] { arrastrahtml(visor); }); });
}

void EditoresTexto::ponermemo(QPlainTextEdit* memo) {
  aceptarSoltarDaGaleria(
      memo->viewport(), [this] { return tovaru::sobretexto(seleccion_); },
      [this, memo] { protexer(&dialogos_, [&] { soltarmemo(memo); }); });
}
