#include "platform/texto_rico_qt.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <cmath>

#include "text/codigos_html.h"
#include "text/web.h"

namespace {

QColor qcor(tovaru::Cor cor) {
  return QColor(cor & 255, cor >> 8 & 255, cor >> 16 & 255);
}

int alinamentode(Qt::Alignment alinamento) {
  if (alinamento & Qt::AlignHCenter) return tovaru::kCentro;
  if (alinamento & (Qt::AlignRight | Qt::AlignTrailing)) return tovaru::kDereita;
  return tovaru::kEsquerda;
}

Qt::Alignment qalinamento(int alinamento) {
  if (alinamento == tovaru::kCentro) return Qt::AlignHCenter;
  if (alinamento == tovaru::kDereita) return Qt::AlignRight | Qt::AlignAbsolute;
  return Qt::AlignLeft | Qt::AlignAbsolute;
}

void engadir(tovaru::Paragrafo& paragrafo, const QString& texto, const tovaru::Fonte& fonte) {
  if (texto.isEmpty()) return;
  if (paragrafo.tramos.empty() || paragrafo.tramos.back().fonte != fonte)
    paragrafo.tramos.push_back({"", fonte});
  paragrafo.tramos.back().texto += texto.toStdString();
}

// A picture the page can show by its web address is kept as the image
// code; one held only by the program it was copied from is left out.
QString codigoDeImaxe(const QTextCharFormat& formato) {
  const std::string fonte = formato.toImageFormat().name().toStdString();
  if (!formato.isImageFormat() || !tovaru::esenderezoweb(fonte)) return {};
  return QString::fromStdString(tovaru::codigoimaxe(fonte));
}

bool naTaboa(const QTextBlock& bloque) {
  return bloque.isValid() && QTextCursor(bloque).currentTable();
}

// A table's cells are read as lines; the empty lines Qt keeps before and
// after a table belong to its frame, not to the text.
bool bordoDeTaboa(const QTextBlock& bloque) {
  return bloque.text().isEmpty() && !naTaboa(bloque) &&
         (naTaboa(bloque.previous()) || naTaboa(bloque.next()));
}

// Reads a document block by block into paragraphs. A link shows as the
// link code around its text, as the editor shows the links of the texts it
// opens.
class Lector {
 public:
  Lector(tovaru::DocumentoRico& rico, const QTextDocument& documento)
      : rico_(rico), documento_(documento) {}

  void ler(const QTextBlock& bloque) {
    tovaru::Paragrafo paragrafo;
    paragrafo.alinamento = alinamentode(bloque.blockFormat().alignment());
    paragrafo.puntos = bloque.textList() != nullptr;
    rico_.paragrafos.push_back(paragrafo);
    for (auto fragmento = bloque.begin(); !fragmento.atEnd(); ++fragmento)
      ler(fragmento.fragment(), paragrafo);
    ligar({});
  }

 private:
  void ler(const QTextFragment& f, const tovaru::Paragrafo& paragrafo) {
    const QTextCharFormat formato = f.charFormat();
    const tovaru::Fonte fonte = fontedeformato(formato, documento_);
    ligar(formato.isAnchor() ? formato.anchorHref() : QString(), fonte);
    QString anaco;
    for (const QChar c : f.text()) {
      if (c == QChar::ObjectReplacementCharacter) {
        anaco += codigoDeImaxe(formato);
      } else if (c == QChar::LineSeparator) {
        engadir(rico_.paragrafos.back(), anaco, fonte);
        anaco.clear();
        rico_.paragrafos.push_back(paragrafo);
      } else {
        anaco += c;
      }
    }
    engadir(rico_.paragrafos.back(), anaco, fonte);
    fonte_ = fonte;
  }

  // Closes the open link and opens the one at enderezo, empty for none.
  void ligar(const QString& enderezo, const tovaru::Fonte& fonte = {}) {
    if (enderezo == liga_) return;
    if (!liga_.isEmpty())
      engadir(rico_.paragrafos.back(), QString::fromUtf8(tovaru::kPecharLiga), fonte_);
    if (!enderezo.isEmpty())
      engadir(rico_.paragrafos.back(),
              QString::fromStdString(tovaru::abrirliga(enderezo.toStdString())), fonte);
    liga_ = enderezo;
  }

