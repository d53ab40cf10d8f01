#include "text/substitucion.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <string>
#include <vector>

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

std::error_code erroactual() {
  return {errno, std::generic_category()};
}

// The copy's own loop: the standard library's tells a copy cut short (a
// full disk, a quota) as an input/output error, and the author must learn
// what stopped it. The copy keeps the original's permissions.
std::optional<MotivoFallo> copiarconteudo(int orixe, const fs::path& copia) {
  struct stat estado;
  if (::fstat(orixe, &estado) != 0) return MotivoFallo{erroactual(), Acceso::ler};
  if (!S_ISREG(estado.st_mode))
    return MotivoFallo{std::make_error_code(std::errc::not_supported), Acceso::ler};
  const mode_t permisos = estado.st_mode & 07777;
  const int saida = ::open(copia.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permisos);
  if (saida < 0) return MotivoFallo{erroactual()};
  std::optional<MotivoFallo> fallo;
  if (::fchmod(saida, permisos) != 0) fallo = MotivoFallo{erroactual()};
  std::vector<char> bloque(1 << 18);
  while (!fallo) {
    const ssize_t lido = ::read(orixe, bloque.data(), bloque.size());
    if (lido == 0) break;
    if (lido < 0) {
      if (errno != EINTR) fallo = MotivoFallo{erroactual(), Acceso::ler};
      continue;
    }
    if (!escribirtodo(saida, {bloque.data(), static_cast<size_t>(lido)}))
      fallo = MotivoFallo{erroactual()};
  }
  // A network disk may tell a full disk only when the file is closed.
  if (::close(saida) != 0 && !fallo) fallo = MotivoFallo{erroactual()};
  return fallo;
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
  if (lectura < 0) return MotivoFallo{erroactual(), Acceso::ler};
  const fs::path temporal = nometemporal(destino);
  std::optional<MotivoFallo> fallo = copiarconteudo(lectura, temporal);
  ::close(lectura);
  std::error_code erro;
  if (!fallo && !colocartemporal(temporal, destino, erro)) fallo = MotivoFallo{erro};
  if (fallo) fs::remove(temporal, erro);
  return fallo;
}

}  // namespace tovaru
