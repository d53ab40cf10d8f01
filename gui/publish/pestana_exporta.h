// The export tab: where and under which names to publish, what to produce,
// the attached files, the licence and the SCORM metadata file; the Publish
// button and the view of the published page. Its controls are bound to the
// book's export options; it tells the author what publishing asks and says.
#pragma once

#include <QObject>
#include <functional>

#include "editors/contexto.h"
#include "publish/vista_publicar.h"

class EditEtiquetada;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QToolButton;
class QWidget;
class QUrl;

class PestanaExporta : public QObject, public tovaru::VistaPublicar {
  Q_OBJECT
 public:
  using AbrirCoPrograma = std::function<bool(const QUrl&)>;

  // Builds the tab on paxina; titular is the window's title bar; abrir
  // opens a file or folder with the desktop's default program.
  PestanaExporta(ContextoEditores contexto, tovaru::Cartafoles& cartafoles, QWidget* paxina,
                 QLabel* titular, AbrirCoPrograma abrir = {});

  int exportado() const { return exportado_; }

  // Showing and hiding the tab. nomerecursos is the resource folder text of
  // the last opened book.
  void tabExportarShow(const std::string& nomerecursos);
  void tabExportarHide() { exportado_ = 0; }
  // The export options of the book into the controls.
  void mostrar();

  void nlibroExit();
  void txthtmlExit();
  void txtempaExit();
  void sihtmlClick();
  void empaClick();
  void SpeedButton83Click();   // publish
  void SpeedButton164Click();  // view the published page

  // What publishing asks and says.
  bool preguntar(tovaru::PreguntaPublicar pregunta) override;
  bool perdas(const std::vector<tovaru::Perda>& perdas) override;
  bool incluiralleos(const std::vector<std::string>& arquivos) override;
  void avisar(tovaru::AvisoPublicar aviso, const std::string& detalle,
              std::error_code motivo) override;
  void progreso(int posicion) override;
  void rematado(const tovaru::ResumoPublicacion& resumo) override;

 signals:
  // The book's name was filled from the book file name.
  void txtlibroCambiado();
  // The teacher goes back to page paxina rather than publish without what
  // it would lose.
  void voltarAPaxina(int paxina);

 protected:
  bool eventFilter(QObject* obxecto, QEvent* evento) override;

 private:
  void crear(QWidget* paxina);
  void crearOpcions(QWidget* paxina);
  void crearAdxuntos(QWidget* paxina);
  tovaru::Exporta& e() { return c_.libro.exporta; }
  // A message and under it the list, one item a line.
  QString conLista(tovaru::Mensaxe m, const std::vector<std::string>& lista) const;

  ContextoEditores c_;
  tovaru::Cartafoles& cartafoles_;
  QLabel* titular_;
  AbrirCoPrograma abrir_;
  int exportado_ = 0;
  int voltar_ = 0;  // the page the teacher goes back to instead of publishing

 public:
  QLineEdit* donde = nullptr;
  QLineEdit* nalmacen = nullptr;
  QLineEdit* nlibro = nullptr;
  QCheckBox* sihtml = nullptr;
  QFrame* Panel2 = nullptr;
  QLineEdit* txthtml = nullptr;
  QLineEdit* txdimx = nullptr;
  QLineEdit* txdimy = nullptr;
  EditEtiquetada* txplant = nullptr;
  QCheckBox* chkflash = nullptr;
  QCheckBox* empa = nullptr;
  QFrame* pltempa = nullptr;
  QLineEdit* txtempa = nullptr;
  QCheckBox* chscorm = nullptr;
  EditEtiquetada* edlomes = nullptr;
  QListWidget* adxuntos = nullptr;
  EditEtiquetada* txtlicencia = nullptr;
  QCheckBox* chkencoded = nullptr;
  EditEtiquetada* dirax = nullptr;
  QProgressBar* progresoexporta = nullptr;
  QLabel* imaxebenexporta = nullptr;
  QToolButton* SpeedButton164 = nullptr;
};
