// Files for tests: scratch folders and reading a file whole. Each scratch
// folder belongs to one process and one test, so parallel ctest runs, or runs
// of several checkouts at once, never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "text/linas_texto.h"

namespace tovaru {

// A fresh, empty folder named after prefixo, the process and the running test.
inline std::filesystem::path cartafolproba(const std::string& prefixo) {
  const auto* proba = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path cartafol =
      std::filesystem::temp_directory_path() /
      (prefixo + std::to_string(::getpid()) + "_" + proba->test_suite_name() + "_" + proba->name());
  std::filesystem::remove_all(cartafol);
  std::filesystem::create_directories(cartafol);
  return cartafol;
}

// The bytes of a file; empty when it cannot be read.
inline std::string ler(const std::filesystem::path& arquivo) {
  return lerarquivo(arquivo).value_or("");
}

}  // namespace tovaru
