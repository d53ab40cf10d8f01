#include "platform/dialogos.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const QString kPrograma = QStringLiteral("Tovaru");
}

bool Dialogos::siNon(const QString& texto) {
  return QMessageBox::warning(pai_, kPrograma, texto, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

bool Dialogos::aceptarCancelar(const QString& texto) {
  QMessageBox caixa(QMessageBox::NoIcon, kPrograma, texto, QMessageBox::Ok | QMessageBox::Cancel,
                    pai_);
  return caixa.exec() == QMessageBox::Ok;
}

void Dialogos::aviso(const QString& texto) {
  QMessageBox caixa(QMessageBox::NoIcon, kPrograma, texto, QMessageBox::Ok, pai_);
  caixa.exec();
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
