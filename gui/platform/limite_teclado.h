// What an author may type or paste into an edit: at most so many
// characters, in a number's edit digits only, and never the character at
// which the book keeps the edit's text parted. QLineEdit's own maximum
// length also cuts a text set by code, which would shorten a value stored in
// the book just by showing it; these limits hold for the author's changes
// only.
#pragma once

#include <QChar>

class QLineEdit;
class QWidget;

// maximo: the most characters; cifras: nothing but digits may be added;
// separador: a character that may not be added (QChar() for none), whose
// refusal shows the edit's hint.
void limitarTeclado(QLineEdit* edit, int maximo, bool cifras, QChar separador = {});

// Shows the hint of a control that refused a separator, which says why,
// just below the control.
void avisarSeparador(QWidget* control);

// QLineEdit's own maximum length (32,767 characters unless set) cuts a text
// set by code just the same: every one-line edit under raiz is given room
// for any text, so that a field shows, and stores back, all the book holds.
void senLimiteDeLonxitude(QWidget* raiz);
