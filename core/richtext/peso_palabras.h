// How heavy a word Qt lays out at word boundaries in a moment: the one rule
// the page-text viewer, the memos and the rich-text editor follow. Each
// time a line fills, Qt looks for where to wrap it from the start of the
// word that overflows; so the work a word costs grows with its bytes times
// its bytes again, each change of format inside it counting there as some
// sixty bytes (measured on Qt 6 in the viewer: a plain word of 10,000 bytes
// takes a twentieth of a second, 40,000 one second; a word of 4,000
// one-letter runs of alternating bold half a second, 12,800 seven). A text
// with a word that costs more than a plain word of the limit's bytes wraps
// anywhere instead.
#pragma once

#include <cstddef>
#include <string_view>

namespace tovaru {

// The bytes of the longest plain word a text may hold and still wrap at
// word boundaries.
inline constexpr std::size_t kPalabraLonga = 10'000;
// What a change of format inside a word counts for, against a byte.
inline constexpr std::size_t kPesoFormato = 64;

// Weighs the words of a text read piece by piece.
class PesoPalabras {
 public:
  explicit PesoPalabras(std::size_t limite = kPalabraLonga) : limite_(limite) {}

  // Characters of the text: a blank or a line end ends the word.
  void texto(std::string_view texto);
  // A change of format: it weighs inside a word, not at its start.
  void formato();
  // A paragraph or a line that ends, and the word with it.
  void fin();

  // Whether a word read so far costs more than the limit.
  bool longa() const { return longa_; }

 private:
  void pesar();

  std::size_t limite_;
  std::size_t bytes_ = 0;     // of the word being read
  std::size_t formatos_ = 0;  // changes of format in it
  bool longa_ = false;
};

}  // namespace tovaru
