// What an author may type or paste into an edit: at most so many
// characters, and in a number's edit digits only. QLineEdit's own maximum
// length also cuts a text set by code, which would shorten a value stored in
// the book just by showing it; these limits hold for the author's changes
// only.
#pragma once

class QLineEdit;
class QWidget;

// maximo: the most characters; cifras: nothing but digits may be added.
void limitarTeclado(QLineEdit* edit, int maximo, bool cifras);

// QLineEdit's own maximum length (32,767 characters unless set) cuts a text
// set by code just the same: every one-line edit under raiz is given room
// for any text, so that a field shows, and stores back, all the book holds.
void senLimiteDeLonxitude(QWidget* raiz);
