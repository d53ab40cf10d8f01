// The rich-text control's side of the page-text conversion: a Qt text
// document read into the core's rich document and written from it. Fonts
// unset in the text are the document's default font, a heading's in the
// size it shows at; colours unset are black; any list counts as bullets; a
// table's cells are lines; alignment other than centre and right counts as
// left.
#pragma once

#include "richtext/documento_rico.h"

class QTextCharFormat;
class QTextDocument;

// The document's paragraphs and runs. A line break inside a paragraph
// (Shift+Enter) starts a new paragraph, as the HTML has only one kind of
// line; a link is read as the link code around its text and a picture with
// a web address as the image code, the forms the text keeps them in; other
// objects are left out.
tovaru::DocumentoRico lerdocumento(const QTextDocument& documento);

// Replaces the document's content. A paragraph types in the format of its
// first characters, an empty one in that of the text before it.
void escribirdocumento(const tovaru::DocumentoRico& rico, QTextDocument& documento);

// The character format of a font, and the font of a character format read
// against the document's default font.
QTextCharFormat formatodefonte(const tovaru::Fonte& fonte);
tovaru::Fonte fontedeformato(const QTextCharFormat& formato, const QTextDocument& documento);
