/*
 * Builds one page type's editor description row by row. Each verb fills a Campo with its class,
 * control, column or page text and encodings, then appends it through engadir, so the rows keep
 * the order of the calls. Verbs that refine another (memoColumna, numero, son) call the base verb
 * and then change the row it returns. The free helpers build position keys, split numbered control
 * names and give the largest value a number of digits can hold.
 */
#include "editors/descricion.h"

#include <cctype>

#include "book/columnas.h"

namespace tovaru::editores {

std::string chavePosicion(const std::string& control, Eixo eixo) {
  // The cast uses Eixo's value as the index, so its values must run 0..3 in this order: an eixo of
  // value 1 on "Image4" gives "Image4.Top".
  static const char* const kEixos[] = {".Left", ".Top", ".Width", ".Height"};
  return control + kEixos[static_cast<int>(eixo)];
}

// The returned reference points into campos_ and holds only until the next row is added, since
// push_back may reallocate; callers set their extra fields before adding another row.
Campo& Descricion::engadir(Campo campo) {
  campos_.push_back(std::move(campo));
  return campos_.back();
}

Campo& Descricion::texto(const std::string& control, int columna) {
  Campo c;
  c.control = control;
  c.columna = columna;
  // columnadenumero decides cifras from the type's number and the column, so every row built on
  // texto carries it, including those from memoColumna, textos and numero.
  c.cifras = columnadenumero(tovaru::numero(tipo_), columna);
  return engadir(std::move(c));
}

Campo& Descricion::memo(const std::string& control, int textopaxina) {
  Campo c;
  c.control = control;
  // A memo binds page text textopaxina rather than a column, so columna keeps Campo's default.
  c.texto = textopaxina;
  c.multilina = true;
  return engadir(std::move(c));
}

Campo& Descricion::memoColumna(const std::string& control, int columna) {
  Campo& c = texto(control, columna);
  c.multilina = true;
  return c;
}

void Descricion::textos(const std::string& prefixo, int cantos, int columna, int primeiro) {
  // textos("txtmult", 4, 2) makes txtmult1..txtmult4 on columns 2..5.
  for (int n = 0; n < cantos; ++n) texto(prefixo + std::to_string(primeiro + n), columna + n);
}

Campo& Descricion::numero(const std::string& control, int columna, int cifras) {
  Campo& c = texto(control, columna);
  // Typing is limited to cifras characters and the range is 0..maiorDeCifras(cifras), so cifras 3
  // gives 0..999.
  c.lonxitudeMaxima = cifras;
  c.numero = true;
  c.minimo = 0;
  c.maximo = maiorDeCifras(cifras);
  return c;
}

std::pair<std::string, int> familia(const std::string& nome) {
  // Walks back over the trailing digits, so fin ends at the first of them.
  size_t fin = nome.size();
  while (fin > 0 && std::isdigit(static_cast<unsigned char>(nome[fin - 1]))) --fin;
  // No trailing digit, a name of digits only, or three digits or more all give number 0: "Edit145"
  // stays ("Edit145", 0), while "Image4" is ("Image", 4).
  if (fin == nome.size() || fin == 0 || nome.size() - fin > 2) return {nome, 0};
  // At most two digits and at least one reach stoi here, so it neither throws nor overflows.
  return {nome.substr(0, fin), std::stoi(nome.substr(fin))};
}

int maiorDeCifras(int cifras) {
  int maior = 0;
  // The cap at nine digits keeps 999999999 within int, where ten nines would overflow; cifras 0 or
  // below gives 0.
  for (int k = 0; k < cifras && k < 9; ++k) maior = maior * 10 + 9;
  return maior;
}

Campo& Descricion::nome(const std::string& control, int columna) {
  Campo c;
  c.clase = Clase::nome;
  c.control = control;
  c.columna = columna;
  // Unlike a texto row, a nome row has gardase cleared, as imaxe, son and rotulo rows do.
  c.gardase = false;
  return engadir(std::move(c));
}

Campo& Descricion::visor(const std::string& control, int textopaxina) {
  Campo c;
  c.clase = Clase::visor;
  c.control = control;
  c.texto = textopaxina;
  return engadir(std::move(c));
}

Campo& Descricion::marca(const std::string& control, int columna) {
  Campo c;
  c.clase = Clase::marca;
  c.control = control;
  c.columna = columna;
  return engadir(std::move(c));
}

void Descricion::marcas(const std::string& prefixo, int cantos, int columna, int primeiro) {
  for (int n = 0; n < cantos; ++n) marca(prefixo + std::to_string(primeiro + n), columna + n);
}

Campo& Descricion::radio(const std::string& grupo, int columna,
                         std::vector<std::pair<std::string, std::string>> botons) {
  Campo c;
  c.clase = Clase::radio;
  c.control = grupo;
  c.columna = columna;
  c.botons = std::move(botons);
  return engadir(std::move(c));
}

Campo& Descricion::lista(const std::string& control, int columna,
                         std::vector<std::string> elementos) {
  Campo c;
  c.clase = Clase::lista;
  c.control = control;
  c.columna = columna;
  c.elementos = std::move(elementos);
  return engadir(std::move(c));
}

Campo& Descricion::cor(const std::string& control, int columna, const std::string& defecto) {
  Campo c;
  c.clase = Clase::cor;
  c.control = control;
  c.columna = columna;
  c.defecto = defecto;
  return engadir(std::move(c));
}

Campo& Descricion::posicion(const std::string& control, Eixo eixo, int columna, int defecto) {
  Campo c;
  c.clase = Clase::posicion;
  c.control = control;
  c.eixo = eixo;
  c.columna = columna;
  // The default is kept as text, so 120 becomes "120", like every other row's defecto.
  c.defecto = std::to_string(defecto);
  return engadir(std::move(c));
}

Campo& Descricion::imaxe(const std::string& imaxe, const std::string& nome, int columna,
                         const std::string& borrar) {
  Campo c;
  c.clase = Clase::imaxe;
  c.control = imaxe;
  // nomeControl is the edit that shows the slot's file name and borrar the button that empties it.
  c.nomeControl = nome;
  c.columna = columna;
  c.borrar = borrar;
  c.gardase = false;
  return engadir(std::move(c));
}

Campo& Descricion::son(const std::string& tocar, const std::string& nome, int columna,
                       const std::string& borrar) {
  // son reuses imaxe and only changes the class, so it keeps gardase cleared too.
  Campo& c = imaxe(tocar, nome, columna, borrar);
  c.clase = Clase::son;
  return c;
}

Campo& Descricion::rotulo(const std::string& control, const std::string& encabeza) {
  Campo c;
  c.clase = Clase::rotulo;
  c.control = control;
  c.encabeza = encabeza;
  c.gardase = false;
  return engadir(std::move(c));
}

Campo& Descricion::gancho(std::function<void(Contexto&)> alCargar,
                          std::function<void(Contexto&)> alGardar, std::vector<int> columnas) {
  Campo c;
  c.clase = Clase::gancho;
  c.alCargar = std::move(alCargar);
  c.alGardar = std::move(alGardar);
  c.columnasGancho = std::move(columnas);
  return engadir(std::move(c));
}

void Descricion::columnasManexadores(std::vector<int> columnas, const std::string& nomes) {
  // Repeated calls append, so a column can appear twice.
  columnasmanexadores_.insert(columnasmanexadores_.end(), columnas.begin(), columnas.end());
  if (!nomes.empty())
    for (int columna : columnas) nomesmanexadores_[columna] = nomes + std::to_string(columna);
}

void Descricion::lendas(std::vector<std::pair<std::string, std::string>> lendas) {
  // A later caption for the same control replaces the earlier one.
  for (auto& [control, texto] : lendas) lendas_[control] = std::move(texto);
}

}  // namespace tovaru::editores
