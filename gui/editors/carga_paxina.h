// Loading the open page into an editor and storing it back: the fields
// every page has (header, footer, navigation flags, "more" link, right and
// wrong messages, page sound) and, per page type, the branch its editor
// registers.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "book/libro.h"

class EditEtiquetada;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The common controls, all outside the type tabs.
struct CamposComuns {
  QLineEdit* txtcabe;
  QLineEdit* txtpe;
  QCheckBox* chpasa;
  QCheckBox* chpasam;
  EditEtiquetada* proppaxltxt;
  EditEtiquetada* proppaxld;
  EditEtiquetada* benpax;
  EditEtiquetada* malpax;
  EditEtiquetada* txtson;
  QCheckBox* autoson;
  QAbstractButton* plson;
  QComboBox* numpaxinap;
  QLabel* titular;
  QWidget* grson;
  QWidget* panelsonavega;
};

// What a type's editor adds to the common load and store. The title is
// written before cargar runs.
struct RamaTipo {
  std::function<void()> cargar;
  std::function<void()> gardar;
};

class CargaPaxina {
 public:
  static constexpr int kModoEditor = 1;
  static constexpr int kModoConfig = 3;

  CargaPaxina(tovaru::Libro& libro, CamposComuns campos, std::function<void(int)> vercomunes,
              std::function<QString(int)> textos);

  void ponerRama(int tipo, RamaTipo rama);

  // Loads page paxactual into the editor of tipo (modo 1) or the page flags
  // into the book settings tab (modo 3, tipo 0), and writes the title.
  void entrapaxina(int modo, int tipo);
  // Stores the editor of tipo into page paxactual, but only while that
  // editor really holds that page: after a new order or a jump to an
  // untyped page the controls hold another page, which must not be written
  // over this one.
  void pasar(int tipo);

  // The controls no longer hold a page of the book (rows moved under them).
  void esquecerEditor() { cargada_ = {}; }
  bool editorTenPaxinaActual() const;

 private:
  struct Cargada {
    int paxina = 0;
    int tipo = 0;
  };

  tovaru::paxina& fila() { return libro_.paxinas[static_cast<size_t>(libro_.paxactual)]; }

  tovaru::Libro& libro_;
  CamposComuns c_;
  std::function<void(int)> vercomunes_;
  std::function<QString(int)> textos_;
  std::array<RamaTipo, 52> ramas_{};
  Cargada cargada_;
};
