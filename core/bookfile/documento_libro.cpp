#include "bookfile/documento_libro.h"

#include <cctype>
#include <cstdint>
#include <filesystem>

#include "bookfile/envoltorio.h"
#include "languages/motivos.h"
#include "text/linas_texto.h"
#include "text/utf8.h"

namespace tovaru {

namespace {

// How many times c is in texto, found with memchr's speed.
std::size_t contaren(const std::string& texto, char c) {
  std::size_t n = 0;
  for (std::size_t i = texto.find(c); i != std::string::npos; i = texto.find(c, i + 1)) ++n;
  return n;
}

std::string nomearquivo(const std::string& arquivo) {
  return std::filesystem::path(arquivo).filename().string();
}

constexpr int kGalego = 1;

}  // namespace

ErroArquivo::ErroArquivo(Mensaxe motivo, const std::string& arquivo, std::error_code sistema)
    : ErroLibro(sistema ? mensaxe(kGalego, motivo,
                                  {nomearquivo(arquivo), motivodato(kGalego, sistema, Acceso::ler)})
                        : mensaxe(kGalego, motivo, {nomearquivo(arquivo)})),
      motivo(motivo),
      sistema(sistema) {}

std::string textodelibro(std::string contido) {
  // A file this program wrote has CR LF everywhere and ends in one: it is its
  // own text, kept without a copy.
  // When every LF follows a CR and there are as many CR as LF, no CR stands alone.
  bool crlf = contido.ends_with("\r\n") && contaren(contido, '\r') == contaren(contido, '\n');
  for (size_t i = contido.find('\n'); crlf && i != std::string::npos; i = contido.find('\n', i + 1))
    crlf = i > 0 && contido[i - 1] == '\r';
  std::string texto;
  if (crlf) {
    texto = std::move(contido);
  } else {
    texto.reserve(contido.size() + contido.size() / 16 + 2);
    size_t i = 0;
    while (i < contido.size()) {
      size_t fin = i;
      while (fin < contido.size() && contido[fin] != '\r' && contido[fin] != '\n') ++fin;
      texto.append(contido, i, fin - i);
      texto += "\r\n";
      if (fin < contido.size() && contido[fin] == '\r' && fin + 1 < contido.size() &&
          contido[fin + 1] == '\n')
        ++fin;
      i = fin + 1;
    }
  }
  size_t inicio = 0;
  while (inicio < texto.size() && static_cast<unsigned char>(texto[inicio]) < 0x21) ++inicio;
  texto.erase(0, inicio);
  return texto;
}

bool declarautf8(const TXMLDoc& doc) {
  const std::string& codificacion = doc.Declaration().Encoding();
  if (codificacion.size() != 5) return false;
  for (size_t i = 0; i < 5; ++i)
    if (std::tolower(static_cast<unsigned char>(codificacion[i])) != "utf-8"[i]) return false;
  return true;
}

std::string latin1autf8(const std::string& texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (unsigned char c : texto) {
    if (c < 0x80) {
      saida += static_cast<char>(c);
    } else {
      saida += static_cast<char>(0xC0 | (c >> 6));
      saida += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return saida;
}

void lerdocumentolibro(const std::string& arquivo, TXMLDoc& doc) {
  // A published book may be encoded: its envelope takes a third more than
  // the text it holds.
  constexpr std::uintmax_t kMaxEnvoltorio = 3 + (kMaxLibro + 2) / 3 * 4 + 2;
  std::error_code erro;
  const std::filesystem::path camino(arquivo);
  const std::filesystem::file_status estado = std::filesystem::status(camino, erro);
  // Only a name that is not there is a missing file: a loop of links, a path
  // through a file, a name too long or a folder the user cannot enter say so.
  if (erro && erro != std::errc::no_such_file_or_directory)
    throw ErroArquivo(Mensaxe::arquivoNonSeAbre, arquivo, erro);
  if (!std::filesystem::exists(estado)) throw ErroArquivo(Mensaxe::arquivoNonExiste, arquivo);
  if (!std::filesystem::is_regular_file(estado)) throw ErroArquivo(Mensaxe::nonEUnArquivo, arquivo);
  const std::uintmax_t tamano = std::filesystem::file_size(camino, erro);
  if (erro) throw ErroArquivo(Mensaxe::arquivoNonSeLe, arquivo);
  if (tamano > kMaxEnvoltorio) throw ErroArquivo(Mensaxe::libroDemasiadoGrande, arquivo);
  std::optional<std::string> contido = lerarquivo(camino);
  if (!contido) throw ErroArquivo(Mensaxe::arquivoNonSeLe, arquivo);

  std::string texto = textodelibro(std::move(*contido));
  if (texto.starts_with("[*]")) {
    std::string decodificado = de64(texto);
    if (decodificado.size() > kMaxLibro) throw ErroArquivo(Mensaxe::libroDemasiadoGrande, arquivo);
    // The text inside an envelope is read like a plain file, line ends and all.
    texto = textodelibro(std::move(decodificado));
  } else if (tamano > kMaxLibro) {
    throw ErroArquivo(Mensaxe::libroDemasiadoGrande, arquivo);
  }
  try {
    analizartextolibro(texto, doc);
  } catch (const EXMLExceso&) {
    throw ErroArquivo(Mensaxe::libroDemasiadosElementos, arquivo);
  }
}

void analizartextolibro(const std::string& texto, TXMLDoc& doc) {
  // The reader takes in what the writers put out, valid UTF-8 of the
  // characters XML allows, so that a save and a reading agree.
  // Most books are clean already, and are then parsed without a copy.
  const bool xalimpo = etextoxml(texto);
  const std::string limpo = xalimpo ? std::string() : textoxml(texto);
  const std::string& lido = xalimpo ? texto : limpo;
  doc.SetXML(lido);
  if (!declarautf8(doc)) {
    std::string convertido = textoxml(latin1autf8(texto));
    if (convertido != lido) {
      doc.Clear();
      doc.SetXML(convertido);
    }
  }
}

const TXMLNode& raizlibro(const TXMLDoc& doc) {
  for (int i = 0; i < doc.Nodes().Count(); ++i) {
    const TXMLNode& nodo = doc.Nodes().Get(i);
    if (nodo.NodeType() != TXMLNodeType::Element) continue;
    if (nodo.Name() != "qob") break;
    return nodo;
  }
  throw ErroLibro("not a book file");
}

void anotarerro(Lectura& lectura, const std::string& arquivo, const std::exception& erro) {
  if (const auto* doarquivo = dynamic_cast<const ErroArquivo*>(&erro)) {
    lectura.erroarquivo = erro.what();
    lectura.motivoerro = doarquivo->motivo;
    lectura.motivosistema = doarquivo->sistema;
    return;
  }
  lectura.erroarquivo =
      "O arquivo :: " + nomearquivo(arquivo) + " :: non é correcto. Comprobe a sintaxi";
  lectura.motivoerro.reset();
  lectura.motivosistema.clear();
}

}  // namespace tovaru
