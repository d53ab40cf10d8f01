// The rich-text editor (window feditor1): a page text as formatted text in
// editorrtf, with a toolbar for styles, alignment, bullets, font, size and
// colour. The text is read with cargarhtml and written with Convert; apply
// loads the viewer with it and leaves the dialog open, closing without
// applying leaves the viewer as it was. The background swatches only change
// what the editor shows, never the text.
//
// A text too long to lay out in a moment (acoutarrico) shows its start,
// read-only, under a notice, with no tool but apply and close; applying
// leaves the viewer's text whole, as it was.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "platform/mensaxes.h"

class Dialogos;
class QComboBox;
class QLabel;
class QTextEdit;
class QToolButton;
class VisorHtml;

class EditorVisual : public QDialog {
  Q_OBJECT
 public:
  EditorVisual(Dialogos& dialogos, std::function<QString(int)> textos, Mensaxes mensaxes,
               QWidget* parent);

  // Hands the dialog the viewer to edit and shows its text (FormShow).
  void preparar(VisorHtml* controleditado);
  QTextEdit* editorrtf() const { return editorrtf_; }

  void SpeedButton5Click();  // apply
  void SpeedButton6Click();  // close
  void btnegClick();
  void btitalClick();
  void btsubliClick();
  void btpuntosClick();
  void alinear(Qt::Alignment alinamento);  // btesqueda, btcentro, btdereita
  void combofuentesSelect(const QString& nome);
  void cbtamanoSelect();
  void SpeedButton8Click();  // colour
  void SpeedButton1Click();  // undo
  // The toolbar shows the format at the caret.
  void refrescabarra();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void crearBarra();
  void crearCores();
  QToolButton* boton(const char* nome, const QString& texto, bool marcable);

  Dialogos& dialogos_;
  std::function<QString(int)> textos_;
  Mensaxes mensaxes_;
  QPointer<VisorHtml> controleditado_;
  bool acoutado_ = false;
  QLabel* aviso_ = nullptr;
  QTextEdit* editorrtf_ = nullptr;
  QWidget* Panel1_ = nullptr;
  QWidget* Panel2_ = nullptr;
  QComboBox* combofuentes_ = nullptr;
  QComboBox* cbtamano_ = nullptr;
  QToolButton* btneg_ = nullptr;
  QToolButton* btital_ = nullptr;
  QToolButton* btsubli_ = nullptr;
  QToolButton* btesqueda_ = nullptr;
  QToolButton* btcentro_ = nullptr;
  QToolButton* btdereita_ = nullptr;
  QToolButton* btpuntos_ = nullptr;
  QToolButton* SpeedButton5_ = nullptr;
  QToolButton* SpeedButton6_ = nullptr;
};
