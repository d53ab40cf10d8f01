// tovaru-probe write DUMP OUT: the new, empty book with the model dump DUMP
// loaded into it, saved to OUT; first one "lost: " line for each thing the
// file leaves out, as the window names it; a book that is not saved says
// why: what is too large, or the system's reason.
#include <fstream>
#include <iostream>
#include <sstream>

#include "book/novo_libro.h"
#include "bookfile/adxuntos_gardados.h"
#include "bookfile/gardar.h"
#include "bookfile/perdas.h"
#include "bookfile/volcado.h"
#include "languages/motivos.h"
#include "probe_command.h"

namespace {

constexpr int kGalego = 1;

int write(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::cout << "usage: tovaru-probe write DUMP OUT\n";
    return 2;
  }
  std::ifstream entrada(args[0], std::ios::binary);
  if (!entrada) {
    std::cout << "error: cannot read " << args[0] << "\n";
    return 1;
  }
  std::ostringstream texto;
  texto << entrada.rdbuf();

  tovaru::Libro libro;
  tovaru::inicializar(libro, tovaru::Cartafoles{});
  tovaru::cargarvolcado(texto.str(), libro);  // a bad dump throws: "error: ..." and exit 1
  // Told as the window tells it, and written all the same.
  const tovaru::PerdasLibro perdas = tovaru::perdaslibro(libro, tovaru::FormaLibro::gardar);
  for (const std::string& lina : tovaru::linasperdas(kGalego, perdas.perdas))
    std::cout << "lost: " << lina << "\n";
  for (const std::string& adxunto :
       tovaru::adxuntosperdidos(libro.config, tovaru::FormaLibro::gardar))
    std::cout << "lost: " << adxunto << "\n";
  std::error_code motivo;
  std::optional<tovaru::Exceso> exceso;
  if (!tovaru::gardalocal(libro, args[1], motivo, &exceso)) {
    std::cout << "error: cannot write " << args[1];
    // In Galician, as the reader words why it refuses a file.
    std::cout << ": "
              << (exceso ? tovaru::mensaxeexceso(kGalego, *exceso)
                         : tovaru::motivo(kGalego, motivo));
    std::cout << "\n";
    return 1;
  }
  return 0;
}

probe::ProbeCommand command("write", "write DUMP OUT", write);

}  // namespace
