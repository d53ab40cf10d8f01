#include "publish/publicar.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "publish/arquivo_zip.h"
#include "publish/enderezos.h"
#include "publish/exportar_html5.h"
#include "publish/gardaexporta.h"
#include "publish/lista_exporta.h"
#include "publish/nomes.h"
#include "publish/nomes_escritos.h"
#include "publish/nomes_exporta.h"
#include "publish/paxina_flash.h"
#include "publish/scorm.h"
#include "text/arquivos.h"
#include "text/substitucion.h"
#include "text/texto.h"
#include "text/web.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

std::string conseparador(std::string cartafol) {
  if (cartafol.empty() || (cartafol.back() != '/' && cartafol.back() != '\\')) cartafol += '/';
  return cartafol;
}

// True when the file real (a path without links) lies in the book's folder
// and in no hidden folder there, and is no hidden file: anything else a book
// names (another folder, the whole disk as its resource folder, a key under
// ".ssh") is published only with a word to the author.
bool dolibro(const fs::path& real, const std::string& dirlibro) {
  if (dirlibro.empty()) return false;
  std::error_code erro;
  const fs::path base = fs::weakly_canonical(dirlibro, erro);
  if (erro) return false;
  const fs::path relativo = real.lexically_relative(base);
  if (relativo.empty()) return false;
  for (const fs::path& parte : relativo)
    if (parte.string().starts_with('.')) return false;
  return true;
}

// The folder `cartafol`, created one level when the author agrees. A link
// standing at its name is taken away first: publishing never writes where
// a link points. A file standing there is no folder to create, and a name
// the system cannot look at (a loop of links, a folder the user cannot
// enter) none to offer: it says why.
bool cartafolpreparado(const std::string& cartafol, PreguntaPublicar pregunta, AvisoPublicar aviso,
                       VistaPublicar& vista, ResumoPublicacion& resumo, bool seguirligazon) {
  std::error_code erro;
  std::string sen = cartafol;
  while (sen.size() > 1 && (sen.back() == '/' || sen.back() == '\\')) sen.pop_back();
  const auto noncrea = [&](std::error_code motivo) {
    vista.avisar(aviso, sen, motivo);
    resumo.fallos.push_back({Mensaxe::nonCreaCartafol, {sen}, true, motivo});
    return false;
  };
  if (!seguirligazon && fs::is_symlink(sen, erro)) fs::remove(sen, erro);
  if (fs::is_directory(cartafol, erro)) {
    limpartemporais(cartafol);
    return true;
  }
  const fs::file_status estado = fs::status(sen, erro);
  if (!fs::status_known(estado)) return noncrea(erro);
  if (fs::exists(estado)) {
    vista.avisar(AvisoPublicar::destinoArquivo, sen);
    resumo.fallos.push_back({Mensaxe::destinoArquivo, {sen}, true});
    return false;
  }
  // Cancel ends the publication without a word.
  if (!vista.preguntar(pregunta)) {
    resumo.cancelado = true;
    return false;
  }
  // A folder another program made meanwhile is as good as one made here.
  fs::create_directory(cartafol, erro);
  if (erro) return noncrea(erro);
  return true;
}

class Camino {
 public:
  // perdas: what the published book file changes of the pages.
  Camino(Libro& libro, Cartafoles& cartafoles, VistaPublicar& vista, const PerdasLibro& perdas)
      : libro_(libro), e_(libro.exporta), cartafoles_(cartafoles), vista_(vista), perdas_(perdas) {}

  ResumoPublicacion exportarlibro();

 private:
  void recoller();
  bool semusadosnodestino();
  void escolleralleos();
  bool nomear();
  void copiaarquivos();
  void adxuntosfora();
  // Named by the book settings or the pages, not only as an attachment.
  bool medio(const std::string& arquivo) const {
    return std::binary_search(medios_.begin(), medios_.end(), arquivo);
  }
  bool pasoflash();
  void fallo(Mensaxe mensaxe, std::vector<std::string> datos, bool avisado = false,
             std::error_code motivo = {}, Acceso acceso = Acceso::escribir) {
    resumo_.fallos.push_back({mensaxe, std::move(datos), avisado, motivo, acceso});
  }
  void empaquetar(const std::string& arquivo, const std::string& nome) {
    if (!zip_.engadirarquivo(arquivo, nome)) fallo(Mensaxe::nonEngadeZip, {nome});
  }

