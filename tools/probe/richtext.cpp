// tovaru-probe richtext FILE: reads the HTML text of FILE into the rich-text
// editor's document and prints the HTML written from it, as it is.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "probe_command.h"
#include "richtext/cargarhtml.h"
#include "richtext/convert.h"
#include "text/linas_texto.h"

namespace {

int run(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: tovaru-probe richtext FILE\n";
    return 2;
  }
  const auto texto =
      std::filesystem::is_directory(args[0]) ? std::nullopt : tovaru::lerarquivo(args[0]);
  if (!texto) throw std::runtime_error("cannot read " + args[0]);
  tovaru::DocumentoRico editor;
  std::string erro;
  if (!tovaru::cargarhtml(*texto, editor, erro)) throw std::runtime_error(erro);
  std::cout << tovaru::Convert(editor);
  return 0;
}

probe::ProbeCommand command("richtext", "richtext FILE", run);

}  // namespace
