// What the editors share: the book, the media slots with the gallery
// selection, sound, the mouse drag, the dialogs, the captions and messages
// in the interface language, and the page-text editors with the text drops.
#pragma once

#include <QString>
#include <functional>

#include "book/libro.h"
#include "platform/mensaxes.h"

class Dialogos;
class EditoresTexto;
class Posicionamento;
class Ranuras;
class Son;

struct ContextoEditores {
  tovaru::Libro& libro;
  Ranuras& ranuras;
  Son& son;
  Posicionamento& posicionamento;
  Dialogos& dialogos;
  std::function<QString(int)> textos;  // caption n of the current language
  Mensaxes mensaxes;                   // the program's own messages
  EditoresTexto& editorestexto;
};
