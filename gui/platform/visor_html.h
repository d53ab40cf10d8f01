// An HTML viewer that gives back exactly the text it was last given: the
// page text is stored from here, so it must never be Qt's rewritten HTML.
// It shows font sizes in points, as the page texts write them, and only as
// much of a text as Qt reads in a moment (acoutarhtml); a text with a word
// too heavy to wrap at words in a moment (palabralongahtml) wraps
// anywhere, as the rich-text editor wraps it. The pictures and
// style sheets a text names are read only from regular files: a fifo would
// hold the window for ever.
#pragma once

#include <QTextBrowser>

class VisorHtml : public QTextBrowser {
  Q_OBJECT
 public:
  explicit VisorHtml(QWidget* parent = nullptr);
  void cargar(const QString& texto);
  const QString& texto() const { return texto_; }

 signals:
  // A click on the viewer: the author asks to edit its text.
  void premido();

 protected:
  void mouseReleaseEvent(QMouseEvent* evento) override;
  QVariant loadResource(int tipo, const QUrl& nome) override;

 private:
  QString texto_;
};
