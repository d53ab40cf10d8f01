#include "bookfile/volta_paxina.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "book/catalogo.h"
#include "bookfile/documento_libro.h"
#include "bookfile/escrita_paxina.h"
#include "bookfile/estado_lectura.h"
#include "bookfile/lectura_libro.h"
#include "bookfile/regras_lectura.h"
#include "text/arquivos.h"
#include "text/linas_texto.h"
#include "text/texto.h"
#include "text/utf8.h"

namespace tovaru {

std::string& valorfonte(PaxinaLida& paxina, int fonte) {
  return fonte < 0 ? paxina.textos[static_cast<size_t>(-fonte)]
                   : paxina.fila[static_cast<size_t>(fonte)];
}

const std::string& valorfonte(const PaxinaLida& paxina, int fonte) {
  return fonte < 0 ? paxina.textos[static_cast<size_t>(-fonte)]
                   : paxina.fila[static_cast<size_t>(fonte)];
}

namespace {

constexpr int kFontes = kColumnas - kPrimeiraFonte;

// The mark that stands for a value in a trace: "@" and "m" for a media
// reference, "c" otherwise, then the place and "@". It reads back through
// any element, attribute or CDATA section, and as the file name of a medium.
std::string marca(int fonte, bool medio) {
  return std::string("@") + (medio ? 'm' : 'c') + std::to_string(fonte) + "@";
}

struct Marca {
  int fonte;
  bool medio;
};

// The marks a value holds, in order, from what a trace wrote.
std::vector<Marca> marcas(std::string_view valor) {
  std::vector<Marca> atopadas;
  for (size_t i = valor.find('@'); i != std::string_view::npos; i = valor.find('@', i + 1)) {
    if (i + 2 >= valor.size() || (valor[i + 1] != 'm' && valor[i + 1] != 'c')) continue;
    size_t fin = i + 2;
    if (valor[fin] == '-') ++fin;
    const size_t cifras = fin;
    while (fin < valor.size() && fin - cifras < 3 && valor[fin] >= '0' && valor[fin] <= '9') ++fin;
    if (fin == cifras || fin >= valor.size() || valor[fin] != '@') continue;
    const int fonte = std::stoi(std::string(valor.substr(i + 2, fin - i - 2)));
    if (fonte < kPrimeiraFonte || fonte >= kColumnas) continue;
    atopadas.push_back({fonte, valor[i + 1] == 'm'});
    i = fin;
  }
  return atopadas;
}

std::optional<Marca> lermarca(std::string_view valor) {
  const std::vector<Marca> todas = marcas(valor);
  return todas.empty() ? std::nullopt : std::optional<Marca>(todas.front());
}

// Whether a book file of form forma gives the medium at ruta back under its
// own path. A saved file stores the path against the book's folder with
// "\" between its names, and a reading takes every "\" for one: a name
// that holds a "\" comes back as another file. The book's folder is not
// chosen yet; the medium's own stands for it. A publication stores the
// names it gives.
bool volvecamino(std::string_view ruta, FormaLibro forma) {
  if (forma == FormaLibro::publicar || !ruta.starts_with('/')) return true;
  const std::filesystem::path camino(ruta);
  const std::string gardado = preparaprevia((camino.parent_path() / "libro.qobe").string(), ruta);
  return pathnomeado(gardado, camino.parent_path().string()) == camino.lexically_normal().string();
}

// The page lines of paxina in form forma; traced, every value as its mark.
std::string linaspaxina(const PaxinaLida& paxina, FormaLibro forma, bool rastrexada) {
  Escritura escritura;
  escritura.forma = forma;
  // A writer's own name for a medium matters here only as far as a reading
  // takes the medium back from it, under the path the page gives it, which
  // the trace then gives back. A web address stands for every such medium:
  // the reader keeps it as it is, without looking for a file.
  escritura.referencia = [forma](std::string_view ruta) {
    return std::string(nomeamedio(ruta) && volvecamino(ruta, forma) ? "http://m" : "");
  };
  if (rastrexada) escritura.rastro = marca;
  Linas linas;
  EscritaPaxina(paxina.fila, paxina.textos, escritura, linas).escribir(1);
  return linas.texto();
}

// The page a reading of a book file holding only these page lines gives.
PaxinaLida lerlinas(const std::string& linas) {
  const std::string texto =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n"
      "    <libro>\r\n" +
      linas + "    </libro>\r\n</qob>\r\n";
  // The page is read as an import into the first row of a book kept for
  // it: a whole book is large to make for every page.
  static thread_local const std::unique_ptr<Libro> libro = std::make_unique<Libro>();
  libro->paxinas[1] = {};
  libro->textospax[1] = {};
  libro->lectura.paxdesde = 1;
  libro->lectura.paxata = 1;
  libro->lectura.paxdestino = 0;
  PaxinaLida lida;
  try {
    TXMLDoc doc;
    analizartextolibro(textodelibro(textoxml(texto)), doc);
    EstadoLectura estado{.libro = *libro,
                         .completa = false,
                         .dirlibro = "/",
                         .dirlectura = "/",
                         .dirrecursoslectura = ""};
    LoadItem(raizlibro(doc), estado);
    lida = {std::move(libro->paxinas[1]), std::move(libro->textospax[1])};
  } catch (const std::exception&) {
    // Nothing of a page the reader refuses comes back.
  }
  return lida;
}

}  // namespace

VoltaPaxina voltapaxina(const PaxinaLida& paxina, FormaLibro forma) {
  PaxinaLida lida = lerlinas(linaspaxina(paxina, forma, false));
  return {lida, lida};
}

void seguirrastro(VoltaPaxina& volta, const PaxinaLida& paxina, FormaLibro forma) {
  const PaxinaLida rastro = lerlinas(linaspaxina(paxina, forma, true));
  // Where each place's value went: the places whose read value carries its
  // mark, its own first.
  std::array<std::optional<Marca>, kFontes> orixe;
  std::array<int, kFontes> destino;
  destino.fill(kColumnas);
  for (int fonte = kPrimeiraFonte; fonte < kColumnas; ++fonte) {
    const auto i = static_cast<size_t>(fonte - kPrimeiraFonte);
    orixe[i] = lermarca(valorfonte(rastro, fonte));
    if (!orixe[i]) continue;
    // A medium that comes back is the page's own.
    std::string& lido = valorfonte(volta.lida, fonte);
    if (orixe[i]->medio && !lido.empty()) lido = valorfonte(paxina, orixe[i]->fonte);
    int& onde = destino[static_cast<size_t>(orixe[i]->fonte - kPrimeiraFonte)];
    if (onde == kColumnas || fonte == orixe[i]->fonte) onde = fonte;
  }
  for (int fonte = kPrimeiraFonte; fonte < kColumnas; ++fonte) {
    const auto i = static_cast<size_t>(fonte - kPrimeiraFonte);
    std::string& enlugar = valorfonte(volta.enlugar, fonte);
    if (destino[i] != kColumnas)
      enlugar = valorfonte(volta.lida, destino[i]);
    else if (orixe[i])
      // Another place's value took this one's place, and this one's is not
      // in the file.
      enlugar.clear();
    else
      enlugar = valorfonte(volta.lida, fonte);
  }
}

Items itemspaxina(const PaxinaLida& paxina, FormaLibro forma) {
  // Every place filled writes every line the page can have in its mode:
  // the writers choose lines by whether a place is empty or names a medium,
  // and by the codes of the places that hold one, which stay.
  PaxinaLida chea = paxina;
  for (int fonte = kPrimeiraFonte; fonte < kColumnas; ++fonte)
    if (valorfonte(chea, fonte).empty()) valorfonte(chea, fonte) = "x";
  const std::string linas = linaspaxina(chea, forma, true);

  struct Lina {
    std::string elemento;
    std::vector<int> fontes;
  };
  std::vector<Lina> lidas;
  std::map<std::string, int> veces;
  for (const std::string& enteira : partirlinas(linas)) {
    const std::string_view lina = recortar(enteira);
    if (!lina.starts_with('<') || lina.starts_with("</")) continue;
    Lina l{std::string(lina.substr(1, lina.find_first_of(" >/", 1) - 1)), {}};
    for (const Marca& m : marcas(lina)) l.fontes.push_back(m.fonte);
    ++veces[l.elemento];
    lidas.push_back(std::move(l));
  }

  Items items{};
  std::map<std::string, int> vistas;
  for (const Lina& l : lidas) {
    const int n = ++vistas[l.elemento];
    if (veces[l.elemento] < 2) continue;
    for (int fonte : l.fontes) items[static_cast<size_t>(fonte - kPrimeiraFonte)] = n;
  }
  // A place no line of this mode writes still belongs to the item whose
  // repeated element the reader fills it from: the item's texts of a pairs
  // page of sounds.
  const int tipo = tipodecolumna(paxina.fila[col::tipo]);
  for (const auto& [elemento, cantos] : veces) {
    const Regra* regra = cantos < 2 ? nullptr : buscarregra(Ambito::paxina, elemento, tipo);
    if (!regra || regra->contador == Contador::ningun) continue;
    std::vector<int> bases;
    if (const auto* c = std::get_if<Columna>(&regra->valor)) bases.push_back(c->base);
    for (const RegraAtributo& a : regra->atributos)
      if (const auto* c = std::get_if<Columna>(&a.destino)) bases.push_back(c->base);
    for (int columna = 1; columna < kColumnas; ++columna) {
      int& item = items[static_cast<size_t>(columna - kPrimeiraFonte)];
      if (item != 0 || linas.find(marca(columna, false)) != std::string::npos ||
          linas.find(marca(columna, true)) != std::string::npos)
        continue;
      for (int base : bases)
        if (columna - base >= 1 && columna - base <= cantos && (item == 0 || columna - base < item))
          item = columna - base;
    }
  }
  return items;
}

}  // namespace tovaru
