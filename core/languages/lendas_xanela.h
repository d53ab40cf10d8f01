// The captions of the window's named controls: which entry of the caption
// table, or which of the program's own messages, each control shows, and
// where (its caption, the label beside an edit, or its hint). The window
// puts them on whenever a language is applied; the notice of what a book
// file leaves out names the teacher's fields by them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "languages/mensaxes.h"

namespace tovaru {

enum class Onde { caption, etiqueta, axuda };

// Where a text goes: the tab named by its caption (kXanela: anywhere on the
// window outside the tabs), the control's name and which of its texts.
struct Destino {
  const char* pestana;
  const char* control;
  Onde onde;
};
inline constexpr const char* kXanela = nullptr;

// prefixo + caption n1 [+ medio + caption n2] + sufixo; -1 leaves a caption out.
// Where medio ends in a blank, the blanks caption n2 begins with are left out.
struct Composicion {
  const char* prefixo;
  int n1;
  const char* medio;
  int n2;
  const char* sufixo;
};

struct Asignacion {
  Composicion texto;
  std::vector<Destino> destinos;
};

// The controls the program added captions, labels or hints to that no
// caption of the language table names: their texts are its own messages.
struct Propia {
  Mensaxe texto;
  std::vector<Destino> destinos;
};

const std::vector<Asignacion>& asignacions();
const std::vector<Propia>& propias();

// The composed text; texto(n) is caption n of the language.
std::string compor(const Composicion& c, const std::function<std::string(int)>& texto);

// A caption the window shows, in whichever language: the control that shows
// it and how, and what it is: an entry of the caption table as composed, a
// message of the program's own, the fixed text of the window's design, or,
// for a choice among buttons that has no caption of its own, the captions
// of its buttons told together.
struct Lenda {
  std::string control;
  Onde onde = Onde::caption;
  const Composicion* composicion = nullptr;
  std::optional<Mensaxe> mensaxe;
  std::string deseno;
  std::vector<Lenda> opcions;

  bool operator==(const Lenda&) const = default;
};

// The caption the window puts on control, of the tab captioned pestana or
// outside the tabs (kXanela), in place onde; none when it puts none there.
std::optional<Lenda> lendaxanela(const char* pestana, std::string_view control, Onde onde);

// The caption in language idioma (0..11; any other number, Spanish, as
// messages go), without the blanks that place it; the options of a choice
// are told "Caja 1 / Caja 2".
std::string textolenda(const Lenda& lenda, int idioma);

}  // namespace tovaru
