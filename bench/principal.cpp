// tovaru-bench: makes the books, runs every step beside its baseline and
// prints the ratios against the targets. `tovaru-bench --memoria WHAT FILE`
// is the child it starts to measure the peak memory of one open.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <pugixml.hpp>

#include "bookfile/abrir_libro.h"
#include "contexto.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

// Keeps every run's time per iteration, by name, as it prints it: wall time
// for the steps that wait on the disk or on other processes (registered with
// UseRealTime), processor time for the steps done in this process, which
// other work on a shared machine would otherwise blur.
class Rexistro : public benchmark::ConsoleReporter {
 public:
  Rexistro() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (!r.error_occurred)
        tempos[r.run_name.function_name] =
            r.run_name.time_type.empty() ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
  }
  std::map<std::string, double> tempos;
};

long picokib() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss;
}

int memoria(const std::string& que, const std::string& arquivo) {
  if (que == "abrir") {
    auto libro = std::make_unique<tovaru::Libro>();
    tovaru::Cartafoles cartafoles;
    if (!tovaru::cargar(*libro, cartafoles, arquivo)) return 1;
  } else if (que == "pugixml") {
    pugi::xml_document doc;
    if (!doc.load_file(arquivo.c_str())) return 1;
  }
  std::printf("%ld\n", picokib());
  return 0;
}

// Peak memory, in bytes, of a child that does que with arquivo.
double picofillo(const std::string& que, const fs::path& arquivo) {
  const std::string orde = "/proc/" + std::to_string(getpid()) + "/exe --memoria " + que + " '" +
                           arquivo.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> saida(popen(orde.c_str(), "r"), pclose);
  long kib = 0;
  if (!saida || std::fscanf(saida.get(), "%ld", &kib) != 1)
    throw std::runtime_error("memory child failed: " + orde);
  return kib * 1024.0;
}

struct Fila {
  const char* paso;
  std::string medido;
  std::string base;
  double obxectivo;  // the largest ratio allowed; 0 when there is none
};

void imprimirtaboa(const std::map<std::string, double>& t) {
  const std::vector<Fila> filas = {
      {"open, realistic book (vs pugixml load and walk)", "abrir/realista", "pugixml/realista", 2},
      {"open, 10 MB text (vs pugixml)", "abrir/texto", "pugixml/texto", 3},
      {"save (vs temporary write + fsync + rename)", "gardar", "gardar/base", 1.5},
      {"publish with ZIP (vs cp -r + zip -r -6)", "publicar/zip", "publicar/base", 0.5},
      {"HTML5 export (vs writing the same bytes)", "html5", "html5/base", 0},
      {"start-up to an idle window (vs minimal Qt window)", "arranque", "arranque/base", 1.5},
      {"start-up with the 99-page book (vs minimal)", "arranque/libro", "arranque/base", 2},
  };
  std::printf("\n%-56s %12s %12s %8s %8s\n", "step", "ms", "baseline", "ratio", "target");
  for (const Fila& f : filas) {
    const auto a = t.find(f.medido);
    const auto b = t.find(f.base);
    if (a == t.end() || b == t.end()) continue;
    const double razon = a->second / b->second;
    std::printf("%-56s %12.2f %12.2f %7.2fx %7s  %s\n", f.paso, a->second, b->second, razon,
                f.obxectivo ? ("<=" + std::to_string(f.obxectivo).substr(0, 3)).c_str() : "-",
                !f.obxectivo ? "" : razon <= f.obxectivo ? "holds" : "MISSED");
  }
  const auto a10 = t.find("abrir/atributos/10000");
  const auto a100 = t.find("abrir/atributos/100000");
  if (a10 != t.end() && a100 != t.end()) {
    const double razon = a100->second / a10->second;
    std::printf("%-56s %12.2f %12.2f %7.2fx %7s  %s\n", "open, 100,000 attributes (vs 10,000)",
                a100->second, a10->second, razon, "<=15", razon <= 15 ? "holds" : "MISSED");
  }
}

void imprimirmemoria() {
  const fs::path& texto = contexto().libros.texto;
  const double tamano = static_cast<double>(fs::file_size(texto));
  const double nada = picofillo("nada", texto);
  const double abrir = picofillo("abrir", texto) - nada;
  const double pugi = picofillo("pugixml", texto) - nada;
  std::printf("%-56s %10.1fMB %10.1fMB %7.2fx %7s  %s\n", "peak memory opening the 10 MB text",
              abrir / 1e6, tamano / 1e6, abrir / tamano, "<=4", abrir / tamano <= 4 ? "holds" : "MISSED");
  std::printf("%-56s %10.1fMB %10.1fMB %7.2fx\n", "  the same against pugixml's", abrir / 1e6,
              pugi / 1e6, abrir / pugi);
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--memoria") return bench::memoria(argv[2], argv[3]);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench::Contexto& c = bench::contexto();
  c.cartafol = std::filesystem::temp_directory_path() / ("tovaru-bench-" + std::to_string(getpid()));
  c.programas = std::filesystem::path(argv[0]).parent_path();
  std::filesystem::remove_all(c.cartafol);
  // The start-up programs keep their settings in the run's folder.
  setenv("XDG_CONFIG_HOME", (c.cartafol / "config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::cout << "Making the books in " << c.cartafol << " ..." << std::endl;
  c.libros = bench::xerarlibros(c.cartafol);
  std::cout << "realistic book " << std::filesystem::file_size(c.libros.realista) << " bytes, "
            << "text book " << std::filesystem::file_size(c.libros.texto) << " bytes, media "
            << c.libros.medios / 1000000 << " MB" << std::endl;
  bench::rexistrarpasos();
  bench::Rexistro rexistro;
  benchmark::RunSpecifiedBenchmarks(&rexistro);
  bench::imprimirtaboa(rexistro.tempos);
  bench::imprimirmemoria();
  std::filesystem::remove_all(c.cartafol);
  benchmark::Shutdown();
  return 0;
}
