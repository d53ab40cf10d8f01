#include "richtext/acoutar_texto.h"

namespace tovaru {
namespace {

bool finlina(char c) {
  return c == '\n' || c == '\r';
}

bool continuacion(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the text is cut before ata.
std::size_t corte(std::string_view texto, std::size_t ata) {
  const std::size_t ultimobranco = texto.substr(0, ata).find_last_of(" \t\r\n");
  if (ultimobranco != std::string_view::npos) return ultimobranco;
  while (ata > 0 && continuacion(texto[ata])) --ata;
  return ata;
}

}  // namespace

std::string acoutartexto(std::string_view texto, const LimitesTexto& limites) {
  std::size_t inicio = 0;  // of the line being read
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const bool fin = finlina(texto[i]);
    if (i >= limites.texto || (!fin && i - inicio >= limites.lina))
      return std::string(texto.substr(0, corte(texto, i))) + std::string(kSinalCorte);
    if (fin) inicio = i + 1;
  }
  return std::string(texto);
}

}  // namespace tovaru
