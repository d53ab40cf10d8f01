#include "platform/texto_rico_qt.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cmath>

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
  for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
    tovaru::Paragrafo paragrafo;
    paragrafo.alinamento = alinamentode(bloque.blockFormat().alignment());
    paragrafo.puntos = bloque.textList() != nullptr;
    rico.paragrafos.push_back(paragrafo);
    for (auto fragmento = bloque.begin(); !fragmento.atEnd(); ++fragmento) {
      const QTextFragment f = fragmento.fragment();
      const tovaru::Fonte fonte = fontedeformato(f.charFormat(), documento);
      QString anaco;
      for (const QChar c : f.text()) {
        if (c == QChar::ObjectReplacementCharacter) continue;
        if (c == QChar::LineSeparator) {
          engadir(rico.paragrafos.back(), anaco, fonte);
          anaco.clear();
          rico.paragrafos.push_back(paragrafo);
          continue;
        }
        anaco += c;
      }
      engadir(rico.paragrafos.back(), anaco, fonte);
    }
  }
  return rico;
}

void escribirdocumento(const tovaru::DocumentoRico& rico, QTextDocument& documento) {
  documento.clear();
  QTextCursor cursor(&documento);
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
    } else if (lista) {
      lista->add(cursor.block());
    } else {
      lista = cursor.createList(QTextListFormat::ListDisc);
    }
    for (const tovaru::Tramo& t : p.tramos) {
      cursor.insertText(QString::fromStdString(t.texto), formatodefonte(t.fonte));
      actual = t.fonte;
    }
  }
}
