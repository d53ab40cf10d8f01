// The editor of one page type on its tab: the controls its description
// names, found by object name (built by the form when the type lays out
// none of its own), shown from the page and read back into it, with the
// picture and sound slots wired to the media-slot routines.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "editors/campo.h"
#include "editors/contexto.h"
#include "editors/descricion.h"

class QColor;
class QLabel;
class QWidget;

class EditorTipo : public QObject {
  Q_OBJECT
 public:
  EditorTipo(const tovaru::editores::Descricion& descricion, QWidget* pestana,
             ContextoEditores& contexto);

  const tovaru::editores::Descricion& descricion() const { return descricion_; }
  QWidget* pestana() const { return pestana_; }
  ContextoEditores& contexto() { return c_; }
  tovaru::Libro& libro() { return c_.libro; }
  tovaru::paxina& fila();
  tovaru::editores::Estado& estado() { return estado_; }

  // The caption the window's design gives control, when the description
  // names one (Descricion::lendas); the caption table may replace it.
  QString lenda(const std::string& control) const;

  // A control of the tab by name; the window's shared controls
  // (etiquetaoculta) are found outside the tab.
  QWidget* control(const std::string& nome) const;
  template <typename T>
  T* control(const std::string& nome) const {
    return qobject_cast<T*>(control(nome));
  }

  // Connects the slots' drops, clear and play buttons; once, after the
  // controls exist.
  void conectarRanuras();
  // Puts the limits the description declares on what the author types or
  // pastes into its edits and memos (their length, digits only in a
  // number's edit, never the separator the book parts a text at), however
  // the tab built them; once, after the controls exist.
  void ponerLimites();

  // The type's branch of the page load and store.
  void cargar();
  void gardar();

  // Steps of the type's own behaviour, run after each load with the
  // controls filled and before each store.
  void despoisCargar(std::function<void()> paso) { despoiscargar_.push_back(std::move(paso)); }
  void antesGardar(std::function<void()> paso) { antesgardar_.push_back(std::move(paso)); }

  // The colour of a `corhtml` text, or fallback when it cannot be read.
  static QColor cor(const std::string& corhtml, const QColor& fallback);

 private:
  void lerControis();
  void mostrarControis();
  void mostrarRanuras();

  const tovaru::editores::Descricion& descricion_;
  QWidget* pestana_;
  ContextoEditores c_;
  tovaru::editores::Estado estado_;
  std::vector<std::function<void()>> despoiscargar_;
  std::vector<std::function<void()>> antesgardar_;
};
