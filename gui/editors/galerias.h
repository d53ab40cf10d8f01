// The resource browser: the book's resource folder shown in four folding
// galleries (images, sounds, animations and videos, texts), a preview of
// the selected image, the sound preview buttons, delete, re-read and
// import. Its selection is what every drag onto a media slot carries.
#pragma once

#include <QListWidget>
#include <QWidget>
#include <array>
#include <functional>

#include "book/libro.h"
#include "media/seleccion.h"
#include "platform/mensaxes.h"

class Dialogos;
class Imaxe;
class QFrame;
class QLabel;
class PanelBoton;
class QToolButton;
class Son;

// A gallery's file list; a press on an item starts a drag of the selection.
class ListaGaleria : public QListWidget {
  Q_OBJECT
 public:
  explicit ListaGaleria(QWidget* parent = nullptr);

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

class Galerias : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kAltopechado = 24;

  Galerias(tovaru::Config& config, tovaru::Cartafoles& cartafoles, Son& son, Dialogos& dialogos,
           std::function<QString(int)> textos, Mensaxes mensaxes, QWidget* parent = nullptr);

  const tovaru::SeleccionRecurso& seleccion() const { return seleccion_; }
  int altoaberto() const { return altoaberto_; }

  // Reads the four lists from disk again.
  void refresca();
  // Points the galleries at the resource folder of the settings edit.
  void ponrecursos();
  // Shows an image and its size in the preview; one that cannot be read
  // shows none, and why.
  void selecionaimaxe(const QString& arquivo);
  // The window's height changed: open galleries follow it.
  void FormResize(int altoxanela);

  // Header click of the gallery of a kind 1..4: opens or folds it.
  void ALIMAXESClick(int tipo);
  void SpeedButton4Click();  // delete the selected file
  void btraerClick();        // import a file

  // The panel and the splitter beside it come and go together.
  void setPanelVisible(bool visible);

 signals:
  // The resource panel is to be shown or hidden.
  void panelVisible(bool visible);
  // The resource folder in use changed; the settings edit shows its full path.
  void recursosPostos();
  // The image adjuster is asked for on the selected image.
  void axustarImaxe(const QString& arquivo);

 private:
  struct Galeria {
    QFrame* panel = nullptr;
    PanelBoton* cabeceira = nullptr;
    ListaGaleria* lista = nullptr;
  };

  void crear();
  void seleccionar(int tipo);
  void pregar(int tipo);
  void abrir(int tipo);
  void amosarPrevia(int tipo);
  void baleirarPrevia();
  Galeria& galeria(int tipo) { return galerias_[static_cast<size_t>(tipo - 1)]; }

  tovaru::Config& config_;
  tovaru::Cartafoles& cartafoles_;
  Son& son_;
  Dialogos& dialogos_;
  std::function<QString(int)> textos_;
  Mensaxes mensaxes_;
  tovaru::SeleccionRecurso seleccion_;
  int altoaberto_ = 350;

  QLabel* precur_ = nullptr;
  QToolButton* SpeedButton4_ = nullptr;
  QToolButton* SpeedButton3_ = nullptr;
  QToolButton* SpeedButton2_ = nullptr;
  QToolButton* btraer_ = nullptr;
  std::array<Galeria, 4> galerias_{};
  QFrame* previaimx_ = nullptr;
  Imaxe* Image7_ = nullptr;
  QLabel* infoimaxe_ = nullptr;
  QToolButton* previosonido_ = nullptr;
  QToolButton* pararpreviosonido_ = nullptr;
};