  tovaru::DocumentoRico& rico_;
  const QTextDocument& documento_;
  QString liga_;         // the address of the link being read
  tovaru::Fonte fonte_;  // the font of the last characters read
};

}  // namespace

QTextCharFormat formatodefonte(const tovaru::Fonte& fonte) {
  QTextCharFormat formato;
  formato.setFontFamilies({QString::fromStdString(fonte.nome)});
  formato.setFontPointSize(fonte.tamano);
  formato.setForeground(qcor(fonte.cor));
  formato.setFontWeight(fonte.negra ? QFont::Bold : QFont::Normal);
  formato.setFontItalic(fonte.cursiva);
  formato.setFontUnderline(fonte.sublinada);
  return formato;
}

tovaru::Fonte fontedeformato(const QTextCharFormat& formato, const QTextDocument& documento) {
  const QFont base = documento.defaultFont();
  tovaru::Fonte fonte;
  const QStringList familias = formato.fontFamilies().toStringList();
  fonte.nome = (familias.isEmpty() ? base.family() : familias.first()).toStdString();
  double puntos = base.pointSizeF();
  if (formato.hasProperty(QTextFormat::FontPointSize))
    puntos = formato.fontPointSize();
  else if (formato.hasProperty(QTextFormat::FontPixelSize))
    puntos = formato.intProperty(QTextFormat::FontPixelSize) * 0.75;
  else if (formato.hasProperty(QTextFormat::FontSizeAdjustment) && formato.font().pointSizeF() > 0)
    // A heading's size is a step from the document's font, which the
    // document works out into the font of the formats it holds.
    puntos = formato.font().pointSizeF();
  fonte.tamano = std::max(1, static_cast<int>(std::lround(puntos)));
  const QColor cor = formato.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                                 : formato.foreground().color();
  fonte.cor = tovaru::corrgb(cor.red(), cor.green(), cor.blue());
  fonte.negra = formato.fontWeight() > QFont::Medium;
  fonte.cursiva = formato.fontItalic();
  fonte.sublinada = formato.fontUnderline();
  return fonte;
}

tovaru::DocumentoRico lerdocumento(const QTextDocument& documento) {
  tovaru::DocumentoRico rico;
  rico.fonte = fontedeformato(QTextCharFormat(), documento);
  Lector lector(rico, documento);
  for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next())
    if (!bordoDeTaboa(bloque)) lector.ler(bloque);
  return rico;
}

// Qt marks every item of a list to be laid out again each time one is
// added, in time that grows with the square of the items: a list of 10,000
// took it seconds to make and more to paste. Bullets show the same however
// their items are grouped, so a run of them is made as lists of this many.
constexpr int kItensLista = 100;

void escribirdocumento(const tovaru::DocumentoRico& rico, QTextDocument& documento) {
  documento.clear();
  QTextCursor cursor(&documento);
  // In one edit block the editor lays the text out once: otherwise it lays
  // a paragraph out again at each run, in time that grows with the square
  // of its runs (400,000 took minutes).
  cursor.beginEditBlock();
  QTextList* lista = nullptr;
  tovaru::Fonte actual = rico.fonte;
  for (std::size_t n = 0; n < rico.paragrafos.size(); ++n) {
    const tovaru::Paragrafo& p = rico.paragrafos[n];
    QTextBlockFormat bloque;
    bloque.setAlignment(qalinamento(p.alinamento));
    // Typing at the start of a line continues its first characters' format.
    for (const tovaru::Tramo& t : p.tramos) {
      if (t.texto.empty()) continue;
      actual = t.fonte;
      break;
    }
    if (n == 0) {
      cursor.setBlockFormat(bloque);
      cursor.setBlockCharFormat(formatodefonte(actual));
    } else {
      cursor.insertBlock(bloque, formatodefonte(actual));
    }
    if (!p.puntos) {
      lista = nullptr;
    } else if (lista && lista->count() < kItensLista) {
      lista->add(cursor.block());
    } else {
      lista = cursor.createList(QTextListFormat::ListDisc);
    }
    for (const tovaru::Tramo& t : p.tramos) {
      cursor.insertText(QString::fromStdString(t.texto), formatodefonte(t.fonte));
      actual = t.fonte;
    }
  }
  cursor.endEditBlock();
}
