// The lines of a book file as they are built, each with its indent.
#pragma once

#include <string>
#include <string_view>

namespace tovaru {

class Linas {
 public:
  void engadir(int sangria, std::string_view linea) {
    texto_.append(static_cast<size_t>(sangria), ' ');
    texto_ += linea;
    texto_ += "\r\n";
  }
  const std::string& texto() const { return texto_; }

 private:
  std::string texto_;
};

}  // namespace tovaru
