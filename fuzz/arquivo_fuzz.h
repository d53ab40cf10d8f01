// What the book targets share: the input written as a book file in a private
// folder of this run, and a fresh book on the heap.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "book/libro.h"

namespace tovaru::fuzz {

// The run's private folder, ending in "/": in memory where the system has a
// memory file system, since every execution writes files. It goes with its
// books when the run ends (libFuzzer ends a run by exit), so that runs leave
// nothing behind in memory.
class Cartafol {
 public:
  Cartafol() {
    std::string modelo = access("/dev/shm", W_OK) == 0 ? "/dev/shm/tovaru-fuzz-XXXXXX"
                                                        : "/tmp/tovaru-fuzz-XXXXXX";
    if (!mkdtemp(modelo.data())) abort();
    camino_ = modelo + "/";
  }
  ~Cartafol() {
    std::error_code erro;
    std::filesystem::remove_all(camino_, erro);
  }
  Cartafol(const Cartafol&) = delete;
  Cartafol& operator=(const Cartafol&) = delete;
  const std::string& camino() const { return camino_; }

 private:
  std::string camino_;
};

inline const std::string& cartafol() {
  static const Cartafol cartafol;
  return cartafol.camino();
}

// Writes the bytes to the file nome of the run's folder; gives its path.
inline std::string escribir(const std::string& nome, const std::uint8_t* datos, std::size_t tamano) {
  const std::string camino = cartafol() + nome;
  std::ofstream(camino, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
  return camino;
}

inline std::string ler(const std::string& camino) {
  std::ifstream entrada(camino, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

inline std::unique_ptr<Libro> novolibro() { return std::make_unique<Libro>(); }

}  // namespace tovaru::fuzz
