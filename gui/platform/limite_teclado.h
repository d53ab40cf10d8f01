// The most characters an author may type into an edit. QLineEdit's own
// maximum length also cuts a text set by code, which would shorten a value
// stored in the book just by showing it; this limit holds for typing only.
#pragma once

class QLineEdit;

void limitarTeclado(QLineEdit* edit, int maximo);
