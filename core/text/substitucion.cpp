#include "text/substitucion.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <string>

#include "text/escrita_duradeira.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarca = ".tovaru-tmp-";

bool dixitos(std::string_view texto) {
  if (texto.empty()) return false;
  for (char c : texto)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The process that wrote a temporary of ours.
long escritor(std::string_view nome) {
  const std::string_view resto = nome.substr(nome.rfind(kMarca) + kMarca.size());
  return std::stol(std::string(resto.substr(0, resto.find('-'))));
}

bool vivo(long proceso) {
  return proceso == getpid() || kill(static_cast<pid_t>(proceso), 0) == 0 || errno == EPERM;
}

}  // namespace

bool colocartemporal(const fs::path& temporal, const fs::path& destino, std::error_code& motivo) {
  std::error_code erro;
  const fs::file_status anterior = fs::symlink_status(destino, erro);
  // Only a change is written: a needless one would add an inode update to
  // the flush of a durable save.
  if (!erro && fs::is_regular_file(anterior) &&
      fs::status(temporal, erro).permissions() != anterior.permissions())
    fs::permissions(temporal, anterior.permissions(), fs::perm_options::replace, erro);
  fs::rename(temporal, destino, motivo);
  if (motivo) {
    fs::remove(temporal, erro);
    return false;
  }
  return true;
}

fs::path nometemporal(const fs::path& destino) {
  static std::atomic<unsigned> contador{0};
  // A temporary is longer than the name it stands for, and the archive
  // library adds ".XXXXXX" to it for its own: the name is cut (at a
  // character's start) so that any name the file system takes can be
  // written.
  constexpr std::size_t kMaisLongo = NAME_MAX - std::string_view(".XXXXXX").size();
  std::error_code erro;
  for (;;) {
    const std::string marca =
        std::string(kMarca) + std::to_string(getpid()) + "-" + std::to_string(contador++);
    std::string nome = destino.filename().string();
    if (1 + nome.size() + marca.size() > kMaisLongo) {
      nome.resize(kMaisLongo - 1 - marca.size());
      while (!nome.empty() && (static_cast<unsigned char>(nome.back()) & 0xC0) == 0x80)
        nome.pop_back();
      if (!nome.empty() && static_cast<unsigned char>(nome.back()) >= 0xC0) nome.pop_back();
    }
    fs::path candidato = destino.parent_path() / ("." + nome + marca);
    if (!fs::exists(fs::symlink_status(candidato, erro))) return candidato;
  }
}

bool estemporal(std::string_view nome) {
  const size_t marca = nome.rfind(kMarca);
  if (marca == std::string_view::npos || !nome.starts_with('.')) return false;
  const std::string_view resto = nome.substr(marca + kMarca.size());
  const size_t guion = resto.find('-');
  if (guion == std::string_view::npos || guion >= 10 || !dixitos(resto.substr(0, guion)))
    return false;
  // The archive library writes its own temporary beside ours, named ours + ".XXXXXX".
  const std::string_view contador = resto.substr(guion + 1);
  return dixitos(contador.substr(0, contador.find('.')));
}

void limpartemporais(const fs::path& cartafol) {
  std::error_code erro;
  for (fs::directory_iterator i(cartafol, erro), fin; !erro && i != fin; i.increment(erro)) {
    const std::string nome = i->path().filename().string();
    if (!estemporal(nome) || i->is_directory(erro)) continue;
    if (!vivo(escritor(nome))) fs::remove(i->path(), erro);
  }
}

bool substituirarquivo(const fs::path& destino, std::string_view datos, std::error_code& motivo) {
  const fs::path temporal = nometemporal(destino);
  if (!escribirnodisco(temporal, datos, motivo)) {
    std::error_code erro;
    fs::remove(temporal, erro);
    return false;
  }
  // The data are on the disk: flushing the folder keeps the rename too.
  // Copies and archives skip both flushes, which would cost a publication of
  // hundreds of media a flush each.
  return colocartemporal(temporal, destino, motivo) &&
         sincronizarcartafol(destino.parent_path().empty() ? fs::path(".") : destino.parent_path(),
                             motivo);
}

std::optional<MotivoFallo> copiarsubstituindo(const fs::path& orixe, const fs::path& destino) {
  // The file is opened on its own first, so that a file the author may not
  // read is told as such and not as a folder refusing the copy.
  const int lectura = ::open(orixe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (lectura < 0) return MotivoFallo{std::error_code(errno, std::generic_category()), Acceso::ler};
  ::close(lectura);
  const fs::path temporal = nometemporal(destino);
  std::error_code erro;
  if (!fs::copy_file(orixe, temporal, erro)) {
    std::error_code ignorado;
    fs::remove(temporal, ignorado);
    return MotivoFallo{erro};
  }
  if (!colocartemporal(temporal, destino, erro)) return MotivoFallo{erro};
  return std::nullopt;
}

}  // namespace tovaru
