// What a save would leave out of the book file with the teacher's work in it:
// an item of a page (a pair, a gallery's picture, an image to identify, an
// answer, a sentence...) whose line the file holds only while its first
// medium or text is set. Without it the line goes, and with it the text, the
// sound or the second picture the teacher gave the item; a reading then
// moves the items after it up. The file keeps that form, so the window asks
// before it saves.
#pragma once

#include <vector>

#include "book/libro.h"

namespace tovaru {

enum class Contido { texto, imaxe, son };

struct Perda {
  int paxina = 0;  // the page's number in the book, from 1
  int item = 0;    // the item's number on its page, from 1
  // What the item holds that the file would lose, in the order its line
  // names it.
  std::vector<Contido> contidos;
};

// Every item of the book that saving would leave out while it holds a text
// or a medium, by page and item. An item holding neither loses nothing; nor
// does a place, a box or a number that belongs to a missing picture.
std::vector<Perda> perdasgardar(const Libro& libro);

}  // namespace tovaru
