// A text the program puts into a one-line edit (a page's field, a file's
// name, a setting of the book) shows from its start, as the author reads
// it: QLineEdit::setText leaves the cursor at the end, which scrolls a text
// longer than the edit to its end, and a click at the edit's left end then
// lands mid-text.
#pragma once

class QLineEdit;
class QString;

// A missing edit (a slot that shows no name) takes nothing.
void ponerTexto(QLineEdit* edit, const QString& texto);
