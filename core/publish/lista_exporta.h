// The resource files a publication copies (listaexporta): every medium the
// book settings and the pages name, and the attachments.
#pragma once

#include <string>
#include <vector>

#include "book/libro.h"

namespace tovaru {

class ListaExporta {
 public:
  // copiarec: adds a path whose file-name part is not empty, once; paths
  // that differ in letter case are different files. The list stays sorted
  // by path.
  void copiarec(const std::string& arquivo);
  const std::vector<std::string>& arquivos() const { return arquivos_; }
  // Takes a listed path out: a file the author leaves out of the publication.
  void retirar(const std::string& arquivo);
  void baleirar() { arquivos_.clear(); }

 private:
  std::vector<std::string> arquivos_;
};

// The book-settings media, in the order they are collected.
void recursosconfig(const Config& config, ListaExporta& lista);

// The media of one page: its image and sound, then the columns of its type.
void recursospaxina(const paxina& p, ListaExporta& lista);

}  // namespace tovaru
