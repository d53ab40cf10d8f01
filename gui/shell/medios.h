// The media and publishing side of the main window: sound, the resource
// galleries, the media slots of the common page panel, positioning, the
// book settings tab, the export tab and the preview. Found by objectName in
// the window's frame and wired to its signals.
#pragma once

#include <QObject>
#include <memory>

#include "editors/posicionamento.h"
#include "editors/son.h"

class FabricaEditores;
class Galerias;
class Identif;
class PestanaExporta;
class Ranuras;
class XanelaPrincipal;
class AxusteImaxe;
class Dialogos;
class EditoresTexto;

class Medios : public QObject {
  Q_OBJECT
 public:
  // motor is the audio library; the window's own uses Qt Multimedia.
  explicit Medios(XanelaPrincipal& xanela, std::unique_ptr<MotorSon> motor = {});
  ~Medios() override;

  Son& son() { return son_; }
  Galerias& galerias() { return *galerias_; }
  EditoresTexto& editorestexto() { return *editorestexto_; }
  AxusteImaxe& axuste() { return *axuste_; }
  Ranuras& ranuras() { return *ranuras_; }
  Posicionamento& posicionamento() { return posicionamento_; }
  Identif& identif() { return *identif_; }
  PestanaExporta& exporta() { return *exporta_; }
  FabricaEditores& editores() { return *editores_; }
  // Opens files and addresses with the desktop's default program.
  void ponerAbrir(std::function<bool(const QUrl&)> abrir) { abrir_ = std::move(abrir); }

  void btmirarClick();

 protected:
  bool eventFilter(QObject* obxecto, QEvent* evento) override;

 private:
  void conectarSonPaxina();
  void conectarPe();
  void conectarTextos();

  XanelaPrincipal& x_;
  std::unique_ptr<Dialogos> dialogos_;
  Son son_;
  Posicionamento posicionamento_;
  std::function<bool(const QUrl&)> abrir_;
  Galerias* galerias_ = nullptr;
  EditoresTexto* editorestexto_ = nullptr;
  AxusteImaxe* axuste_ = nullptr;
  std::unique_ptr<Ranuras> ranuras_;
  Identif* identif_ = nullptr;
  PestanaExporta* exporta_ = nullptr;
  FabricaEditores* editores_ = nullptr;
};
