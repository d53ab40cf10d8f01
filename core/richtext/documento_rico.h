// A page text as the rich-text editor holds it: paragraphs, each with its
// alignment and bullet, made of runs of characters that share one format.
// The HTML reader fills it and the HTML writer walks it; the editor window
// turns it into its own text document and back.
#pragma once

#include <string>
#include <vector>

#include "text/cores.h"

namespace tovaru {

// A character format: the font name, its size in points, its colour and
// the three styles.
struct Fonte {
  std::string nome = "Arial";
  int tamano = 12;
  Cor cor = 0;
  bool negra = false;
  bool cursiva = false;
  bool sublinada = false;

  bool operator==(const Fonte&) const = default;
};

// Paragraph alignment, numbered as the editor numbers it.
enum Alinamento : int { kEsquerda = 0, kDereita = 1, kCentro = 2 };

// Characters in one format. The text is UTF-8 and holds no line ends.
struct Tramo {
  std::string texto;
  Fonte fonte;

  bool operator==(const Tramo&) const = default;
};

struct Paragrafo {
  int alinamento = kEsquerda;
  bool puntos = false;  // a bulleted paragraph
  std::vector<Tramo> tramos;

  bool operator==(const Paragrafo&) const = default;
};

struct DocumentoRico {
  // The editor's own font: what an empty text is written in.
  Fonte fonte;
  std::vector<Paragrafo> paragrafos;

  bool operator==(const DocumentoRico&) const = default;
};

}  // namespace tovaru
