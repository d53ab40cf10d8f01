// What the widget tests share: a main window made in a private folder (its
// own tovaru.cfg, never the user's) and dialogs the test answers.
#pragma once

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>

#include "book/catalogo.h"
#include "editors/descricions.h"
#include "languages/taboa_idiomas.h"
#include "platform/dialogos.h"
#include "platform/pestanas.h"
#include "shell/xanela_principal.h"

// A file's whole content, and a file written with the given content.
inline QByteArray ler(const QString& arquivo) {
  QFile f(arquivo);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

inline void escribir(const QString& arquivo, const QByteArray& contido) {
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  f.write(contido);
}

// A book file with one libro element per number, each of that many
// question pages headed by their place in the file.
inline QByteArray libroDePaxinas(std::initializer_list<int> libros) {
  QByteArray texto = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\"><config/>";
  int paxina = 0;
  for (int n : libros) {
    texto += "<libro>";
    for (int i = 0; i < n; ++i)
      texto += "<paxina><tipo>10</tipo><cabeceira>" + QByteArray::number(++paxina) +
               "</cabeceira></paxina>";
    texto += "</libro>";
  }
  return texto + "</qob>";
}

// A copy of a file cut at half its bytes, as a copy or a download that
// stopped leaves it.
inline void escribirMetade(const QString& orixe, const QString& destino) {
  const QByteArray bytes = ler(orixe);
  escribir(destino, bytes.left(bytes.size() / 2));
}

// The first n bytes of the 32 x 24 GIF that GraphicsMagick wrote in data
// sub-blocks of 254 bytes: at 479 it stops right after the first of them,
// at 860 after its last pixel, before the end code.
inline void escribirGif254(const QString& destino, int n) {
  escribir(destino, ler(TOVARU_CORE_FIXTURES "/imaxes/subbloques_254.gif").left(n));
}

// A picture of colour gradients: its coded data outweigh its file's
// headers, so that half its file ends within the picture.
inline QImage degradado(int ancho, int alto) {
  QImage imaxe(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) imaxe.setPixel(x, y, qRgb(2 * x, 2 * y, x ^ y));
  return imaxe;
}

// Whether texto holds a letter: a number or an arrow names nothing.
inline bool tenLetra(const QString& texto) {
  return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetter(); });
}

// The text a page editor's edit or memo shows.
inline QString textoDe(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
}

// A row of column "tipo" for each page type that has an editor, named by
// the type.
inline void unhaFilaPorEditor() {
  QTest::addColumn<int>("tipo");
  for (const tovaru::editores::Descricion* d : tovaru::editores::descricions())
    QTest::newRow(tovaru::tipopaxina(tovaru::numero(d->tipo()))->nome.data())
        << tovaru::numero(d->tipo());
}

// A row of column "indice" for each interface language, named by its code.
inline void unhaFilaPorIdioma() {
  QTest::addColumn<int>("indice");
  for (int i = 0; i < tovaru::kNumIdiomas; ++i)
    QTest::newRow(tovaru::codigosidioma[i].data()) << i;
}

// Opening a book makes its folder the current one; a test's folder goes.
struct GardaCartafolActual {
  const QString cartafol = QDir::currentPath();
  ~GardaCartafolActual() { QDir::setCurrent(cartafol); }
};

// Answers questions from a queue (true = Yes/OK) and records what was asked.
class DialogosProba : public Dialogos {
 public:
  std::deque<bool> respostas;
  std::deque<QString> arquivos;  // names the file choosers return
  QStringList preguntas;
  QStringList avisos;
  std::deque<QColor> cores;        // colours the colour dialog returns
  QList<QColor> coresiniciais;     // the colour each colour dialog started from
  std::deque<QString> cartafoles;  // folders the folder chooser returns

  bool siNon(const QString& texto) override { return responder("siNon: " + texto); }
  bool aceptarCancelar(const QString& texto) override {
    return responder("aceptarCancelar: " + texto);
  }
  void aviso(const QString& texto) override { avisos << texto; }
  QString abrirArquivo(const QString&) override { return seguinteArquivo(); }
  QString gardarArquivo(const QString&, const QString&) override { return seguinteArquivo(); }
  QStringList abrirArquivos(const QString&) override {
    QStringList todos(arquivos.begin(), arquivos.end());
    arquivos.clear();
    return todos;
  }
  QString escollerCartafol(const QString&) override {
    if (cartafoles.empty()) return {};
    QString c = cartafoles.front();
    cartafoles.pop_front();
    return c;
  }
  QColor escollerCor(const QColor& inicial) override {
    coresiniciais << inicial;
    if (cores.empty()) return {};
    QColor c = cores.front();
    cores.pop_front();
    return c;
  }

 private:
  bool responder(const QString& pregunta) {
    preguntas << pregunta;
    if (respostas.empty()) return false;
    const bool r = respostas.front();
    respostas.pop_front();
    return r;
  }
  QString seguinteArquivo() {
    if (arquivos.empty()) return {};
    QString a = arquivos.front();
    arquivos.pop_front();
    return a;
  }
};

struct XanelaProba {
  QTemporaryDir cartafol;
  std::unique_ptr<XanelaPrincipal> xanela;
  DialogosProba* dialogos = nullptr;

  // codigo: the language kept in tovaru.cfg ("GAL"), or empty for none.
  explicit XanelaProba(const QByteArray& codigo = "ESP") {
    const QString cfg = cartafol.filePath("tovaru.cfg");
    if (!codigo.isEmpty()) escribir(cfg, codigo + "\r\n");
    xanela = std::make_unique<XanelaPrincipal>(QStringLiteral(TOVARU_SOURCE_DATA_DIR), cfg,
                                               QStringLiteral("es"));
    auto d = std::make_unique<DialogosProba>();
    dialogos = d.get();
    xanela->ponerDialogos(std::move(d));
    xanela->show();
  }

  // A new book whose one page, of type indice + 1, is open in its editor.
  void novoLibroConPaxina(int indice) {
    xanela->SpeedButton135Click();
    xanela->SpeedButton11Click();
    xanela->iniciatipo(indice);
  }

  // The tab of the editor of page type tipo.
  QWidget* editor(int tipo) const {
    return xanela->tipaxinas()->widget(tovaru::tipopaxina(tipo)->tab);
  }

  XanelaPrincipal& operator*() { return *xanela; }
  XanelaPrincipal* operator->() { return xanela.get(); }

  template <typename T = QWidget>
  T* control(const char* nome) {
    T* c = xanela->findChild<T*>(nome);
    if (!c) qFatal("no control %s", nome);
    return c;
  }
};
