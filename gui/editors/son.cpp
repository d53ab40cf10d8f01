#include "editors/son.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "media/son_local.h"
#include "text/arquivos.h"

MotorSonQt::MotorSonQt() = default;
MotorSonQt::~MotorSonQt() = default;

bool MotorSonQt::iniciar() {
  if (QMediaDevices::defaultAudioOutput().isNull()) return false;
  saida_ = std::make_unique<QAudioOutput>();
  reprodutor_ = std::make_unique<QMediaPlayer>();
  reprodutor_->setAudioOutput(saida_.get());
  return true;
}

void MotorSonQt::tocar(const std::string& arquivo) {
  if (!reprodutor_) return;
  reprodutor_->stop();
  reprodutor_->setSource(QUrl());
  // A fifo would hold the player, and the window with it, for ever.
  if (!tovaru::esarquivo(arquivo)) return;
  reprodutor_->setSource(QUrl::fromLocalFile(QString::fromStdString(arquivo)));
  reprodutor_->play();
}

void MotorSonQt::parar() {
  if (reprodutor_) reprodutor_->stop();
}

void MotorSonQt::liberar() {
  reprodutor_.reset();
  saida_.reset();
}

Son::Son(std::unique_ptr<MotorSon> motor, AbrirCoPrograma abrir)
    : motor_(std::move(motor)), abrir_(std::move(abrir)) {
  if (!abrir_) abrir_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

Son::~Son() {
  if (sonactivo_ == 1) motor_->liberar();
}

void Son::iniciar() {
  sonactivo_ = motor_->iniciar() ? 1 : 0;
}

void Son::sonar(const std::string& arquivo) {
  if (sonactivo_ == 1) {
    motor_->tocar(arquivo);
    return;
  }
  // A book can name any file, or a web address, as a sound: only a real
  // local sound file goes to the default program.
  if (tovaru::son_local_abrible(arquivo))
    abrir_(QUrl::fromLocalFile(QString::fromStdString(arquivo)));
}

void Son::pararson() {
  if (sonactivo_ == 1) motor_->parar();
}