  Libro& libro_;
  Exporta& e_;
  Cartafoles& cartafoles_;
  VistaPublicar& vista_;
  const PerdasLibro& perdas_;
  ResumoPublicacion resumo_;
  ListaExporta lista_;
  std::vector<std::string> medios_;  // the listed files before the attachments, sorted
  NomesPublicados nomes_;
  std::vector<std::pair<std::string, std::string>> copias_;  // file, published name
  ArquivoZip zip_;
  ResultadoFlash flash_;
  bool scorm_ = false;
};

void Camino::recoller() {
  lista_.baleirar();
  recursosconfig(libro_.config, lista_);
  vista_.progreso(0);
  const int numpaxinas = std::clamp(libro_.numpaxinas, 0, kMaxPaxinas);
  // A book without pages has no step to take.
  const int paso = numpaxinas > 0 ? 200 / numpaxinas : 0;
  int posicion = 0;
  for (int i = 1; i <= numpaxinas; ++i) {
    const paxina& p = libro_.paxinas[i];
    if (p[col::tipo].empty()) continue;
    posicion = std::min(100, posicion + paso);
    vista_.progreso(posicion);
    recursospaxina(p, lista_);
  }
  medios_ = lista_.arquivos();
  for (const std::string& adxunto : libro_.config.adxuntos) lista_.copiarec(adxunto);
}

// Resources copied into the destination itself go beside the files the
// publication writes there. One of them that is itself a file the book uses
// lying where the publication writes would be lost: refused, naming both.
bool Camino::semusadosnodestino() {
  if (!e_.nalmacen.empty()) return true;
  for (const NomeDado& nome : nomesescritos(e_)) {
    if (nome.sozip) continue;
    for (const std::string& escrito : nome.escritos) {
      // Only a name already taken in the destination can be a file of the book.
      const fs::path destino = fs::path(e_.donde) / escrito;
      std::error_code erro;
      if (!fs::exists(destino, erro)) continue;
      for (const std::string& arquivo : lista_.arquivos()) {
        if (!fs::equivalent(arquivo, destino, erro)) continue;
        fallo(Mensaxe::arquivoUsadoDestino, {arquivo, escrito});
        return false;
      }
    }
  }
  return true;
}

// Files from outside the book's folder go only with the author's word, asked
// before anything is copied; a file left out is missing from the page.
void Camino::escolleralleos() {
  std::vector<std::string> alleos, listados, faltan;
  for (const std::string& arquivo : lista_.arquivos()) {
    if (!esarquivo(arquivo)) continue;
    std::error_code erro;
    const std::string real = fs::weakly_canonical(arquivo, erro).string();
    // A new book has the start folder for its own until it is opened again;
    // the folder it was saved to is its own already.
    if (dolibro(real, cartafoles_.dirlibro) ||
        (!cartafoles_.arquivolibro.empty() &&
         dolibro(real, fs::path(cartafoles_.arquivolibro).parent_path().string())))
      continue;
    listados.push_back(arquivo);
    if (std::find(alleos.begin(), alleos.end(), real) == alleos.end()) alleos.push_back(real);
    // A medium left out is missing from its page; an attachment left out is
    // told as one (adxuntosfora).
    if (medio(arquivo) && std::find(faltan.begin(), faltan.end(), real) == faltan.end())
      faltan.push_back(real);
  }
  if (alleos.empty()) return;
  if (vista_.incluiralleos(alleos)) {
    resumo_.alleos = alleos;
    return;
  }
  for (const std::string& arquivo : listados) lista_.retirar(arquivo);
  resumo_.faltan = faltan;
}

// Every file to copy takes its published name before any is copied: a name
// the file system cannot take (a long name numbered beside another of its
// name) refuses the publication, naming the file, before anything is written.
bool Camino::nomear() {
  nomes_.baleirar();
  copias_.clear();
  // Resources beside the publication's own files take other names.
  if (e_.nalmacen.empty())
    for (const NomeDado& nome : nomesescritos(e_))
      for (const std::string& escrito : nome.escritos) nomes_.reservar(escrito);
  const fs::path recursos = fs::path(e_.donde) / e_.nalmacen;
  // A file that already lies in the resource folder under its published name
  // keeps that name, so no other file of the same name is copied over it
  // (publishing into the book's own folder is the usual case); the book's
  // own file keeps its name the same way.
  const auto propio = [&](const std::string& arquivo) {
    std::error_code erro;
    if (esarquivo(arquivo) && fs::equivalent(arquivo, recursos / preparaexportar(arquivo), erro))
      nomes_.engadir(arquivo);
  };
  for (const std::string& arquivo : lista_.arquivos()) propio(arquivo);
  propio(cartafoles_.arquivolibro);
  for (const std::string& arquivo : lista_.arquivos()) {
    if (!esarquivo(arquivo)) {
      if (!esenderezoweb(arquivo) && medio(arquivo)) resumo_.faltan.push_back(arquivo);
      continue;
    }
    const std::string nome = nomes_.engadir(arquivo);
    if (nome.size() > NAME_MAX) {
      fallo(Mensaxe::nomePublicadoLongo, {arquivo, nome});
      return false;
    }
    copias_.emplace_back(arquivo, nome);
  }
  return true;
}

