// Sound playback: one stream for the whole program, played through the
// audio output when there is one, else handed to the desktop's default
// program.
#pragma once

#include <QUrl>
#include <functional>
#include <memory>
#include <string>

class QAudioOutput;
class QMediaPlayer;

// What the program asks of an audio library. Each play frees the stream
// of the previous sound first, so there is never more than one.
class MotorSon {
 public:
  virtual ~MotorSon() = default;
  // True when an audio output is there to play on.
  virtual bool iniciar() = 0;
  // Frees the previous stream, then opens the file and plays it; a file
  // that cannot be opened (or an empty name) plays nothing.
  virtual void tocar(const std::string& arquivo) = 0;
  virtual void parar() = 0;
  virtual void liberar() = 0;
};

class MotorSonQt : public MotorSon {
 public:
  MotorSonQt();
  ~MotorSonQt() override;
  bool iniciar() override;
  void tocar(const std::string& arquivo) override;
  void parar() override;
  void liberar() override;

 private:
  std::unique_ptr<QMediaPlayer> reprodutor_;
  std::unique_ptr<QAudioOutput> saida_;
};

class Son {
 public:
  using AbrirCoPrograma = std::function<bool(const QUrl&)>;

  // abrir opens a file with the desktop's default program.
  explicit Son(std::unique_ptr<MotorSon> motor, AbrirCoPrograma abrir = {});
  ~Son();

  // Start-up: `sonactivo` becomes 1 when the library found an output.
  void iniciar();
  int sonactivo() const { return sonactivo_; }

  void sonar(const std::string& arquivo);
  void pararson();

 private:
  std::unique_ptr<MotorSon> motor_;
  AbrirCoPrograma abrir_;
  int sonactivo_ = 0;
};
