// Placing the controls of an editor tab where the window's design has them.
#pragma once

#include <QToolButton>

template <typename T>
T* colocar(T* control, const char* nome, int x, int y, int ancho, int alto) {
  control->setObjectName(nome);
  control->setGeometry(x, y, ancho, alto);
  return control;
}

inline QToolButton* botonPequeno(QWidget* pai, const char* nome, const char* texto, int x, int y) {
  auto* boton = colocar(new QToolButton(pai), nome, x, y, 22, 22);
  boton->setText(texto);
  return boton;
}
