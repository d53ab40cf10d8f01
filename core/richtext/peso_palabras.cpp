#include "richtext/peso_palabras.h"

namespace tovaru {

void PesoPalabras::texto(std::string_view texto) {
  if (longa_) return;
  for (const char c : texto) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      fin();
    } else {
      ++bytes_;
      pesar();
    }
  }
}

void PesoPalabras::formato() {
  if (bytes_ == 0) return;
  ++formatos_;
  pesar();
}

void PesoPalabras::fin() {
  bytes_ = 0;
  formatos_ = 0;
}

void PesoPalabras::pesar() {
  // Once long, the sums could only grow past what a size holds.
  if (!longa_) longa_ = bytes_ * (bytes_ + kPesoFormato * formatos_) > limite_ * limite_;
}

}  // namespace tovaru
