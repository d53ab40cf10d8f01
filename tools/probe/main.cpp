/*
 * Runs the subcommand named by the first argument with the remaining arguments; each subcommand
 * file fills the table with a static ProbeCommand.
 */
#include <exception>
#include <iostream>

#include "probe_command.h"
#include "text/escapado.h"

namespace probe {

// A function-local static is built on first use, so registrations from other files' static objects
// work whatever their initialisation order.
std::map<std::string, CommandInfo>& commands() {
  static std::map<std::string, CommandInfo> table;
  return table;
}

std::string escape(const std::string& text) { return tovaru::escaparvolcado(text); }

}  // namespace probe

int main(int argc, char** argv) {
  auto& table = probe::commands();
  // A missing or unknown name lists every usage in name order, then exits 2.
  if (argc < 2 || !table.count(argv[1])) {
    std::cerr << "usage:\n";
    for (const auto& [name, info] : table) std::cerr << "  tovaru-probe " << info.usage << "\n";
    return 2;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  try {
    // Any exception from a subcommand becomes one "error: " line on stdout and exit 1.
    return table[argv[1]].run(args);
  } catch (const std::exception& e) {
    std::cout << "error: " << e.what() << "\n";
    return 1;
  }
}
