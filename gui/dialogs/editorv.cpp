/*
 * Implements the rich-text page editor: a toolbar (undo, bold, italic, underline, alignment,
 * bullets, font, size, colour, apply, close), a strip of background swatches, a notice line and an
 * EditorRico. preparar reads the viewer's HTML through ponercodigos and cargarhtml into a
 * DocumentoRico, checks it with acoutarrico and writes it into the QTextDocument. Apply reads the
 * document back through lerdocumento, Convert and cambiarcodigos into the viewer. refrescabarra
 * copies the format under the cursor into the toolbar after each cursor move and each toolbar
 * action. preparar is to run before each exec.
 */
#include "dialogs/editorv.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

#include "languages/mensaxes.h"
#include "languages/textos_idioma.h"
#include "platform/axuste_palabras.h"
#include "platform/dialogos.h"
#include "platform/editor_rico.h"
#include "platform/erros.h"
#include "platform/memo.h"
#include "platform/texto_rico_qt.h"
#include "platform/visor_html.h"
#include "richtext/acoutar_texto.h"
#include "richtext/cargarhtml.h"
#include "richtext/convert.h"
#include "text/codigos_html.h"

namespace {

// The default font for the widget, its document and every DocumentoRico loaded, so empty text and
// runs without a font show in it.
const tovaru::Fonte kFonteEditor{"Arial", 12};

// Four lines of text as the alignment or the bullets set them.
QIcon iconaLinas(Qt::Alignment alinamento, bool puntos = false) {
  // Lines sit at y 3, 7, 11 and 15 with lengths 14, 9, 14, 9. Centred, a 9-long line starts at 9 −
  // 4 = 5; right-aligned it starts at 16 − 9 = 7. With bullets each line is a dot at x 3 and a
  // 10-long line from x 6.
  QPixmap imaxe(18, 18);
  imaxe.fill(Qt::transparent);
  QPainter p(&imaxe);
  p.setPen(QPen(Qt::black, 2));
  const int largos[] = {14, 9, 14, 9};
  for (int i = 0; i < 4; ++i) {
    const int y = 3 + i * 4;
    int largo = puntos ? 10 : largos[i];
    int x = 2;
    if (puntos) {
      p.drawPoint(3, y);
      x = 6;
    } else if (alinamento == Qt::AlignHCenter) {
      x = 9 - largo / 2;
    } else if (alinamento == Qt::AlignRight) {
      x = 16 - largo;
    }
    p.drawLine(x, y, x + largo, y);
  }
  return QIcon(imaxe);
}

}  // namespace

EditorVisual::EditorVisual(Dialogos& dialogos, std::function<QString(int)> textos,
                           Mensaxes mensaxes, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      dialogos_(dialogos),
      textos_(std::move(textos)),
      mensaxes_(std::move(mensaxes)) {
  setObjectName("feditor1");
  setWindowTitle("Tovaru");
  setMinimumSize(625, 490);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  crearBarra();
  l->addWidget(Panel1_);
  crearCores();
  l->addWidget(Panel2_);
  auto* paneleditor = new QWidget(this);
  paneleditor->setObjectName("paneleditor");
  auto* e = new QVBoxLayout(paneleditor);
  e->setContentsMargins(0, 0, 0, 0);
  e->setSpacing(0);
  aviso_ = avisoTextoLongo(QStringLiteral("avisoEditor"), paneleditor);
  e->addWidget(aviso_);
  auto* rico = new EditorRico(paneleditor);
  // The editor's two paste refusals are each told to the author with their own message.
  connect(rico, &EditorRico::longoDeMais, this,
          [this] { dialogos_.aviso(mensaxes_(tovaru::Mensaxe::pegadoLongo)); });
  connect(rico, &EditorRico::complexoDeMais, this,
          [this] { dialogos_.aviso(mensaxes_(tovaru::Mensaxe::pegadoComplexo)); });
  editorrtf_ = rico;
  editorrtf_->setObjectName("editorrtf");
  editorrtf_->setLineWrapMode(QTextEdit::WidgetWidth);
  editorrtf_->setAutoFillBackground(true);
  // A white page with black text whatever the desktop theme; the swatches change only this Base
  // colour.
  QPalette branco = editorrtf_->palette();
  branco.setColor(QPalette::Base, Qt::white);
  branco.setColor(QPalette::Text, Qt::black);
  editorrtf_->setPalette(branco);
  const QFont fonte(QString::fromStdString(kFonteEditor.nome), kFonteEditor.tamano);
  editorrtf_->setFont(fonte);
  // Set on the document too, so text without a font of its own shows in this one.
  editorrtf_->document()->setDefaultFont(fonte);
  e->addWidget(editorrtf_);
  l->addWidget(paneleditor, 1);

  auto* menuparartf = new QMenu(editorrtf_);
  menuparartf->setObjectName("menuparartf");
  QAction* itemCopy = menuparartf->addAction("Copiar ctrl+c");
  itemCopy->setObjectName("itemCopy");
  QAction* itemPaste = menuparartf->addAction("Pegar ctrl+v");
  itemPaste->setObjectName("itemPaste");
  connect(itemCopy, &QAction::triggered, editorrtf_, &QTextEdit::copy);
  connect(itemPaste, &QAction::triggered, editorrtf_, &QTextEdit::paste);
  editorrtf_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editorrtf_, &QWidget::customContextMenuRequested, this,
          [this, menuparartf](const QPoint& p) {
            // For a scroll area the requested position is in viewport coordinates, so it is mapped
            // through the viewport.
            menuparartf->popup(editorrtf_->viewport()->mapToGlobal(p));
          });
  // Every cursor move refreshes the toolbar to the format under the cursor.
  connect(editorrtf_, &QTextEdit::cursorPositionChanged, this, &EditorVisual::refrescabarra);
  resize(680, 520);
}

