#include "publish/nomes.h"

#include <array>
#include <utility>

#include "text/arquivos.h"
#include "text/texto.h"
#include "text/utf8.h"

namespace tovaru {

namespace {

// Tried in this order at each position; no entry is a prefix of another.
constexpr std::array<std::pair<std::string_view, std::string_view>, 51> kCaracteres{{
    {" ", "_"},  {"à", "_a"}, {"á", "_a"}, {"â", "_a"}, {"ã", "_a"}, {"ä", "_a"}, {"è", "_e"},
    {"é", "_e"}, {"ê", "_e"}, {"ë", "_e"}, {"ì", "_i"}, {"í", "_i"}, {"î", "_i"}, {"ï", "_i"},
    {"ò", "_o"}, {"ó", "_o"}, {"ô", "_o"}, {"õ", "_o"}, {"ö", "_o"}, {"ù", "_u"}, {"ú", "_u"},
    {"û", "_u"}, {"ü", "uu"}, {"À", "A"},  {"Á", "A"},  {"Â", "A"},  {"Ã", "A"},  {"Ä", "A"},
    {"È", "E"},  {"É", "E"},  {"Ê", "E"},  {"Ë", "E"},  {"Ì", "I"},  {"Í", "I"},  {"Î", "I"},
    {"Ò", "O"},  {"Ó", "O"},  {"Ô", "O"},  {"Õ", "_O"}, {"Ö", "_O"}, {"Ù", "_U"}, {"Ú", "_U"},
    {"Û", "_U"}, {"Ü", "UU"}, {"ç", "cc"}, {"Ç", "CC"}, {"ñ", "nn"}, {"Ñ", "NN"}, {"º", "_o"},
    {"ª", "_a"}, {"_", "_"},
}};

// What would end or break a published name: ":" a drive or a web scheme to
// an unpacker or a browser, "|" a character Windows refuses in a file name
// (and the "||" between the parts of an item to the players of books
// published before), "," the end of an attachment in the book file.
std::string semseparadores(std::string texto) {
  for (const char* separador : {":", "|", ","}) texto = Cambia(texto, separador, "_");
  return texto;
}

// Two paths that differ in letter case are two files.
std::string chave(std::string_view texto) {
  return Cambia(texto, "\\", "/");
}

}  // namespace

std::string cambia_car(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    bool cambiado = false;
    for (const auto& [de, a] : kCaracteres) {
      if (texto.substr(i, de.size()) == de) {
        saida += a;
        i += de.size();
        cambiado = true;
        break;
      }
    }
    if (!cambiado) saida += texto[i++];
  }
  return saida;
}

std::string preparaexportar(std::string_view camino) {
  if (camino.empty()) return "";
  // A name from a disk that is not UTF-8 is taken as Latin-1, and what would
  // end it becomes "_", so that every archive, page and book file takes it.
  return semseparadores(cambia_car(utf8oulatin1(nomesimple(camino))));
}

std::string minusculas(std::string_view texto) {
  std::string saida(texto);
  for (char& c : saida)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return saida;
}

std::string nomecartafolseguro(std::string_view nome) {
  std::string saida = Cambia(Cambia(nome, "\\", "_"), "/", "_");
  if (saida.find_first_not_of('.') == std::string::npos) return "";
  return saida;
}

std::string nomecartafolrecursos(std::string_view nalmacen) {
  std::string nome = cambia_car(nalmacen);
  while (!nome.empty() && (nome.back() == '/' || nome.back() == '\\')) nome.pop_back();
  return nomecartafolseguro(semseparadores(nome));
}

std::string nomenumerado(std::string_view nome, int n) {
  const std::string tronco = sonome(nome);
  return tronco + "_" + std::to_string(n) + std::string(nome.substr(tronco.size()));
}

std::string NomesPublicados::engadir(const std::string& camino) {
  const std::string clave = chave(camino);
  if (auto atopado = nomes_.find(clave); atopado != nomes_.end()) return atopado->second;
  const std::string base = preparaexportar(camino);
  std::string nome = base;
  for (int n = 2; usados_.count(minusculas(nome)); ++n) nome = nomenumerado(base, n);
  usados_[minusculas(nome)] = clave;
  nomes_[clave] = nome;
  return nome;
}

std::string NomesPublicados::nome(std::string_view camino) const {
  if (auto atopado = nomes_.find(chave(camino)); atopado != nomes_.end()) return atopado->second;
  return preparaexportar(camino);
}

void NomesPublicados::marcarescrito(std::string_view camino) {
  escritos_.insert(chave(camino));
}

bool NomesPublicados::escrito(std::string_view camino) const {
  return escritos_.count(chave(camino)) > 0;
}

}  // namespace tovaru
