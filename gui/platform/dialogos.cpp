#include "platform/dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace {
const QString kPrograma = QStringLiteral("Tovaru");

// Whether a message box shows the text whole on the screen area. The box
// breaks lines at blanks only, at a width of its own choosing, and grows as
// tall as its text: many long paths make it taller than the screen, its
// buttons out of reach, and a word wider than the box is cut at its edge.
// So the text is laid out as the box would lay it out, at the narrowest
// width it gives its text, and must fit without a word sticking out in half
// of the screen's height; any other text scrolls inside a box the screen
// holds.
// The text laid out in the box's font at width ancho, wrapped as modo says.
std::unique_ptr<QTextDocument> disposto(const QString& texto, int ancho,
                                        QTextOption::WrapMode modo) {
  auto documento = std::make_unique<QTextDocument>();
  documento->setDefaultFont(QApplication::font("QMessageBoxLabel"));
  documento->setDocumentMargin(0);
  QTextOption opcion = documento->defaultTextOption();
  opcion.setWrapMode(modo);
  documento->setDefaultTextOption(opcion);
  documento->setPlainText(texto);
  documento->setTextWidth(ancho);
  return documento;
}

bool cabenacaixa(const QString& texto, const QRect& area) {
  // The box widens to half the screen, at most 500 pixels, before it breaks
  // lines; its icon and margins take up to 150 of them.
  const int ancho = std::min(area.width() / 2, 500) - 150;
  const auto documento = disposto(texto, ancho, QTextOption::WordWrap);
  return documento->idealWidth() <= ancho && documento->size().height() <= area.height() / 2;
}

// A message box titled with the program's name; the answer is the button
// clicked, or the one that means no when the box is closed.
QMessageBox::StandardButton caixa(QWidget* pai, QMessageBox::Icon icona, const QString& texto,
                                  QMessageBox::StandardButtons botons,
                                  QMessageBox::StandardButton predeterminado) {
  const QScreen* pantalla = pai ? pai->screen() : QApplication::primaryScreen();
  const QRect area = pantalla->availableGeometry();
  if (cabenacaixa(texto, area)) {
    QMessageBox caixa(icona, kPrograma, texto, botons, pai);
    caixa.setDefaultButton(predeterminado);
    return static_cast<QMessageBox::StandardButton>(caixa.exec());
  }
  QDialog dialogo(pai);
  dialogo.setWindowTitle(kPrograma);
  auto* disposicion = new QVBoxLayout(&dialogo);
  auto* corpo = new QHBoxLayout;
  disposicion->addLayout(corpo);
  if (icona != QMessageBox::NoIcon) {
    auto* simbolo = new QLabel(&dialogo);
    simbolo->setPixmap(QMessageBox::standardIcon(icona));
    corpo->addWidget(simbolo, 0, Qt::AlignTop);
  }
  auto* rolo = new QPlainTextEdit(texto, &dialogo);
  rolo->setReadOnly(true);
  // A path longer than the box's width breaks where it must.
  rolo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  corpo->addWidget(rolo);
  auto* respostas =
      new QDialogButtonBox(QDialogButtonBox::StandardButtons(botons.toInt()), &dialogo);
  disposicion->addWidget(respostas);
  QMessageBox::StandardButton resposta = botons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                                         : botons.testFlag(QMessageBox::No)   ? QMessageBox::No
                                                                              : QMessageBox::Ok;
  QObject::connect(respostas, &QDialogButtonBox::clicked, &dialogo, [&](QAbstractButton* boton) {
    resposta = static_cast<QMessageBox::StandardButton>(respostas->standardButton(boton));
    dialogo.accept();
  });
  if (QPushButton* boton =
          respostas->button(static_cast<QDialogButtonBox::StandardButton>(predeterminado))) {
    boton->setDefault(true);
    boton->setFocus();
  }
  // As tall as the text needs, up to two thirds of the screen: a long name
  // alone does not stand in a box of blank lines.
  const int ancho = std::min(720, area.width() * 9 / 10);
  const int linas = qCeil(disposto(texto, ancho - 150, QTextOption::WrapAtWordBoundaryOrAnywhere)
                              ->size()
                              .height());
  dialogo.resize(ancho, std::min(area.height() * 2 / 3, linas + 120));
  dialogo.exec();
  return resposta;
}

}  // namespace

bool Dialogos::siNon(const QString& texto) {
  return caixa(pai_, QMessageBox::Warning, texto, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No) == QMessageBox::Yes;
}

bool Dialogos::aceptarCancelar(const QString& texto) {
  return caixa(pai_, QMessageBox::NoIcon, texto, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) == QMessageBox::Ok;
}

void Dialogos::aviso(const QString& texto) {
  caixa(pai_, QMessageBox::NoIcon, texto, QMessageBox::Ok, QMessageBox::Ok);
}

QString Dialogos::abrirArquivo(const QString& filtro) {
  return QFileDialog::getOpenFileName(pai_, QString(), QString(), filtro);
}

QString Dialogos::gardarArquivo(const QString& filtro, const QString& nome) {
  return QFileDialog::getSaveFileName(pai_, QString(), nome, filtro, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

QStringList Dialogos::abrirArquivos(const QString& filtro) {
  return QFileDialog::getOpenFileNames(pai_, QString(), QString(), filtro);
}

QString Dialogos::escollerCartafol(const QString& titulo) {
  return QFileDialog::getExistingDirectory(pai_, titulo);
}

QColor Dialogos::escollerCor(const QColor& inicial) {
  return QColorDialog::getColor(inicial, pai_);
}
