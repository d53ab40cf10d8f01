// Each step of the program beside its baseline: the same work done by the
// plainest means there are, measured in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <pugixml.hpp>

#include "bookfile/abrir_libro.h"
#include "bookfile/gardar.h"
#include "contexto.h"
#include "languages/idiomas.h"
#include "publish/exportar_html5.h"
#include "publish/nomes_exporta.h"
#include "publish/publicar.h"
#include "text/linas_texto.h"

// Passed to posix_spawn so each child inherits this process's environment, including the config
// folder and offscreen platform that main sets before any step runs.
extern char** environ;

namespace bench {

namespace fs = std::filesystem;
using tovaru::Cartafoles;
using tovaru::Libro;

// One Contexto for the whole process, built on the first call; main fills it before rexistrarpasos
// and the steps read it.
Contexto& contexto() {
  static Contexto c;
  return c;
}

void executar(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  // posix_spawn takes non-const pointers; the strings stay alive because argumentos outlives the
  // wait below.
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Their warnings (no sound server, no runtime folder) would break the table.
  posix_spawn_file_actions_t accions;
  posix_spawn_file_actions_init(&accions);
  // Only the child's standard error goes to /dev/null; its standard output is still this
  // process's.
  posix_spawn_file_actions_addopen(&accions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawn does no PATH search here, so argv[0] must be a full path, as /bin/sh and the
  // start-up programs' paths are. It returns the error number itself rather than setting errno.
  const int erro = posix_spawn(&pid, argv[0], &accions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&accions);
  if (erro != 0) throw std::runtime_error("cannot start " + argumentos[0]);
  int estado = 0;
  waitpid(pid, &estado, 0);
  // A child killed by a signal fails WIFEXITED and throws just as a nonzero exit does.
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
    throw std::runtime_error(argumentos[0] + " failed");
}

namespace {

// A book opened as the window opens it, with the program's data folder.
std::unique_ptr<Libro> abrir(const fs::path& arquivo, Cartafoles& cartafoles) {
  auto libro = std::make_unique<Libro>();
  // The data folder is set before loading so the book resolves its resources as the window would;
  // Abrir instead times a default-built Cartafoles.
  cartafoles.dirprograma = TOVARU_SOURCE_DATA_DIR;
  if (!tovaru::cargar(*libro, cartafoles, arquivo.string()))
    throw std::runtime_error("cannot open " + arquivo.string() + ": " + libro->lectura.erroarquivo);
  return libro;
}

void Abrir(benchmark::State& estado, fs::path arquivo) {
  auto libro = std::make_unique<Libro>();
  Cartafoles cartafoles;
  // The same Libro is loaded again on each iteration; DoNotOptimize keeps the result from being
  // discarded.
  for (auto _ : estado) benchmark::DoNotOptimize(tovaru::cargar(*libro, cartafoles, arquivo.string()));
  // Iterations times the file size lets the report show throughput in bytes per second.
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * fs::file_size(arquivo)));
}

// Sums the lengths of every node's name and value and of its attributes' values, recursing through
// children, so the baseline reads every string pugixml parsed. For <a x="vv">hi</a>: 1 for a, 2
// for vv, 2 for the text node, 5 in all.
std::size_t percorrer(const pugi::xml_node& nodo) {
  std::size_t n = std::char_traits<char>::length(nodo.name()) + std::char_traits<char>::length(nodo.value());
  for (const pugi::xml_attribute& a : nodo.attributes())
    n += std::char_traits<char>::length(a.value());
  for (const pugi::xml_node& fillo : nodo.children()) n += percorrer(fillo);
  return n;
}

void Pugixml(benchmark::State& estado, fs::path arquivo) {
  // A fresh document each iteration, so both the parse and the walk are timed.
  for (auto _ : estado) {
    pugi::xml_document doc;
    if (!doc.load_file(arquivo.c_str())) throw std::runtime_error("pugixml: " + arquivo.string());
    benchmark::DoNotOptimize(percorrer(doc));
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * fs::file_size(arquivo)));
}

void Gardar(benchmark::State& estado) {
  Cartafoles cartafoles;
  // The book is opened once, outside the timing; each iteration saves it over the same
  // destination.
  auto libro = abrir(contexto().libros.realista, cartafoles);
  const fs::path destino = contexto().cartafol / "gardado.qobe";
  for (auto _ : estado)
    if (!tovaru::gardalocal(*libro, destino.string())) throw std::runtime_error("save failed");
}

