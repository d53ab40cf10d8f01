/*
 * Gathers every name a publication writes and finds the first pair that would collide.
 * nomesescritos appends the program's own names to those from nomesdados, and nomesiguais compares
 * their written forms in lower case.
 */
#include "publish/nomes_escritos.h"

#include <map>

#include "publish/nomes.h"
#include "text/arquivos.h"

namespace tovaru {

std::vector<NomeDado> nomesescritos(const Exporta& exporta) {
  std::vector<NomeDado> nomes = nomesdados(exporta);
  const auto doprograma = [&nomes](std::string_view nome, bool sozip = false) {
    nomes.push_back({std::string(nome), {std::string(nome)}, false, sozip});
  };
  // Without an HTML page no program file is added, not even those of a SCORM package.
  if (exporta.txthtml.empty()) return nomes;
  doprograma(kCartafolReprodutor);
  if (exporta.sihtml && exporta.chkflash) doprograma(kReprodutorFlash);
  if (exporta.empa && !exporta.txtempa.empty() && exporta.chscorm) {
    doprograma(kScriptScorm, true);
    doprograma(kManifestoScorm, true);
    if (!exporta.edlomes.empty())
      nomes.push_back({exporta.edlomes, {std::string(nomesimple(exporta.edlomes))}, false, true});
  }
  return nomes;
}

std::optional<NomesIguais> nomesiguais(const std::vector<NomeDado>& nomes) {
  std::map<std::string, const NomeDado*> vistos;
  for (const NomeDado& nome : nomes) {
    for (const std::string& escrito : nome.escritos) {
      const auto [visto, novo] = vistos.emplace(minusculas(escrito), &nome);
      // A name repeated within one NomeDado is no clash; only a second entry counts.
      if (!novo && visto->second != &nome)
        return NomesIguais{visto->second->dado, nome.dado, escrito};
    }
  }
  return std::nullopt;
}

}  // namespace tovaru
