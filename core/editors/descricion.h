// The description of one page type's editor: its rows in load order, built
// with a few verbs so that each type reads like the table of its controls.
// Families of numbered controls (txtmult1..txtmult4) are one call.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "book/catalogo.h"
#include "editors/campo.h"

namespace tovaru::editores {

class Descricion {
 public:
  explicit Descricion(Tipo tipo) : tipo_(tipo) {}

  Tipo tipo() const { return tipo_; }
  const std::vector<Campo>& campos() const { return campos_; }

  // An edit of a column (a memo with multilina), or of page text n. An
  // edit of a column the type keeps a whole number in takes only digits
  // (see Campo::cifras).
  Campo& texto(const std::string& control, int columna);
  Campo& memo(const std::string& control, int textopaxina);
  Campo& memoColumna(const std::string& control, int columna);
  // Edits prefixo+primeiro .. prefixo+(primeiro+cantos-1) on consecutive
  // columns from columna.
  void textos(const std::string& prefixo, int cantos, int columna, int primeiro = 1);
  // An edit of a number of at most cifras digits that the editor works
  // with, 0 or more (see Campo::numero).
  Campo& numero(const std::string& control, int columna, int cifras);
  Campo& nome(const std::string& control, int columna);
  Campo& visor(const std::string& control, int textopaxina);
  // A check box ticked when the column is "1", storing "1"/"0"; the
  // returned row can be given other encodings (see Campo).
  Campo& marca(const std::string& control, int columna);
  void marcas(const std::string& prefixo, int cantos, int columna, int primeiro = 1);
  Campo& radio(const std::string& grupo, int columna,
               std::vector<std::pair<std::string, std::string>> botons);
  Campo& lista(const std::string& control, int columna, std::vector<std::string> elementos);
  Campo& cor(const std::string& control, int columna, const std::string& defecto);
  Campo& posicion(const std::string& control, Eixo eixo, int columna, int defecto);
  Campo& imaxe(const std::string& imaxe, const std::string& nome, int columna,
               const std::string& borrar);
  Campo& son(const std::string& tocar, const std::string& nome, int columna,
             const std::string& borrar);
  // A label, heading the numbered family or standing beside the control
  // encabeza names, if any; or a box the family or control lies in.
  Campo& rotulo(const std::string& control, const std::string& encabeza = "");
  Campo& gancho(std::function<void(Contexto&)> alCargar, std::function<void(Contexto&)> alGardar,
                std::vector<int> columnas = {});

  // Columns that handlers of the tab write at once (drops, colour choices)
  // without a row of their own. With nomes, each shows its file name in the
  // edit nomes + its column (imxgaleriatx13 shows column 13).
  void columnasManexadores(std::vector<int> columnas, const std::string& nomes = "");
  const std::vector<int>& columnasDeManexadores() const { return columnasmanexadores_; }
  // The edit that shows the file name of such a column, or nullptr.
  const std::string* nomeManexador(int columna) const {
    const auto nome = nomesmanexadores_.find(columna);
    return nome == nomesmanexadores_.end() ? nullptr : &nome->second;
  }

  // The captions the window's design gives controls that no caption of
  // the language table names (check boxes, radio buttons, labels).
  void lendas(std::vector<std::pair<std::string, std::string>> lendas);
  // The design's caption of control, or nullptr when it gives none.
  const std::string* lendaDeseno(const std::string& control) const {
    const auto lenda = lendas_.find(control);
    return lenda == lendas_.end() ? nullptr : &lenda->second;
  }

 private:
  Campo& engadir(Campo campo);

  Tipo tipo_;
  std::vector<Campo> campos_;
  std::vector<int> columnasmanexadores_;
  std::map<int, std::string> nomesmanexadores_;
  std::map<std::string, std::string> lendas_;
};

// A control name split into its numbered family and number: "txtmult3" is
// ("txtmult", 3); a name without a trailing number of one or two digits has
// number 0.
std::pair<std::string, int> familia(const std::string& nome);

// The largest whole number an edit of cifras digits holds (9 for 1, 99 for
// 2); an int holds nine digits at most.
int maiorDeCifras(int cifras);

}  // namespace tovaru::editores