// What any careful program does to replace a file: a new file beside it,
// flushed, renamed over it, and the folder flushed.
void GardarBase(benchmark::State& estado) {
  // The realistic book's bytes are read once, so only the replacement itself is timed.
  const std::string bytes = *tovaru::lerarquivo(contexto().libros.realista);
  const fs::path destino = contexto().cartafol / "base.qobe";
  const fs::path temporal = contexto().cartafol / "base.qobe.tmp";
  for (auto _ : estado) {
    const int fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as failure, as does a failing fsync or close.
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fsync(fd) != 0 || close(fd) != 0)
      throw std::runtime_error("baseline write failed");
    fs::rename(temporal, destino);
    // The folder is flushed so the rename itself reaches the disk.
    const int dir = open(contexto().cartafol.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(dir);
    close(dir);
  }
}

void Publicar(benchmark::State& estado) {
  Cartafoles cartafoles;
  auto libro = abrir(contexto().libros.realista, cartafoles);
  const fs::path destino = contexto().cartafol / "publicado";
  tovaru::VistaPublicar vista;
  for (auto _ : estado) {
    // Removing the last output and refilling the export settings stay outside the timing.
    estado.PauseTiming();
    fs::remove_all(destino);
    tovaru::Exporta& e = libro->exporta;
    tovaru::tabExportarShow(*libro, libro->lectura.nomerecursos, cartafoles);
    // These fields are set after tabExportarShow, so publicar always sees this destination and a
    // ZIP named libro.zip.
    e.donde = destino.string();
    e.txthtml = tovaru::nlibroChange(e.nlibro);
    e.empa = true;
    e.txtempa = "libro.zip";
    estado.ResumeTiming();
    const tovaru::ResumoPublicacion resumo = tovaru::publicar(*libro, cartafoles, vista);
    if (!resumo.correcto)
      throw std::runtime_error("publishing failed: " +
                               resumo.fallos.front().texto(tovaru::idiomasistema("en")));
  }
}

// The same files the publication holds, copied and zipped by the system's
// tools.
void CopiarZip(benchmark::State& estado) {
  const fs::path orixe = contexto().cartafol / "publicado_orixe";
  // Needs the publicado folder left by publicar/zip, registered and so run before this step. Its
  // files are copied once, less the ZIP, so the baseline handles the same files the publication
  // wrote.
  if (!fs::exists(orixe)) {
    fs::copy(contexto().cartafol / "publicado", orixe, fs::copy_options::recursive);
    fs::remove(orixe / "libro.zip");
  }
  const fs::path destino = contexto().cartafol / "copiado";
  for (auto _ : estado) {
    // Old output is removed untimed, so cp and zip start from nothing each time.
    estado.PauseTiming();
    fs::remove_all(destino);
    fs::remove(contexto().cartafol / "copiado.zip");
    estado.ResumeTiming();
    // The whole copy and deflate-level-6 ZIP run in one shell; a failure of either makes executar
    // throw.
    executar({"/bin/sh", "-c",
              "cp -r '" + orixe.string() + "' '" + destino.string() + "' && cd '" +
                  destino.string() + "' && zip -q -r -6 ../copiado.zip ."});
  }
}

void ExportarHtml5(benchmark::State& estado) {
  Cartafoles cartafoles;
  auto libro = abrir(contexto().libros.realista, cartafoles);
  const fs::path destino = contexto().cartafol / "html5";
  fs::create_directories(destino);
  tovaru::OpcionsHtml5 o;
  // The destination ends in a slash.
  o.destino = destino.string() + "/";
  o.paxina = "libro.html";
  tovaru::VistaPublicar vista;
  for (auto _ : estado)
    if (!tovaru::exportarhtml5(*libro, cartafoles, o, vista)) throw std::runtime_error("HTML5 failed");
}

// The bytes the HTML5 export writes, written by plain streams.
void EscribirHtml5(benchmark::State& estado) {
  // Reads what the html5 step, registered just before, left on disk; each file keeps its path
  // relative to that folder.
  const fs::path orixe = contexto().cartafol / "html5";
  std::vector<std::pair<fs::path, std::string>> arquivos;
  for (const auto& a : fs::recursive_directory_iterator(orixe))
    if (a.is_regular_file()) arquivos.emplace_back(fs::relative(a.path(), orixe), *tovaru::lerarquivo(a.path()));
  const fs::path destino = contexto().cartafol / "html5_base";
  // The folders are made before the loop, so only the writes are timed.
  fs::create_directories(destino / "scqob");
  for (auto _ : estado)
    for (const auto& [nome, bytes] : arquivos)
      std::ofstream(destino / nome, std::ios::binary | std::ios::trunc) << bytes;
}

void Arranque(benchmark::State& estado, std::string programa, bool conlibro) {
  // Each iteration starts the whole program as a process and waits for it to exit, so the time
  // includes process start and Qt start-up.
  std::vector<std::string> argumentos{(contexto().programas / programa).string()};
  if (conlibro) argumentos.push_back(contexto().libros.realista.string());
  for (auto _ : estado) executar(argumentos);
}

