// The HTML source editor (window feditortexto): a page text's HTML as plain
// lines in the memo editortexto, each "<br>" a line break. Apply writes
// the lines back as HTML into the viewer and leaves the dialog open; closing
// without applying leaves the viewer as it was. Lines too long for the memo
// show their start, read-only, under a notice, as in any memo; applying
// them leaves the viewer's text whole, as it was.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "platform/mensaxes.h"

class Memo;
class QToolButton;
class VisorHtml;

class EditorTexto : public QDialog {
  Q_OBJECT
 public:
  EditorTexto(std::function<QString(int)> textos, Mensaxes mensaxes, QWidget* parent);

  // Hands the dialog the viewer to edit and shows its text (FormShow).
  void preparar(VisorHtml* controleditado);
  // The text last shown or applied.
  const QString& textoeditado() const { return textoeditado_; }

  void SpeedButton5Click();  // apply
  void SpeedButton6Click();  // close

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  std::function<QString(int)> textos_;
  Mensaxes mensaxes_;
  QString textoeditado_;
  QPointer<VisorHtml> controleditado_;
  Memo* editortexto_ = nullptr;
  QToolButton* SpeedButton5_ = nullptr;
};
