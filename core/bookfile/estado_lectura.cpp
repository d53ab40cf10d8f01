#include "bookfile/estado_lectura.h"

#include "book/catalogo.h"
#include "text/arquivos.h"
#include "text/texto.h"
#include "text/web.h"

namespace tovaru {

int EstadoLectura::tipo() const {
  return tipodecolumna(libro.paxinas[fila][col::tipo]);
}

std::string textode(const TXMLNode& elemento) {
  const TXMLNode* fillo = elemento.Child(0);
  if (!fillo || fillo->NodeType() != TXMLNodeType::Text) return "";
  return fillo->Value();
}

std::string contidode(const TXMLNode& elemento, bool& cdata) {
  const TXMLNode* fillo = elemento.Child(0);
  cdata = fillo && fillo->NodeType() == TXMLNodeType::CData;
  if (!cdata) return textode(elemento);
  std::string contido;
  for (int i = 0; (fillo = elemento.Child(i)) && fillo->NodeType() == TXMLNodeType::CData; ++i)
    contido += fillo->Name();
  return contido;
}

std::string nomearquivo(const std::string& camino) {
  size_t separador = camino.find_last_of("\\/:");
  return separador == std::string::npos ? camino : camino.substr(separador + 1);
}

bool semnomearquivo(const std::string& valor) {
  return nomearquivo(valor).empty();
}

bool nomeamedio(std::string_view valor) {
  valor = recortar(valor);
  return !valor.empty() && (esenderezoweb(valor) || !semnomearquivo(std::string(valor)));
}

std::string resolver(const EstadoLectura& estado, const std::string& valor) {
  // The writers keep a web address as it is; so does the reader.
  if (esenderezoweb(valor)) return valor;
  if (semnomearquivo(valor)) return "";
  // A file that is not found is looked for in the resource folder the book
  // states, taken from the book's folder when relative or missing: never
  // from the program's working folder, which would move the media at the
  // next save.
  return pathabsoluto(estado.dirrecursoslectura + valor, estado.dirlectura,
                      cartafolreserva(estado.cartafolreserva, estado.dirlibro));
}

std::string cartafolreserva(std::string cartafol, const std::string& dirlibro) {
  const bool relativo = cartafol.empty() || (cartafol.front() != '/' && cartafol.front() != '\\' &&
                                             !(cartafol.size() >= 2 && cartafol[1] == ':'));
  return relativo ? dirlibro + cartafol : cartafol;
}

}  // namespace tovaru
