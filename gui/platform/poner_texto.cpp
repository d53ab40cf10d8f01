/*
 * Sets a line edit's text and moves its cursor back to the start.
 */
#include "platform/poner_texto.h"

#include <QLineEdit>

void ponerTexto(QLineEdit* edit, const QString& texto) {
  if (!edit) return;
  edit->setText(texto);
  edit->setCursorPosition(0);
}
