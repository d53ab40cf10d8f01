// Scratch folders for tests. Each belongs to one process and one test, so
// parallel ctest runs, or runs of several checkouts at once, never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace tovaru
