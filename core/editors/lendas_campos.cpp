/*
 * Finds the caption a row of a page-type editor is shown by. lendacampo chooses the place (label
 * or caption) from the row's class and asks propia, which tries the window captions of the tab
 * named after the type, then the design's captions. Failing that, a radio group tries its buttons,
 * and any row tries a label row that heads the control or its family.
 */
#include "editors/lendas_campos.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tovaru::editores {

namespace {

bool tenletra(std::string_view texto) {
  return std::any_of(texto.begin(), texto.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // isalpha gets an unsigned char, avoiding negative values; any byte of 0x80 or more counts as
    // a letter, so non-ASCII text is kept.
    return std::isalpha(u) || u >= 0x80;
  });
}

// The caption control shows in place onde, when it names anything.
std::optional<Lenda> propia(const Descricion& d, const std::string& control, Onde onde) {
  // Radio groups built with an empty name, such as the box pairs, get nothing here and fall to
  // their buttons.
  if (control.empty()) return std::nullopt;
  const std::string pestana(tipopaxina(numero(d.tipo()))->nome);
  std::optional<Lenda> lenda = lendaxanela(pestana.c_str(), control, onde);
  if (!lenda) {
    const std::string* deseno = d.lendaDeseno(control);
    if (!deseno) return std::nullopt;
    lenda = Lenda{};
    lenda->control = control;
    lenda->onde = onde;
    lenda->deseno = *deseno;
  }
  // A caption with no letter, such as an item number or an arrow, is dropped whichever source gave
  // it.
  if (!tenletra(textolenda(*lenda, 0))) return std::nullopt;
  return lenda;
}

// The label or captioned control beside c, or heading its family.
std::optional<Lenda> encabezado(const Descricion& d, const Campo& c) {
  // "txtmult3" splits into ("txtmult", 3), so a label with encabeza "txtmult" heads it; an
  // unnumbered control matches only by its full name.
  const auto [nome, numero] = familia(c.control);
  // The first matching label decides, even when its own caption names nothing.
  for (const Campo& rotulo : d.campos())
    if (!rotulo.encabeza.empty() &&
        (rotulo.encabeza == c.control || (numero != 0 && rotulo.encabeza == nome)))
      return propia(d, rotulo.control, Onde::caption);
  return std::nullopt;
}

// The captions of a radio group's buttons together, when each has one.
std::optional<Lenda> opcions(const Descricion& d, const Campo& c) {
  Lenda lenda;
  lenda.control = c.control;
  for (const auto& boton : c.botons) {
    std::optional<Lenda> opcion = propia(d, boton.first, Onde::caption);
    // One button without a caption drops the whole group.
    if (!opcion) return std::nullopt;
    lenda.opcions.push_back(std::move(*opcion));
  }
  // A group with no buttons gives none.
  if (lenda.opcions.empty()) return std::nullopt;
  return lenda;
}

}  // namespace

std::optional<Lenda> lendacampo(const Descricion& d, const Campo& c) {
  std::optional<Lenda> lenda;
  switch (c.clase) {
    case Clase::texto:
    case Clase::nome:
      lenda = propia(d, c.control, Onde::etiqueta);
      break;
    case Clase::marca:
    case Clase::cor:
      lenda = propia(d, c.control, Onde::caption);
      break;
    case Clase::radio:
      lenda = propia(d, c.control, Onde::caption);
      if (!lenda) lenda = opcions(d, c);
      break;
    case Clase::imaxe:
    case Clase::son:
      lenda = propia(d, c.nomeControl, Onde::etiqueta);
      break;
    case Clase::visor:
    case Clase::lista:
    case Clase::posicion:
    case Clase::rotulo:
    case Clase::gancho:
      break;
  }
  // Every class, even those with no caption of their own, falls back to a heading label.
  return lenda ? lenda : encabezado(d, c);
}

std::optional<Lenda> lendamanexador(const Descricion& d, int columna) {
  const std::string* nome = d.nomeManexador(columna);
  return nome ? propia(d, *nome, Onde::etiqueta) : std::nullopt;
}

}  // namespace tovaru::editores
