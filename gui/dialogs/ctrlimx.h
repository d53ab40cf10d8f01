// The image adjuster (window Form2): the picture selected in the image
// gallery shown at a chosen size, by the zoom bar (100 % is the size at
// opening or the size last applied) or typed in pixels, and saved over the
// gallery file or under a new name. The picture as opened is never
// changed: each save and "1:1" start from it, so saving twice loses nothing
// more than saving once. A picture that cannot be opened, a size below one
// pixel and a failed save are told to the author, and nothing is saved.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/imaxe_multiple.h"
#include "platform/mensaxes.h"

class Dialogos;
class EditEtiquetada;
class Imaxe;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

class AxusteImaxe : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTamanoMaximo = 16384;  // pixels a side

  AxusteImaxe(Dialogos& dialogos, std::function<QString(int)> textos, Mensaxes mensaxes,
              QWidget* parent);

  // Opens arquivo (FormShow); false, after telling the author why, when it
  // cannot be read: the window is then not to be shown.
  bool abrir(const QString& arquivo);
  // Opens arquivo and shows the window modally.
  void axustar(const QString& arquivo);

  int anchonovo() const { return anchonovo_; }
  int altonovo() const { return altonovo_; }
  const ImaxeMultiple& imxactual() const { return imxactual_; }

  void cambiaidioma();
  void barraChange(int z);
  void imxaChange(const QString& texto);
  void imxlChange(const QString& texto);
  void btfixarClick();
  void bttamorgClick();
  bool gardarimaxe(const QString& arquivo);
  void btgrdClick();
  void btgrdcClick();

 protected:
  // However the window closes, the pictures go (FormClose).
  void done(int resultado) override;

 private:
  // The target size, when it is a size a picture can have; else the
  // author is told.
  bool tamanovalido();
  // Tells the author that the picture arquivo could not be read or written,
  // and why.
  void avisarFallo(const QString& arquivo, const ErroImaxe& erro, tovaru::Acceso acceso);
  void mostrar(const ImaxeMultiple& imaxe);
  void ponerTamanoImaxe(int ancho, int alto);

  Dialogos& dialogos_;
  std::function<QString(int)> textos_;
  Mensaxes mensaxes_;
  QString recursosel_;
  QString extimx_;
  ImaxeMultiple imxactual_;
  ImaxeMultiple imxorixinal_;
  int anchobase_ = 0;
  int altobase_ = 0;
  int anchonovo_ = 0;
  int altonovo_ = 0;
  int anchoorixinal_ = 0;
  int altoorixinal_ = 0;

  QToolButton* btgrd_ = nullptr;
  QToolButton* btgrdc_ = nullptr;
  QToolButton* btccel_ = nullptr;
  QLabel* editim_ = nullptr;
  EditEtiquetada* imxa_ = nullptr;
  EditEtiquetada* imxl_ = nullptr;
  QLabel* ltitulo_ = nullptr;
  QToolButton* bttamorg_ = nullptr;
  QSlider* barra_ = nullptr;
  QLineEdit* txtporc_ = nullptr;
  QToolButton* btfixar_ = nullptr;
  Imaxe* imaxe_ = nullptr;
};