QToolButton* EditorVisual::boton(const char* nome, const QString& texto, bool marcable) {
  // Panel1_ and its layout must exist before the first call; crearBarra makes both before any
  // button.
  auto* b = new QToolButton(Panel1_);
  b->setObjectName(nome);
  b->setText(texto);
  b->setCheckable(marcable);
  b->setAutoRaise(true);
  Panel1_->layout()->addWidget(b);
  return b;
}

void EditorVisual::crearBarra() {
  auto* panel = new QFrame(this);
  Panel1_ = panel;
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::StyledPanel);
  auto* barra = new QHBoxLayout(panel);
  barra->setContentsMargins(4, 2, 4, 2);
  barra->setSpacing(2);

  auto* SpeedButton1 = boton("SpeedButton1", QStringLiteral("↶"), false);
  SpeedButton1->setToolTip(QStringLiteral("ctrl+z"));
  // Checkable buttons hold no state of their own: refrescabarra overwrites their checks from the
  // cursor after each action.
  btneg_ = boton("btneg", "B", true);
  btital_ = boton("btital", "I", true);
  btsubli_ = boton("btsubli", "U", true);
  QFont f = btneg_->font();
  f.setBold(true);
  btneg_->setFont(f);
  f = btital_->font();
  f.setItalic(true);
  btital_->setFont(f);
  f = btsubli_->font();
  f.setUnderline(true);
  btsubli_->setFont(f);
  btesqueda_ = boton("btesqueda", "", true);
  btesqueda_->setIcon(iconaLinas(Qt::AlignLeft));
  btcentro_ = boton("btcentro", "", true);
  btcentro_->setIcon(iconaLinas(Qt::AlignHCenter));
  btdereita_ = boton("btdereita", "", true);
  btdereita_->setIcon(iconaLinas(Qt::AlignRight));
  btpuntos_ = boton("btpuntos", "", true);
  btpuntos_->setIcon(iconaLinas(Qt::AlignLeft, true));

  combofuentes_ = new QComboBox(panel);
  combofuentes_->setObjectName("combofuentes");
  combofuentes_->setEditable(true);
  // NoInsert keeps typed names out of the list; a family is applied only when picked.
  combofuentes_->setInsertPolicy(QComboBox::NoInsert);
  combofuentes_->addItems(QFontDatabase::families());
  combofuentes_->setEditText(QString::fromStdString(kFonteEditor.nome));
  combofuentes_->setMinimumContentsLength(14);
  barra->addWidget(combofuentes_);
  cbtamano_ = new QComboBox(panel);
  cbtamano_->setObjectName("cbtamano");
  cbtamano_->setEditable(true);
  cbtamano_->setInsertPolicy(QComboBox::NoInsert);
  cbtamano_->addItems(
      {"8", "10", "12", "14", "16", "18", "20", "24", "28", "32", "46", "54", "12"});
  // Index 2 is "12", the default size.
  cbtamano_->setCurrentIndex(2);
  cbtamano_->setMinimumContentsLength(3);
  barra->addWidget(cbtamano_);
  auto* SpeedButton8 = boton("SpeedButton8", "A", false);
  SpeedButton8->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
  SpeedButton8->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  barra->addStretch(1);
  SpeedButton5_ = boton("SpeedButton5", "", false);
  SpeedButton5_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  SpeedButton5_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  SpeedButton6_ = boton("SpeedButton6", "", false);
  SpeedButton6_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  // Each toolbar action runs through the error handler, as every handler does.
  auto accion = [this](QToolButton* b, auto metodo) {
    connect(b, &QToolButton::clicked, this,
            [this, metodo] { protexer(&dialogos_, [&] { (this->*metodo)(); }); });
  };
  accion(SpeedButton1, &EditorVisual::SpeedButton1Click);
  accion(btneg_, &EditorVisual::btnegClick);
  accion(btital_, &EditorVisual::btitalClick);
  accion(btsubli_, &EditorVisual::btsubliClick);
  accion(btpuntos_, &EditorVisual::btpuntosClick);
  accion(SpeedButton8, &EditorVisual::SpeedButton8Click);
  accion(SpeedButton5_, &EditorVisual::SpeedButton5Click);
  accion(SpeedButton6_, &EditorVisual::SpeedButton6Click);
  const std::pair<QToolButton*, Qt::Alignment> alinamentos[] = {
      {btesqueda_, Qt::AlignLeft}, {btcentro_, Qt::AlignHCenter}, {btdereita_, Qt::AlignRight}};
  for (const auto& [b, alinamento] : alinamentos)
    connect(b, &QToolButton::clicked, this, [this, a = alinamento] { alinear(a); });
  connect(combofuentes_, &QComboBox::activated, this,
          [this](int n) { combofuentesSelect(combofuentes_->itemText(n)); });
  connect(cbtamano_, &QComboBox::activated, this, &EditorVisual::cbtamanoSelect);
  // A size applies when picked from the list or when Enter is pressed after typing.
  connect(cbtamano_->lineEdit(), &QLineEdit::returnPressed, this, &EditorVisual::cbtamanoSelect);
}

