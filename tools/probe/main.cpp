#include <exception>
#include <iostream>

#include "probe_command.h"

namespace probe {

std::map<std::string, CommandInfo>& commands() {
  static std::map<std::string, CommandInfo> table;
  return table;
}

std::string escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c < 32) {
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

}  // namespace probe

int main(int argc, char** argv) {
  auto& table = probe::commands();
  if (argc < 2 || !table.count(argv[1])) {
    std::cerr << "usage:\n";
    for (const auto& [name, info] : table) std::cerr << "  tovaru-probe " << info.usage << "\n";
    return 2;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  try {
    return table[argv[1]].run(args);
  } catch (const std::exception& e) {
    std::cout << "error: " << e.what() << "\n";
    return 1;
  }
}
