/*
 * Writes the book as the HTML5 preview page in the temporary folder, with addresses not rewritten
 * for export, and opens it afterwards; a scoped guard puts the earlier tab back before the browser
 * is asked.
 */
#include "publish/vista_previa.h"

#include <filesystem>

#include "platform/pestanas.h"
#include "publish/exportar_html5.h"
#include "publish/paxina_flash.h"

namespace {

// Shows the remembered tab again when the preview ends, also by an error.
class VoltarPestana {
 public:
  // The tab selected at construction is remembered, and the destructor reselects it, so leaving
  // the block by any path restores it.
  explicit VoltarPestana(Pestanas& pestanas)
      : pestanas_(pestanas), indice_(pestanas.seleccionada()) {}
  ~VoltarPestana() { pestanas_.seleccionar(indice_); }
  VoltarPestana(const VoltarPestana&) = delete;
  VoltarPestana& operator=(const VoltarPestana&) = delete;

 private:
  Pestanas& pestanas_;
  int indice_;
};

constexpr int kPestanaPasar = 2;

}  // namespace

bool btmirarClick(tovaru::Libro& libro, const tovaru::Cartafoles& cartafoles, Pestanas& tipaxinas,
                  tovaru::VistaPublicar& vista, const std::function<bool(const QUrl&)>& abrir) {
  namespace fs = std::filesystem;
  const fs::path temporal(cartafoles.dirtemporal);
  bool escrita = false;
  {
    VoltarPestana voltar(tipaxinas);
    tipaxinas.seleccionar(kPestanaPasar);
    std::error_code erro;
    // Errors land in erro rather than throwing; the second check decides, so a failed create only
    // skips the export.
    if (!fs::is_directory(temporal, erro)) fs::create_directory(temporal, erro);
    if (fs::is_directory(temporal, erro)) {
      tovaru::OpcionsHtml5 opcions;
      opcions.destino = cartafoles.dirtemporal;
      opcions.cartafolplantilla = tovaru::cartafol_plantilla(libro.exporta.txplant);
      opcions.paxina = "temp_qob.html";
      opcions.enderezos.exportando = false;
      escrita = tovaru::exportarhtml5(libro, cartafoles, opcions, vista);
    }
  }
  // voltar was destroyed at the closing brace, so the remembered tab is already shown when the
  // page opens.
  if (escrita)
    abrir(QUrl::fromLocalFile(QString::fromStdString((temporal / "temp_qob.html").string())));
  return escrita;
}