void Camino::copiaarquivos() {
  const fs::path recursos = fs::path(e_.donde) / e_.nalmacen;
  for (const auto& [arquivo, nome] : copias_) {
    const fs::path copia = recursos / nome;
    std::error_code erro;
    // Copied unless it is its own copy already, however its path is written;
    // a file in the resource folder whose published name differs is copied
    // under that name, so that the references find it.
    std::optional<MotivoFallo> fallou;
    if (!fs::equivalent(arquivo, copia, erro)) fallou = copiarsubstituindo(arquivo, copia);
    if (fallou)
      fallo(Mensaxe::nonCopiaArquivo, {arquivo, copia.string()}, false, fallou->erro,
            fallou->acceso);
    else
      nomes_.marcarescrito(arquivo);
    if (e_.empa) empaquetar(arquivo, e_.nalmacen.empty() ? nome : e_.nalmacen + "/" + nome);
  }
}

// The published book and page list only the attachments written; the author
// is told of the others.
void Camino::adxuntosfora() {
  auto& fora = resumo_.adxuntosfora;
  for (const std::string& adxunto : libro_.config.adxuntos)
    if (!nomes_.escrito(adxunto) && std::find(fora.begin(), fora.end(), adxunto) == fora.end())
      fora.push_back(adxunto);
}

bool Camino::pasoflash() {
  flash_ = escribirpaxinaflash(libro_, cartafoles_, scorm_);
  // The publication ends here; the end-of-publishing notice says why.
  if (flash_.fallo) {
    resumo_.fallos.push_back(*flash_.fallo);
    return false;
  }
  resumo_.exportado = true;
  resumo_.flashsenxogador = e_.chkflash && !flash_.reprodutor;
  return true;
}

ResumoPublicacion Camino::exportarlibro() {
  zip_.baleirar();
  scorm_ = e_.chscorm;
  e_.nlibro = minusculas(e_.nlibro);
  e_.txthtml = minusculas(e_.txthtml);
  e_.txtempa = minusculas(e_.txtempa);

  e_.donde = conseparador(e_.donde);
  // The destination is the author's choice, a link to it included.
  if (!cartafolpreparado(e_.donde, PreguntaPublicar::crearDestino, AvisoPublicar::nonCreaDestino,
                         vista_, resumo_, true))
    return resumo_;
  cartafoles_.dirdestinorec.clear();
  e_.nalmacen = nomecartafolrecursos(e_.nalmacen);
  std::string recursos = e_.donde;
  if (!e_.nalmacen.empty()) {
    recursos = e_.donde + e_.nalmacen;
    if (!cartafolpreparado(recursos, PreguntaPublicar::crearRecursos,
                           AvisoPublicar::nonCreaRecursos, vista_, resumo_, false))
      return resumo_;
  }
  cartafoles_.dirdestinorec = conseparador(recursos);
  if (e_.txtempa.empty()) e_.empa = false;
  if (e_.txthtml.empty()) e_.sihtml = false;

  recoller();
  if (!semusadosnodestino()) {
    vista_.progreso(-1);
    return resumo_;
  }
  escolleralleos();
  if (!nomear()) {
    vista_.progreso(-1);
    return resumo_;
  }
  copiaarquivos();
  adxuntosfora();

  const std::string dirrecursos = cartafoles_.dirrecursos;
  cartafoles_.dirrecursos = e_.nalmacen;
  const auto remate = [&] {
    vista_.progreso(-1);
    cartafoles_.dirrecursos = dirrecursos;
  };
  if (e_.sihtml && !pasoflash()) {
    remate();
    return resumo_;
  }
  const std::string libro = e_.donde + e_.nlibro;
  std::error_code motivo;
  const bool gardado = gardaexporta(libro_, cartafoles_, nomes_, libro, motivo);
  if (!gardado) {
    fallo(Mensaxe::nonEscribeArquivo, {libro}, true, motivo);
    vista_.avisar(AvisoPublicar::erroLibro, libro, motivo);
  }
  if (!e_.txthtml.empty()) {
    OpcionsHtml5 html5;
    html5.destino = e_.donde;
    html5.cartafolplantilla = flash_.cartafol_plantilla;
    html5.paxina = e_.txthtml;
    html5.enderezos = Enderezos{true, e_.nalmacen, &nomes_};
    html5.scorm = scorm_;
    html5.zip = e_.empa ? &zip_ : nullptr;
    html5.publicado = &perdas_;
    // The template export has told the author what failed; a page that
    // could not be written is told as any other file, with the reason.
    std::error_code motivohtml;
    if (!exportarhtml5(libro_, cartafoles_, html5, vista_, motivohtml))
      fallo(motivohtml ? Mensaxe::nonEscribeArquivo : Mensaxe::nonEscribeHtml5,
            {e_.donde + e_.txthtml}, true, motivohtml);
    if (e_.empa) {
      if (e_.chkflash && !flash_.paxina.empty())
        empaquetar(e_.donde + flash_.paxina, flash_.paxina);
      if (gardado) empaquetar(libro, e_.nlibro);
      if (e_.chkflash && flash_.reprodutor)
        empaquetar(e_.donde + std::string(kReprodutorFlash), std::string(kReprodutorFlash));
      if (scorm_) {
        const std::string titulo = !e_.sihtml                         ? ""
                                   : !libro_.config.txttitulo.empty() ? libro_.config.txttitulo
                                                                      : sonome(e_.nlibro);
        if (const auto fallou = crearscorm(zip_, libro_, cartafoles_, titulo))
          resumo_.fallos.push_back(*fallou);
      }
    }
  }
  remate();
  if (e_.empa) {
    if (const std::optional<MotivoFallo> fallou = zip_.gardar(e_.donde + e_.txtempa))
      fallo(Mensaxe::nonEscribeZip, {e_.donde + e_.txtempa}, false, fallou->erro, fallou->acceso);
  }
  resumo_.correcto = resumo_.fallos.empty();
  return resumo_;
}

