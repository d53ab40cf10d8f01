// The main window: the tool bar, the resource panel, the title bar, the page
// header and footer, the navigation bar, and the page control that holds the
// start page, the chooser, the page order, the book settings, the export
// tab, the import tab and one editor tab per page type.
//
// Other parts of the program find their places by objectName: the tab pages
// (tipaxinas()->paxinaDe("identif"), "exporta"; a type's editor by its
// catalogue tab, as "escoller" is also the chooser's caption), the resource
// panel "Panel1" with its gallery panels, and the common page controls.
#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "book/libro.h"
#include "book/novo_libro.h"
#include "bookfile/perdas.h"
#include "editors/carga_paxina.h"
#include "platform/dialogos.h"
#include "platform/mensaxes.h"
#include "shell/traducion_qt.h"

class EditEtiquetada;
class ListaOrde;
class Medios;
class Paleta;
class Pestanas;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;
class VisorHtml;
namespace tovaru {
class Idiomas;
}

class XanelaPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  // Tabs of the page control that are not page editors.
  enum Pestana {
    kInicio = 0,
    kEscoller = 1,
    kPasar = 2,
    kCambiarorde = 3,
    kIdentif = 4,
    kExporta = 5,
    kEngadir = 6,
  };

  // dirprograma is the program's data folder; configuracion the path of
  // tovaru.cfg; codigolocale the two-letter language of the user's locale.
  XanelaPrincipal(const QString& dirprograma, const QString& configuracion,
                  const QString& codigolocale, QWidget* parent = nullptr);
  ~XanelaPrincipal() override;

  tovaru::Libro& libro() { return libro_; }
  tovaru::Cartafoles& cartafoles() { return cartafoles_; }
  tovaru::Idiomas& idiomas() { return *idiomas_; }
  Pestanas* tipaxinas() const { return tipaxinas_; }
  Paleta& paleta() { return *paleta_; }
  CargaPaxina& carga() { return *carga_; }
  Dialogos& dialogos() { return *dialogos_; }
  Medios& medios() { return *medios_; }
  void ponerDialogos(std::unique_ptr<Dialogos> dialogos);
  // Parts of the program with controls of their own that a new book resets.
  void engadirVista(tovaru::VistaInicializar* vista) { vistas_.push_back(vista); }

  // Caption n of the caption table of the current language.
  QString texto(int n) const;
  // One of the program's own messages in the interface language, `datos`
  // standing for its "{1}", "{2}"...
  QString mensaxe(tovaru::Mensaxe m, const QStringList& datos = {}) const;
  const Mensaxes& mensaxes() const { return mensaxes_; }
  // The name the save commands write to; empty until one is chosen.
  const QString& nomeGardar() const { return nomegardar_; }

  void vercomunes(int mostrar);
  // Runs the command of a key pressed outside a text, as the window sees
  // every key first.
  void teclaPremida(int tecla);

  // Start-up and frame.
  void bconfClick();
  void bgardarcomoClick();
  void Tovaruv270Click();
  void btproppaxClick();
  void SpeedButton133Click();

  // Languages: the author's choice from popm or comboidiomas.
  void gardaridioma(int indiceidioma);
  void cambiartextos();

  // Navigation.
  void SpeedButton10Click();  // next
  void SpeedButton9Click();   // previous
  void SpeedButton12Click();  // last
  void SpeedButton8Click();   // first
  void saltaapaxina(int n);
  // Every move: tab 2 stores the open page, then page n's tab loads it.
  void irAPaxina(int n);
  void bpaxinasClick();
  void SpeedButton11Click();  // new page: the chooser
  void iniciatipo(int indice);
  void SpeedButton7Click();  // delete
  void btclonaClick();
  void SpeedButton167Click();  // page order
  void SpeedButton168Click();  // apply the order

  // Book commands.
  void SpeedButton135Click();               // new book
  void SpeedButton137Click();               // open
  void abrirLibro(const QString& arquivo);  // open a named book, asking first
  bool cargar(const QString& arquivo);
  void bgardars();            // save with the dialog
  void SpeedButton13Click();  // quick save
  bool gardalocal(const QString& arquivo);
  // A name chosen in the save dialog, with its extension; empty when the
  // author cancels or will not replace another file of that name.
  QString nomeParaGardar();

  // Import tab.
  void btinserirClick();
  void SpeedButton200Click();
  void paraengadir(const QString& arquivo);
  void btinserirxaClick();

 signals:
  // A new or opened book: the galleries follow its resource folder.
  void ponrecursos();
  // The window was activated or its state changed: galleries read again.
  void refresca();
  // The book settings tab and the export tab were shown.
  void identifAmosada();
  void exportaAmosada();
  // ... and hidden.
  void identifOcultada();
  void exportaOcultada();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* obxecto, QEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;

 private:
  class Vistas;

  // A book file dragged over or dropped on a control of the window: taken
  // by the window (true), not by the control.
  bool soltarLibroNoControl(QObject* obxecto, QEvent* evento);

  // Construction, one piece of the window each.
  void crearBarra();
  void crearRecursos();
  void crearCabeceira();
  void crearPestanas();
  void crearInicio();
  void crearOrde();
  void crearEngadir();
  void crearPe();
  void crearNavega();
  void crearPropiedades();
  void crearMenuIdiomas();
  void conectar(QToolButton* boton, void (XanelaPrincipal::*accion)());
  void protexido(const std::function<void()>& accion);

  // The tab of the open page's type, after tab 2 has stored the page. A
  // type that is empty, not a number or above 51 never opens a wrong tab.
  enum class SenTipo { QuedaPasar, Escoller };
  void abrirPaxinaActual(SenTipo sen_tipo);
  void seleccionarListaPaxinas();
  void encherListaPaxinas();
  void habilitarLibro();
  // Why the book file arquivo could not be read, in the interface language.
  QString erroLectura(const QString& arquivo) const;
  // A book already holds the most pages it may: the author is told so.
  void avisoLibroCheo();
  // Before a save writes: what the file would leave out of the teacher's
  // work, when it is nothing or the teacher saves all the same; otherwise
  // nothing is saved and nothing is given, and the window is as the teacher
  // left it: on the first page that would lose something, or, after No to
  // an attachment, on pestana, the tab the save came from.
  std::optional<tovaru::PerdasLibro> perdasAceptadas(int pestana);
  // Saves to arquivo; once it is written, the pages that lost something are
  // in the book as the file holds them.
  void gardarCon(const QString& arquivo, const tovaru::PerdasLibro& perdas);
  // Shows the book settings tab, loading it again when it is already shown.
  void amosarIdentif();
  void mostrarRecursos(bool mostrar);
  void amosarTipo(int tipo);
  tovaru::VistaInicializar* vista();

  tovaru::Libro libro_;
  tovaru::Cartafoles cartafoles_;
  QTemporaryDir temporal_;
  std::unique_ptr<tovaru::Idiomas> idiomas_;
  Mensaxes mensaxes_;
  TraducionQt traducionqt_;
  std::unique_ptr<Dialogos> dialogos_;
  std::unique_ptr<Vistas> vista_;
  std::vector<tovaru::VistaInicializar*> vistas_;
  QString nomegardar_;

  // Frame.
  QWidget* Panel113_ = nullptr;
  QToolBar* ToolBar2_ = nullptr;
  QToolButton* SpeedButton135_ = nullptr;
  QToolButton* SpeedButton137_ = nullptr;
  QToolButton* bconf_ = nullptr;
  QToolButton* bgardar_ = nullptr;
  QToolButton* bgardarcomo_ = nullptr;
  QToolButton* bpaxinas_ = nullptr;
  QToolButton* btinserir_ = nullptr;
  QToolButton* SpeedButton133_ = nullptr;
  QToolButton* SpeedButton169_ = nullptr;
  QMenu* popm_ = nullptr;
  std::vector<QAction*> accionsidioma_;
  QAction* Tovaruv270_ = nullptr;
  QFrame* Panel1_ = nullptr;
  QWidget* sprspl_ = nullptr;
  QWidget* Panel112_ = nullptr;
  QLabel* titular_ = nullptr;
  QFrame* pcab_ = nullptr;
  QToolButton* btmirar_ = nullptr;
  QLineEdit* txtcabe_ = nullptr;
  QToolButton* btproppax_ = nullptr;
  QScrollArea* modelos_ = nullptr;
  Pestanas* tipaxinas_ = nullptr;
  QFrame* ptxtpe_ = nullptr;
  QLineEdit* txtpe_ = nullptr;
  QCheckBox* chpasa_ = nullptr;
  QCheckBox* chpasam_ = nullptr;
  QFrame* panelsonavega_ = nullptr;
  QToolBar* navega_ = nullptr;
  QComboBox* numpaxinap_ = nullptr;
  QFrame* grson_ = nullptr;
  EditEtiquetada* txtson_ = nullptr;
  QCheckBox* autoson_ = nullptr;
  QToolButton* plson_ = nullptr;
  QFrame* proppax_ = nullptr;
  EditEtiquetada* proppaxltxt_ = nullptr;
  EditEtiquetada* proppaxld_ = nullptr;
  EditEtiquetada* benpax_ = nullptr;
  EditEtiquetada* malpax_ = nullptr;

  // Tabs.
  QComboBox* comboidiomas_ = nullptr;
  QWidget* paneltipos_ = nullptr;
  ListaOrde* ListBox1_ = nullptr;
  EditEtiquetada* arquivoengadir_ = nullptr;
  QLineEdit* engadedesde_ = nullptr;
  QLineEdit* engadeata_ = nullptr;
  QToolButton* btinserirxa_ = nullptr;

  std::unique_ptr<Paleta> paleta_;
  std::unique_ptr<CargaPaxina> carga_;
  Medios* medios_ = nullptr;
};
