// Shared set-up of the book-file reader tests: a private folder to write
// small book files into, and a book model on the heap.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "book/libro.h"
#include "bookfile/volcado.h"
#include "arquivos_proba.h"

namespace tovaru {

class LectorProba : public ::testing::Test {
 protected:
  void SetUp() override {
    cartafol_ = cartafolproba("tovaru-lector-");
    std::filesystem::create_directories(cartafol_ / "rec");
  }
  void TearDown() override { std::filesystem::remove_all(cartafol_); }

  // Writes contido into the file nome of the test folder; gives its path.
  std::string escribir(const std::string& nome, const std::string& contido) {
    std::filesystem::path camino = cartafol_ / nome;
    std::filesystem::create_directories(camino.parent_path());
    std::ofstream(camino, std::ios::binary) << contido;
    return camino.string();
  }
  // The test folder with a trailing separator, as the reader keeps folders.
  std::string cartafol() const { return cartafol_.string() + "/"; }

  // A book file whose config holds config and whose libro holds paxinas.
  static std::string libro(const std::string& config, const std::string& paxinas = "") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n" +
           config + "\r\n</config>\r\n<libro>\r\n" + paxinas + "\r\n</libro>\r\n</qob>\r\n";
  }
  // The resource folder "rec" of the test folder as the save writer stores it.
  std::string recursos() const { return "<recursos>$" + rec() + "</recursos>"; }
  std::string rec() const { return cartafol() + "rec/"; }
  // A one-page book of that type holding the page elements corpo.
  std::string unhapaxina(int tipo, const std::string& corpo) const {
    return libro(recursos(), "<paxina id=\"1\" ><tipo>" + std::to_string(tipo) + "</tipo>" + corpo +
                                 "</paxina>");
  }

  std::filesystem::path cartafol_;
  std::unique_ptr<Libro> libro_ = std::make_unique<Libro>();
  Cartafoles cartafoles_;
};

}  // namespace tovaru