ResumoPublicacion publicacion(Libro& libro, Cartafoles& cartafoles, VistaPublicar& vista) {
  Exporta& e = libro.exporta;
  nlibroExit(libro);
  if (e.sihtml) txthtmlExit(e);
  if (e.empa) txtempaExit(e);
  ResumoPublicacion resumo;
  const std::vector<NomeDado> nomes = nomesdados(e);
  // Every file and the resource folder are written into the destination
  // under names the file system takes, or nothing is.
  for (const NomeDado& nome : nomes) {
    const std::optional<AvisoPublicar> aviso = nomerexeitado(nome);
    if (!aviso) continue;
    vista.avisar(*aviso, nome.dado);
    resumo.fallos.push_back({mensaxenome(*aviso), {nome.dado}, true});
    return resumo;
  }
  // Nor may two of them, or one and a file of the program's own, be one file.
  if (const std::optional<NomesIguais> iguais = nomesiguais(nomesescritos(e))) {
    resumo.fallos.push_back({Mensaxe::nomesIguais, {iguais->un, iguais->outro, iguais->escrito}});
    return resumo;
  }
  if (e.donde.empty()) e.donde = fs::current_path().string();
  // The teacher's own book is never written over by its publication.
  for (const NomeDado& nome : nomes) {
    if (nome.cartafol) continue;
    for (const std::string& escrito : nome.escritos) {
      if (!eolibroaberto(e.donde, escrito, cartafoles)) continue;
      const std::string arquivo = (fs::path(e.donde) / escrito).string();
      vista.avisar(AvisoPublicar::libroAberto, arquivo);
      resumo.fallos.push_back({Mensaxe::libroAbertoDestino, {arquivo}, true});
      return resumo;
    }
  }
  e.nlibro = cambia_car(e.nlibro);
  e.txthtml = cambia_car(e.txthtml);
  e.txtempa = cambia_car(e.txtempa);
  if (e.nlibro.empty()) {
    vista.avisar(AvisoPublicar::nomeLibro, "");
    resumo.fallos.push_back({Mensaxe::libroSenNome, {}, true});
    return resumo;
  }
  const PerdasLibro perdas = perdaslibro(libro, FormaLibro::publicar);
  if (!perdas.perdas.empty() && !vista.perdas(perdas.perdas)) {
    resumo.fallos.push_back({Mensaxe::perdasPublicar, {}, true});
    return resumo;
  }
  return Camino(libro, cartafoles, vista, perdas).exportarlibro();
}

}  // namespace

ResumoPublicacion publicar(Libro& libro, Cartafoles& cartafoles, VistaPublicar& vista) {
  // Refused or finished, every publication tells how it ended.
  const ResumoPublicacion resumo = publicacion(libro, cartafoles, vista);
  vista.rematado(resumo);
  return resumo;
}

}  // namespace tovaru
