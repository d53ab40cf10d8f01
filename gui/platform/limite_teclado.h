// The most characters an author may type into an edit. QLineEdit's own
// maximum length also cuts a text set by code, which would shorten a value
// stored in the book just by showing it; this limit holds for typing only.
#pragma once

class QLineEdit;
class QWidget;

void limitarTeclado(QLineEdit* edit, int maximo);

// QLineEdit's own maximum length (32,767 characters unless set) cuts a text
// set by code just the same: every one-line edit under raiz is given room
// for any text, so that a field shows, and stores back, all the book holds.
void senLimiteDeLonxitude(QWidget* raiz);
