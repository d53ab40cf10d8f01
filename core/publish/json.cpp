/*
 * Builds the texts the page carries. escapajson makes the inside of a JSON string, and textojson
 * quotes it unless the value is raw. Propiedades collects key and value pairs that creadat writes
 * as one object. The other functions chain Cambia replacements in a fixed order that the player
 * reads back.
 */
#include "publish/json.h"

#include <cstdio>

#include "publish/nomes.h"
#include "text/texto.h"
#include "text/utf8.h"

namespace tovaru {

std::string escapajson(std::string_view bruto) {
  // A name or text from an old disk or file may hold bytes that are no
  // UTF-8: a strict parser refuses the whole page for them.
  const std::string valido = normalizarutf8(bruto);
  // texto views valido, which lives through the whole loop; a view of a temporary would dangle.
  const std::string_view texto = valido;
  std::string saida;
  saida.reserve(texto.size() + 8);
  for (size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    switch (c) {
      case '"':
        saida += "\\\"";
        break;
      case '\\':
        saida += "\\\\";
        break;
      case '\r':
        saida += "\\r";
        break;
      case '\n':
        saida += "\\n";
        break;
      case '\t':
        saida += "\\t";
        break;
      // The JSON stands inside a script element of the page: "</script"
      // would end it, and "<!--" would let a later "<script" keep it open
      // past its end.
      case '<':
        // At the last byte substr(i + 1, 3) gives an empty view, so a final "<" is kept bare.
        if (texto.substr(i + 1, 3) == "!--") {
          saida += "\\u003C";
          break;
        }
        saida += '<';
        // Only "</script", in any letter case, gets a backslash after "<", giving "<\/script",
        // which a JSON parser reads back as "</script".
        if (minusculas(texto.substr(i + 1, 7)) == "/script") saida += '\\';
        break;
      default:
        if (c < 0x20) {
          char codigo[8];
          std::snprintf(codigo, sizeof codigo, "\\u%04X", c);
          saida += codigo;
        } else {
          saida += static_cast<char>(c);
        }
    }
  }
  return saida;
}

std::string textojson(const ValorJson& valor) {
  return valor.cru ? valor.texto : "\"" + escapajson(valor.texto) + "\"";
}

std::string comoescrito(std::string_view texto) {
  static constexpr std::string_view kAmp = "amp;";
  std::string saida;
  saida.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '|') {
      saida += "&#124;";
      continue;
    }
    saida += texto[i];
    if (texto[i] != '&') continue;
    size_t fin = i + 1;
    while (texto.substr(fin, kAmp.size()) == kAmp) fin += kAmp.size();
    const std::string_view resto = texto.substr(fin);
    if (resto.starts_with("#39;") || resto.starts_with("#124;")) saida += kAmp;
  }
  return saida;
}

std::string contidojs(std::string_view texto) {
  // Backslashes become "/" first, and comoescrito runs before "'" becomes "&#39;", so the "&#39;"
  // written here gets no extra "amp;".
  return Cambia(Cambia(comoescrito(Cambia(texto, "\\", "/")), "'", "&#39;"), "\t", "    ");
}

std::string cambiaprop(std::string_view texto) {
  return Cambia(contidojs(texto), "\"", "\\\"");
}

std::string brhtm(std::string_view texto) {
  // Line feeds are dropped before carriage returns become "<br>", so a CR LF pair gives one "<br>"
  // and a lone LF gives none.
  return Cambia(Cambia(texto, "\n", ""), "\r", "<br>");
}

std::string ctrhtm(std::string_view texto) {
  return Cambia(brhtm(texto), "\t", "    ");
}

namespace {

ValorJson lista(const std::vector<std::string>& valores, bool saltarbaleiros, const char* baleiro) {
  std::string texto;
  for (const std::string& valor : valores) {
    if (saltarbaleiros && valor.empty()) continue;
    // Each element is written as a quoted, escaped string; the first one opens the bracket.
    texto += (texto.empty() ? "[" : ",") + textojson({valor, false});
  }
  // With nothing written, arrtojs gives an empty value, which addprop then skips, and filasjs
  // gives the plain string "]".
  if (texto.empty()) return {baleiro, false};
  return {texto + "]", true};
}

}  // namespace

ValorJson arrtojs(const std::vector<std::string>& valores) {
  return lista(valores, true, "");
}

ValorJson filasjs(const std::vector<std::string>& filas) {
  return lista(filas, false, "]");
}

void Propiedades::addprop(const std::string& clave, const ValorJson& valor, bool front) {
  // An empty text adds nothing, even when the value is raw.
  if (valor.texto.empty()) return;
  if (front)
    pares_.insert(pares_.begin(), {clave, valor});
  else
    pares_.push_back({clave, valor});
}

std::string Propiedades::creadat() const {
  std::string texto = "{\"properties\": { ";
  for (size_t i = 0; i < pares_.size(); ++i)
    texto +=
        (i ? "," : "") + textojson({pares_[i].first, false}) + ":" + textojson(pares_[i].second);
  return texto + "}}";
}

}  // namespace tovaru
