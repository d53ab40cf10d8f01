/*
 * Implements the HTML source dialog: preparar takes the viewer's text, turns it into memo lines
 * with memodehtml and loads the memo. Apply turns the memo back into HTML with cambiarcaracteres
 * and loads it into the viewer. The viewer is held through a QPointer, so a viewer destroyed while
 * the dialog is open is skipped on apply.
 */
#include "dialogs/editortexto.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "languages/textos_idioma.h"
#include "platform/memo.h"
#include "platform/visor_html.h"
#include "richtext/memo_html.h"
#include "text/codigos_html.h"

EditorTexto::EditorTexto(std::function<QString(int)> textos, Mensaxes mensaxes, QWidget* parent)
    : QDialog(parent, Qt::Tool), textos_(std::move(textos)), mensaxes_(std::move(mensaxes)) {
  setObjectName("feditortexto");
  setWindowTitle("Tovaru");
  resize(463, 480);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  auto* barra = new QHBoxLayout(Panel1);
  barra->setContentsMargins(6, 2, 6, 2);
  auto* Label1 = new QLabel("<HTML>", Panel1);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  barra->addWidget(Label1);
  barra->addStretch(1);
  SpeedButton5_ = new QToolButton(Panel1);
  SpeedButton5_->setObjectName("SpeedButton5");
  SpeedButton5_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  SpeedButton5_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  barra->addWidget(SpeedButton5_);
  auto* SpeedButton6 = new QToolButton(Panel1);
  SpeedButton6->setObjectName("SpeedButton6");
  SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  barra->addWidget(SpeedButton6);
  l->addWidget(Panel1);
  editortexto_ = new Memo(this);
  editortexto_->setObjectName("editortexto");
  editortexto_->setFont(QFont("Verdana", 10));
  editortexto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  l->addWidget(editortexto_, 1);
  connect(SpeedButton5_, &QToolButton::clicked, this, &EditorTexto::SpeedButton5Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &EditorTexto::SpeedButton6Click);
}

void EditorTexto::showEvent(QShowEvent* evento) {
  // Set on every show, so the button follows the current language.
  SpeedButton5_->setText(textos_(tovaru::texto::saplicar));
  QDialog::showEvent(evento);
}

void EditorTexto::preparar(VisorHtml* controleditado) {
  controleditado_ = controleditado;
  // Without a viewer the memo starts empty.
  textoeditado_ = controleditado ? controleditado->texto() : QString();
  editortexto_->cargar(QString::fromStdString(tovaru::memodehtml(textoeditado_.toStdString())),
                       mensaxes_);
  editortexto_->setFocus();
}

void EditorTexto::SpeedButton5Click() {
  // A memo holding a cut-down long text is read-only; applying it would lose text, so the viewer
  // is left as it is.
  if (editortexto_->acoutado()) return;
  // The raw text keeps no-break spaces, which the plain text turns into blanks.
  QString memo = editortexto_->document()->toRawText();
  // QTextDocument's raw text puts U+2029 between paragraphs and U+2028 at soft breaks; both become
  // '\n' before the conversion.
  memo.replace(QChar::ParagraphSeparator, '\n');
  memo.replace(QChar::LineSeparator, '\n');
  textoeditado_ = QString::fromStdString(tovaru::cambiarcaracteres(memo.toStdString()));
  if (controleditado_) controleditado_->cargar(textoeditado_);
}

void EditorTexto::SpeedButton6Click() {
  close();
}
