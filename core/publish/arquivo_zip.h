// The archive of a publication (zipexporta): entries are noted as they come
// and the archive is written in one step at the end, entries in the order
// they were added, names in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "languages/motivos.h"

namespace tovaru {

class ArquivoZip {
 public:
  struct Entrada {
    std::string nome;   // name inside the archive
    std::string orixe;  // file on disk, or empty for in-memory data
    std::string datos;  // in-memory data when orixe is empty
  };

  void baleirar() { entradas_.clear(); }

  // Adds a file on disk under nome when it exists as a regular file. A name
  // that could unpack outside the archive's folder (a "..", a leading
  // separator, a drive) is refused. Returns whether the entry was added.
  bool engadirarquivo(const std::string& orixe, const std::string& nome);

  // Adds in-memory data under nome, with the same refusal.
  bool engadirdatos(std::string datos, const std::string& nome);

  const std::vector<Entrada>& entradas() const { return entradas_; }

  // Writes the archive to ficheiro, replacing an earlier one (a link there
  // is replaced, not written through). Returns why it failed (the archive
  // library's own code when the system gave none; a read when a file to pack
  // could not be read), nothing on success.
  std::optional<MotivoFallo> gardar(const std::string& ficheiro) const;

 private:
  std::optional<MotivoFallo> gardarcomo(const std::string& ficheiro) const;

  std::vector<Entrada> entradas_;
};

// True when the entry nome is stored as it is, not deflated: pictures,
// sounds, video and PDF documents.
bool almacenado(std::string_view nome);

// True when nome is safe as an archive entry name: not empty, no "\",
// no leading "/", no drive prefix ("C:"), and no ".." or "." part.
bool nomezipseguro(const std::string& nome);

}  // namespace tovaru
