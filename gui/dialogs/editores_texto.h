// What the page-text editors use: the two text dialogs opened on an HTML
// viewer, and the drops of a text file from the text gallery.
//
// The media side wires, at start-up, the three viewers of page texts by
// name in their editors' tabs (visortexto in imaxetext, visormenu in menu,
// visorplantilla in plantilla): a click opens the rich-text editor, a text
// file dropped from the gallery replaces the text. An editor calls
// abrireditortexto(visor) from its source-editor button (`editar` of
// imaxetext, `SpeedButton69` of liga and `SpeedButton98` of menu, the
// `editarClick` pair, and `SpeedButton104` of plantilla), ponermemo(memo)
// once for each memo that takes text files dropped from the gallery
// (texto_ortograf, texto_dictado, raitext), and ponervisor for a viewer
// made under another name.
#pragma once

#include <QObject>
#include <functional>

#include "media/seleccion.h"
#include "platform/mensaxes.h"

class Dialogos;
class EditorTexto;
class EditorVisual;
class QPlainTextEdit;
class QWidget;
class VisorHtml;

class EditoresTexto : public QObject {
  Q_OBJECT
 public:
  // seleccion is the gallery selection that every drag carries; the dialogs
  // are made now, as children of xanela.
  EditoresTexto(const tovaru::SeleccionRecurso& seleccion, Dialogos& dialogos,
                std::function<QString(int)> textos, Mensaxes mensaxes, QWidget* xanela);

  // The rich-text editor on visor's text, modal; applying loads visor.
  void abrireditorvisual(VisorHtml* visor);
  // The HTML source editor on visor's text, modal; applying loads visor.
  void abrireditortexto(VisorHtml* visor);

  // The selected gallery text file becomes visor's text: its lines joined
  // by "<br>" in the 12-point font. A file that cannot be read leaves the
  // text as it was and the author is told why. Nothing without a text file
  // selected.
  void arrastrahtml(VisorHtml* visor);
  // The selected gallery text file becomes the memo's text, line by line
  // (CR LF between lines in a Memo's stored text); as above when it cannot
  // be read.
  void soltarmemo(QPlainTextEdit* memo);

  // Wires a viewer: a click opens the rich-text editor, a drag is taken
  // when it carries a text file (sobretexto) and its drop is arrastrahtml.
  void ponervisor(VisorHtml* visor);
  // Wires a memo's drops (sobretexto, soltarmemo); other drags, such as
  // text moved inside the memo, stay the memo's own.
  void ponermemo(QPlainTextEdit* memo);

  EditorVisual& feditor1() { return *feditor1_; }
  EditorTexto& feditortexto() { return *feditortexto_; }

 private:
  // The lines of the selected text file, or nothing (the author was told).
  std::optional<std::vector<std::string>> lerseleccion();

  const tovaru::SeleccionRecurso& seleccion_;
  Dialogos& dialogos_;
  Mensaxes mensaxes_;
  EditorVisual* feditor1_;
  EditorTexto* feditortexto_;
};