void EditorVisual::crearCores() {
  auto* panel = new QFrame(this);
  Panel2_ = panel;
  panel->setObjectName("Panel2");
  auto* tira = new QHBoxLayout(panel);
  tira->setContentsMargins(4, 2, 4, 2);
  const std::pair<const char*, QColor> mostras[] = {{"btblanco", Qt::white},
                                                    {"btblanco1", QColor(0, 128, 255)},
                                                    {"btblanco2", QColor(51, 51, 51)}};
  for (const auto& [nome, cor] : mostras) {
    auto* b = new QToolButton(panel);
    b->setObjectName(nome);
    b->setFixedSize(22, 16);
    b->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }").arg(cor.name()));
    tira->addWidget(b);
    // Only the editor palette changes; the document's formats, and so what apply writes, stay as
    // they were.
    connect(b, &QToolButton::clicked, this, [this, c = cor] {
      QPalette fondo = editorrtf_->palette();
      fondo.setColor(QPalette::Base, c);
      editorrtf_->setPalette(fondo);
    });
  }
  tira->addStretch(1);
}

void EditorVisual::showEvent(QShowEvent* evento) {
  // Set on every show, so the button follows the current language.
  SpeedButton5_->setText(textos_(tovaru::texto::saplicar));
  QDialog::showEvent(evento);
}