// The rich-text editor opened on one paragraph of bytes bytes of a kind, or
// a page of a word of runs shown (editor_longo.cpp): the time the child
// reports from the click, the page turn or the opening to an idle window.
// A child that passes kEsperaEditor is stopped and the run marked.
constexpr int kEsperaEditor = 150;

void EditorLongo(benchmark::State& estado, std::size_t bytes, std::string xeito) {
  // timeout stops a child that runs past kEsperaEditor seconds. For the visor rows xeito carries
  // the mode, so bytes 6400 with "visor paxina" becomes editor-longo 6400 visor paxina.
  const std::string orde = "timeout " + std::to_string(kEsperaEditor) + " '" +
                           (contexto().programas / "editor-longo").string() + "' " +
                           std::to_string(bytes) + " " + xeito + " 2>/dev/null";
  for (auto _ : estado) {
    // pclose, as the deleter, waits for the child when the pointer goes out of scope.
    std::unique_ptr<FILE, int (*)(FILE*)> saida(popen(orde.c_str(), "r"), pclose);
    long long ms = 0;
    // A child that timed out or crashed prints no number; the step is marked with an error and
    // stops.
    if (!saida || std::fscanf(saida.get(), "%lld", &ms) != 1) {
      estado.SkipWithError(("over " + std::to_string(kEsperaEditor) + " s").c_str());
      break;
    }
    // The child's own milliseconds become the iteration time, leaving out process start and exit.
    estado.SetIterationTime(static_cast<double>(ms) / 1000);
  }
}

// One element with n attributes, as a damaged or hostile book may hold.
fs::path libroatributos(int n) {
  // With n = 2 the element reads <qob version="5.6" a0="v" a1="v">; the file is written at
  // registration, before any step runs.
  const fs::path arquivo = contexto().cartafol / ("atributos" + std::to_string(n) + ".qobe");
  std::string texto = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\"";
  for (int i = 0; i < n; ++i) texto += " a" + std::to_string(i) + "=\"v\"";
  texto += "><libro/></qob>\r\n";
  std::ofstream(arquivo, std::ios::binary) << texto;
  return arquivo;
}

}  // namespace

// Steps run in registration order unless filtered, and publicar/base and html5/base read what the
// step before each left. The names are the keys principal.cpp's table looks up.
void rexistrarpasos() {
  const LibrosXerados& l = contexto().libros;
  benchmark::RegisterBenchmark("abrir/realista", Abrir, l.realista)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("pugixml/realista", Pugixml, l.realista)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("abrir/texto", Abrir, l.texto)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("pugixml/texto", Pugixml, l.texto)->Unit(benchmark::kMillisecond);
  // principal.cpp compares these two rows: ten times the attributes should cost at most fifteen
  // times the time.
  for (int n : {10'000, 100'000})
    benchmark::RegisterBenchmark(("abrir/atributos/" + std::to_string(n)).c_str(), Abrir, libroatributos(n))
        ->Unit(benchmark::kMillisecond);
  // Disk-bound steps use wall time; the reporter keeps processor time for the others.
  benchmark::RegisterBenchmark("gardar", Gardar)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("gardar/base", GardarBase)->Unit(benchmark::kMillisecond)->UseRealTime();
  // Three fixed iterations keep the slow publishing steps short.
  benchmark::RegisterBenchmark("publicar/zip", Publicar)
      ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
  benchmark::RegisterBenchmark("publicar/base", CopiarZip)
      ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
  benchmark::RegisterBenchmark("html5", ExportarHtml5)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("html5/base", EscribirHtml5)->Unit(benchmark::kMillisecond)->UseRealTime();
  // Both start-up rows run arranque-tovaru, one with the realistic book as its argument;
  // arranque-minimo is the baseline for both.
  for (const auto& [nome, programa, libro] :
       {std::tuple{"arranque", "arranque-tovaru", false},
        std::tuple{"arranque/libro", "arranque-tovaru", true},
        std::tuple{"arranque/base", "arranque-minimo", false}})
    benchmark::RegisterBenchmark(nome, Arranque, std::string(programa), libro)
        ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
  // Twelve editor rows: three kinds of paragraph at four sizes each, timed by what the child
  // reports.
  for (const char* xeito : {"palabras", "tramos", "palabra"})
    for (std::size_t bytes : {100'000, 400'000, 1'000'000, 4'000'000})
      benchmark::RegisterBenchmark(
          ("editor/" + std::string(xeito) + "/" + std::to_string(bytes)).c_str(), EditorLongo,
          bytes, std::string(xeito))
          ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
  // Four viewer rows: two ways of reaching the page, at 6,400 and 20,000 repeats of the run pair.
  for (const std::string camino : {"paxina", "libro"})
    for (std::size_t veces : {6'400, 20'000})
      benchmark::RegisterBenchmark(("visor/" + camino + "/" + std::to_string(veces)).c_str(),
                                   EditorLongo, veces, "visor " + camino)
          ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

}  // namespace bench
