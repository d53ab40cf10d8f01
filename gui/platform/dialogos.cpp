#include "platform/dialogos.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString kPrograma = QStringLiteral("Tovaru");

// Lines a message box shows whole. A longer text (the files a publication
// names, say) would make the box taller than the screen, its buttons out of
// reach, so it scrolls inside a box the screen holds.
constexpr int kLinasCaixa = 20;

// A message box titled with the program's name; the answer is the button
// clicked, or the one that means no when the box is closed.
QMessageBox::StandardButton caixa(QWidget* pai, QMessageBox::Icon icona, const QString& texto,
                                  QMessageBox::StandardButtons botons,
                                  QMessageBox::StandardButton predeterminado) {
  if (texto.count('\n') < kLinasCaixa) {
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
  const QScreen* pantalla = pai ? pai->screen() : QGuiApplication::primaryScreen();
  const QRect area = pantalla->availableGeometry();
  dialogo.resize(std::min(720, area.width() * 9 / 10), area.height() * 2 / 3);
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