void EditorVisual::preparar(VisorHtml* controleditado) {
  controleditado_ = controleditado;
  const QString textoeditado = controleditado ? controleditado->texto() : QString();
  tovaru::DocumentoRico rico;
  rico.fonte = kFonteEditor;
  // Empty text skips parsing, and the document keeps only the default font; a failed parse is
  // reported, and the editor still shows what was read.
  if (!textoeditado.isEmpty()) {
    std::string erro;
    if (!tovaru::cargarhtml(tovaru::ponercodigos(textoeditado.toStdString()), rico, erro))
      dialogos_.aviso(QString::fromStdString(erro));
  }
  // Text too long to edit shows read-only with the notice, and every toolbar control except apply
  // and close is disabled; apply then does nothing.
  acoutado_ = tovaru::acoutarrico(rico);
  editorrtf_->setReadOnly(acoutado_);
  for (QWidget* w : Panel1_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    w->setEnabled(!acoutado_ || w == SpeedButton5_ || w == SpeedButton6_);
  aviso_->setText(acoutado_ ? mensaxes_(tovaru::Mensaxe::textoLongoMemo) : QString());
  aviso_->setVisible(acoutado_);
  // Word wrapping is set from the longest word before the text is written.
  axustarpalabras(*editorrtf_, tovaru::palabralonga(rico));
  escribirdocumento(rico, *editorrtf_->document());
  // Cleared so that undo cannot go back past the loaded text to an earlier one.
  editorrtf_->document()->clearUndoRedoStacks();
  // Puts the cursor at the start of the text.
  editorrtf_->setTextCursor(QTextCursor(editorrtf_->document()));
  editorrtf_->setFocus();
  refrescabarra();
}

void EditorVisual::SpeedButton5Click() {
  // A cut-down text is never written back to the viewer.
  if (acoutado_) return;
  // The whole text is made before the viewer changes: a conversion that
  // fails leaves the viewer's text as it was.
  const std::string html =
      tovaru::cambiarcodigos(tovaru::Convert(lerdocumento(*editorrtf_->document())));
  if (controleditado_) controleditado_->cargar(QString::fromStdString(html));
}

void EditorVisual::SpeedButton6Click() {
  close();
}

void EditorVisual::btnegClick() {
  // Anything heavier than Medium counts as bold, so a DemiBold run toggles to Normal rather than
  // to Bold.
  editorrtf_->setFontWeight(editorrtf_->fontWeight() > QFont::Medium ? QFont::Normal : QFont::Bold);
  refrescabarra();
}

void EditorVisual::btitalClick() {
  editorrtf_->setFontItalic(!editorrtf_->fontItalic());
  refrescabarra();
}

void EditorVisual::btsubliClick() {
  editorrtf_->setFontUnderline(!editorrtf_->fontUnderline());
  refrescabarra();
}

void EditorVisual::alinear(Qt::Alignment alinamento) {
  // AlignAbsolute keeps left and right from swapping in a right-to-left layout.
  editorrtf_->setAlignment(alinamento | Qt::AlignAbsolute);
  refrescabarra();
}

void EditorVisual::btpuntosClick() {
  QTextCursor cursor = editorrtf_->textCursor();
  // One edit block, so a single undo reverts the whole bullet change.
  cursor.beginEditBlock();
  if (cursor.currentList()) {
    QTextDocument* documento = editorrtf_->document();
    // From the block holding the selection start through the block holding its end, each block
    // leaves its list and loses its indent.
    const int fin = cursor.selectionEnd();
    for (QTextBlock b = documento->findBlock(cursor.selectionStart());
         b.isValid() && b.position() <= fin; b = b.next()) {
      if (QTextList* lista = b.textList()) lista->remove(b);
      QTextBlockFormat formato = b.blockFormat();
      formato.setIndent(0);
      QTextCursor(b).setBlockFormat(formato);
    }
  } else {
    // Outside a list, the cursor's block, or the selected blocks, become a disc list.
    cursor.createList(QTextListFormat::ListDisc);
  }
  cursor.endEditBlock();
  refrescabarra();
}

void EditorVisual::combofuentesSelect(const QString& nome) {
  editorrtf_->setFontFamily(nome);
  refrescabarra();
}

void EditorVisual::cbtamanoSelect() {
  // Text that isn't a size is not applied; refrescabarra then puts the current size back into the
  // box.
  if (const auto tamano = tovaru::tamanofonte(cbtamano_->currentText().toStdString()))
    editorrtf_->setFontPointSize(*tamano);
  else
    refrescabarra();
}

void EditorVisual::SpeedButton8Click() {
  const QColor cor = dialogos_.escollerCor(Qt::black);
  // An invalid colour means the dialog was cancelled, so the text keeps its colour.
  if (cor.isValid()) editorrtf_->setTextColor(cor);
  refrescabarra();
}

void EditorVisual::SpeedButton1Click() {
  editorrtf_->undo();
  refrescabarra();
}

void EditorVisual::refrescabarra() {
  const tovaru::Fonte fonte =
      fontedeformato(editorrtf_->currentCharFormat(), *editorrtf_->document());
  combofuentes_->setEditText(QString::fromStdString(fonte.nome));
  cbtamano_->setEditText(QString::number(fonte.tamano));
  btneg_->setChecked(fonte.negra);
  btital_->setChecked(fonte.cursiva);
  btsubli_->setChecked(fonte.sublinada);
  const QTextCursor cursor = editorrtf_->textCursor();
  const Qt::Alignment alinamento = cursor.blockFormat().alignment();
  // AlignTrailing also counts as right. Left is shown whenever neither centre nor right is set, so
  // justified or unset alignment shows as left.
  btcentro_->setChecked(alinamento & Qt::AlignHCenter);
  btdereita_->setChecked(alinamento & (Qt::AlignRight | Qt::AlignTrailing));
  btesqueda_->setChecked(!btcentro_->isChecked() && !btdereita_->isChecked());
  // Checked when the cursor's block belongs to any list.
  btpuntos_->setChecked(cursor.currentList() != nullptr);
}
