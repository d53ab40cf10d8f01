// The form of a page-type editor built from its description: every control
// the description names and the tab does not hold yet, in the description's
// order, laid out by Qt layouts so that the captions of every language fit.
// Numbered families that follow one another (txtmult1..4, txtmulta1..4,
// chktest1..4) share a grid, one row a number.
#pragma once

class EditorTipo;
class QBoxLayout;

void construirFormulario(EditorTipo& editor, QBoxLayout* onde);
