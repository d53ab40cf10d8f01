// The book settings tab: title, author and the other texts, options,
// colours, logo, background, bar image, skins, help file, sounds and the
// book menu links. Its controls are bound to the book's settings: every
// edit writes its member at once, and showing the tab shows the members.
#pragma once

#include <QColor>
#include <QSize>
#include <QObject>
#include <array>

#include "book/novo_libro.h"
#include "editors/contexto.h"

class EditEtiquetada;
class Imaxe;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

class Identif : public QObject, public tovaru::VistaInicializar {
  Q_OBJECT
 public:
  // Builds the tab's controls on paxina. xanela gets the caption rule;
  // txtcabe and txtpe are the page header and footer the book colours paint.
  Identif(ContextoEditores contexto, QWidget* paxina, QWidget* xanela, QLineEdit* txtcabe,
          QLineEdit* txtpe);

  // Shows the settings of the book in the controls (a book was made or read).
  void mostrar();

  // Handlers the window runs.
  void logoDragDrop();
  void imaxeDragDrop();
  void nomimbarraDragDrop();
  void skinDragDrop(int n);
  void axudaDragDrop();
  void SpeedBtton5Click();
  void SpeedButton6Click();
  void SpeedButton174Click();
  void noskinClick(int n);
  void brsoncontinuoClick();
  void txtlibroChange();
  // The menu rows close up: the teacher leaves the menu panel or the tab.
  void fecharLigas();
  void imaxeMouseUp();
  // Colour pickers by member: corfondo, cortexto, corbanda, cornavega, cormensaxes.
  void escollerCor(std::string tovaru::Config::*membro);

  // What a new book resets on this tab.
  void quitarImaxesLibro() override;
  void pintarMostrasCores() override;
  void colorcape() override;
  void baleirarNomesMedios() override;

 protected:
  bool eventFilter(QObject* obxecto, QEvent* evento) override;

 signals:
  // The resource folder edit was left or confirmed.
  void ponrecursos();

 private:
  struct BotonCor {
    std::string tovaru::Config::*membro;
    QPushButton* boton;
  };

  void crear(QWidget* paxina);
  void crearTextos(QWidget* paxina);
  void crearMedios(QWidget* paxina);
  void crearCores(QWidget* paxina);
  void crearMenu(QWidget* paxina);
  void conectarMedios();
  void mostrarLigas();
  void mostrarMedios();
  void mostrarFondo();
  // The bar control widens for a picture of that own size.
  void axustarBarra(QSize tamano);
  // Each settings picture read into its control at the size shown; false
  // when the file cannot be read, the control then unchanged.
  bool cargarLogo(const std::string& arquivo);
  bool cargarFondo(const std::string& arquivo);
  bool cargarBarra(const std::string& arquivo);
  QColor cor(const std::string& corhtml, QColor porDefecto) const;
  void pintar(QWidget* control, const QColor& cor);
  tovaru::Config& config() { return c_.libro.config; }

  ContextoEditores c_;
  QWidget* xanela_;
  QLineEdit* txtcabe_;
  QLineEdit* txtpe_;
  QColor ultimacor_ = Qt::white;
  QSize tamanofondo_;  // the background picture's own size; the control holds it at half

 public:
  // Controls, named as the window names them.
  EditEtiquetada* txtlibro = nullptr;
  EditEtiquetada* txtdirrec = nullptr;
  QToolButton* SpeedButton19 = nullptr;
  Imaxe* logo = nullptr;
  EditEtiquetada* txtlogo = nullptr;
  QFrame* Panel19 = nullptr;
  QFrame* Panel22 = nullptr;
  QFrame* Panel58 = nullptr;
  QFrame* bimaxe = nullptr;
  Imaxe* imaxe = nullptr;
  EditEtiquetada* txtimaxe = nullptr;
  QLineEdit* fondox = nullptr;
  QLineEdit* fondoy = nullptr;
  Imaxe* Image53 = nullptr;
  EditEtiquetada* nomimbarra = nullptr;
  std::array<QLineEdit*, 2> skin{};
  EditEtiquetada* axuda = nullptr;
  EditEtiquetada* soncontinuo = nullptr;
  QToolButton* btsoncontinuo = nullptr;
  EditEtiquetada* benson = nullptr;
  QToolButton* bnson = nullptr;
  EditEtiquetada* malson = nullptr;
  QToolButton* mlson = nullptr;
  QFrame* panelmenu = nullptr;
  std::array<QLineEdit*, tovaru::kLigasMenu> txmenu{};
  std::array<QLineEdit*, tovaru::kLigasMenu> txliga{};
  std::vector<BotonCor> botonscor;
  QCheckBox* chbanda = nullptr;
  QCheckBox* chbarra = nullptr;
};
