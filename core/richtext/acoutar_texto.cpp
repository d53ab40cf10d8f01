#include "richtext/acoutar_texto.h"

#include <algorithm>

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

// The first byte that passes a limit, or the text's size.
std::size_t exceso(std::string_view texto, const LimitesTexto& limites) {
  std::size_t inicio = 0;  // of the line being read
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const bool fin = finlina(texto[i]);
    if (i >= limites.texto || (!fin && i - inicio >= limites.lina)) return i;
    if (fin) inicio = i + 1;
  }
  return texto.size();
}

// The document as the lines of a text: a paragraph break is a line break.
std::string comolinas(const DocumentoRico& documento) {
  std::string texto;
  for (const Paragrafo& p : documento.paragrafos) {
    if (&p != &documento.paragrafos.front()) texto += '\n';
    for (const Tramo& t : p.tramos) texto += t.texto;
  }
  return texto;
}

}  // namespace

std::string acoutartexto(std::string_view texto, const LimitesTexto& limites) {
  const std::size_t ata = exceso(texto, limites);
  if (ata == texto.size()) return std::string(texto);
  return std::string(texto.substr(0, corte(texto, ata))) + std::string(kSinalCorte);
}

bool acoutarrico(DocumentoRico& documento, const LimitesTexto& limites) {
  const std::string texto = comolinas(documento);
  // Where the pieces pass their limit: at the start of the piece.
  std::size_t ata = std::string::npos;
  std::size_t pezas = 0;
  std::size_t pos = 0;
  for (const Paragrafo& p : documento.paragrafos) {
    if (&p != &documento.paragrafos.front()) ++pos;
    if (++pezas > limites.pezas) ata = std::min(ata, pos);
    for (const Tramo& t : p.tramos) {
      if (++pezas > limites.pezas) ata = std::min(ata, pos);
      pos += t.texto.size();
    }
  }
  LimitesTexto senlinas = limites;
  senlinas.lina = std::string::npos;
  ata = std::min(ata, exceso(texto, senlinas));
  if (ata >= texto.size()) return false;

  // The paragraph and run where the bytes kept end.
  std::size_t resto = corte(texto, ata);
  auto& paragrafos = documento.paragrafos;
  std::size_t p = 0;
  for (;; ++p) {
    auto& tramos = paragrafos[p].tramos;
    std::size_t t = 0;
    while (t < tramos.size() && resto > tramos[t].texto.size()) resto -= tramos[t++].texto.size();
    if (t < tramos.size()) {
      tramos[t].texto.resize(resto);
      tramos.resize(t + 1);
      break;
    }
    if (resto == 0) break;
    resto -= 1;  // the break
  }
  paragrafos.resize(p + 1);
  auto& tramos = paragrafos[p].tramos;
  if (tramos.empty()) tramos.push_back({"", documento.fonte});
  tramos.back().texto += kSinalCorte;
  return true;
}

bool palabralonga(std::string_view texto, const LimitesTexto& limites) {
  PesoPalabras peso(limites.palabra);
  peso.texto(texto);
  return peso.longa();
}

bool palabralonga(const DocumentoRico& documento, const LimitesTexto& limites) {
  PesoPalabras peso(limites.palabra);
  for (const Paragrafo& p : documento.paragrafos) {
    peso.fin();
    for (const Tramo& t : p.tramos) {
      peso.formato();
      peso.texto(t.texto);
    }
  }
  return peso.longa();
}

}  // namespace tovaru
