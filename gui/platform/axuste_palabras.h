// How a text control is to wrap the text it is about to be given: anywhere
// when the text holds a word too heavy to wrap at word boundaries in a
// moment (peso_palabras.h), else at words. The control is emptied first
// when the way changes, or the text it still holds would be laid out again
// the new way: a heavy word wrapped at words holds the window for seconds.
#pragma once

#include <QTextOption>

template <typename Texto>  // QTextEdit or QPlainTextEdit
void axustarpalabras(Texto& texto, bool longa) {
  const QTextOption::WrapMode modo =
      longa ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (texto.wordWrapMode() == modo) return;
  texto.clear();
  texto.setWordWrapMode(modo);
}
