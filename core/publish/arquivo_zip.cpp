#include "publish/arquivo_zip.h"

#include <zip.h>

#include <cctype>
#include <filesystem>
#include <memory>

#include "publish/nomes.h"
#include "text/arquivos.h"
#include "text/substitucion.h"
#include "text/texto.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

// The archive library's own failures that the system did not cause, in its
// own words.
class CategoriaZip : public std::error_category {
 public:
  const char* name() const noexcept override { return "zip"; }
  std::string message(int codigo) const override {
    zip_error_t erro;
    zip_error_init_with_code(&erro, codigo);
    std::string texto = zip_error_strerror(&erro);
    zip_error_fini(&erro);
    return texto;
  }
};

// The system's reason for a failure of the archive library, which the
// program words for the author; the library's own code when it has none.
std::error_code motivozip(const zip_error_t& erro) {
  const int sistema = zip_error_code_system(&erro);
  if (zip_error_system_type(&erro) == ZIP_ET_SYS && sistema != 0)
    return {sistema, std::generic_category()};
  static const CategoriaZip categoria;
  return {zip_error_code_zip(&erro), categoria};
}

}  // namespace

bool nomezipseguro(const std::string& nome) {
  const bool unidade = nome.size() >= 2 && nome[1] == ':' &&
                       std::isalpha(static_cast<unsigned char>(nome[0]));
  if (nome.empty() || nome.front() == '/' || nome.find('\\') != std::string::npos || unidade)
    return false;
  for (const std::string& parte : separartexto('/', nome))
    if (parte.empty() || parte == "." || parte == "..") return false;
  return true;
}

bool almacenado(std::string_view nome) {
  // Pictures, sounds, video and PDF are compressed already: deflating them
  // takes most of a publication's time to gain a few bytes in ten thousand.
  const int tipo = tipoarquivo(nome);
  return tipo == kArquivoImaxe || tipo == kArquivoSon || tipo == kArquivoAnimacion ||
         minusculas(nome).ends_with(".pdf");
}

bool ArquivoZip::engadirarquivo(const std::string& orixe, const std::string& nome) {
  if (!nomezipseguro(nome) || !esarquivo(orixe)) return false;
  entradas_.push_back({nome, orixe, {}});
  return true;
}

bool ArquivoZip::engadirdatos(std::string datos, const std::string& nome) {
  if (!nomezipseguro(nome)) return false;
  entradas_.push_back({nome, {}, std::move(datos)});
  return true;
}

std::optional<MotivoFallo> ArquivoZip::gardar(const std::string& ficheiro) const {
  // Written under a temporary name of ours and renamed at the end, so that
  // a killed run leaves a name the next one recognises and removes.
  const fs::path temporal = nometemporal(ficheiro);
  std::optional<MotivoFallo> fallou = gardarcomo(temporal.string());
  std::error_code erro;
  if (fallou) fs::remove(temporal, erro);
  else if (!colocartemporal(temporal, ficheiro, erro)) fallou = MotivoFallo{erro};
  return fallou;
}

std::optional<MotivoFallo> ArquivoZip::gardarcomo(const std::string& ficheiro) const {
  int codigo = 0;
  zip_t* zip = zip_open(ficheiro.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  if (!zip) {
    zip_error_t erro;
    zip_error_init_with_code(&erro, codigo);
    // Opening only names the archive: whatever the library calls it ("Read
    // error" for a name too long), the archive could not be written.
    const MotivoFallo motivo{motivozip(erro)};
    zip_error_fini(&erro);
    return motivo;
  }
  auto fallo = [zip]() {
    const zip_error_t& erro = *zip_get_error(zip);
    // While the archive is written, reading fails only on a file to pack.
    const int codigo = zip_error_code_zip(&erro);
    const MotivoFallo motivo{motivozip(erro), codigo == ZIP_ER_READ || codigo == ZIP_ER_OPEN
                                                ? Acceso::ler
                                                : Acceso::escribir};
    zip_discard(zip);
    return motivo;
  };
  for (const Entrada& entrada : entradas_) {
    zip_source_t* fonte =
        entrada.orixe.empty()
            ? zip_source_buffer(zip, entrada.datos.data(), entrada.datos.size(), 0)
            : zip_source_file(zip, entrada.orixe.c_str(), 0, -1);
    if (!fonte) return fallo();
    const zip_int64_t indice =
        zip_file_add(zip, entrada.nome.c_str(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (indice < 0) {
      zip_source_free(fonte);
      return fallo();
    }
    if (almacenado(entrada.nome) &&
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_STORE, 0) < 0)
      return fallo();
  }
  if (zip_close(zip) < 0) return fallo();
  return std::nullopt;
}

}  // namespace tovaru
