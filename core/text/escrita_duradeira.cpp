#include "text/escrita_duradeira.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tovaru {

namespace {

// Closes the descriptor on every way out.
class Descritor {
 public:
  explicit Descritor(int fd) : fd_(fd) {}
  ~Descritor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  int fd() const { return fd_; }
  // Closes now: a failed close can mean lost data and must be seen.
  bool pechar() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// False, with the reason errno gives; a call that failed without setting
// it is an input or output error.
bool fallou(std::error_code& motivo) {
  motivo = std::error_code(errno ? errno : EIO, std::generic_category());
  return false;
}

}  // namespace

bool escribirnodisco(const std::filesystem::path& camino, std::string_view datos,
                     std::error_code& motivo) {
  errno = 0;
  // A link put at the name after the caller looked must not be written through.
  Descritor arquivo(
      ::open(camino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (arquivo.fd() < 0) return fallou(motivo);
  if (!escribirtodo(arquivo.fd(), datos)) return fallou(motivo);
  if (::fsync(arquivo.fd()) != 0 || !arquivo.pechar()) return fallou(motivo);
  return true;
}

bool escribirtodo(int fd, std::string_view datos) {
  while (!datos.empty()) {
    const ssize_t escrito = ::write(fd, datos.data(), datos.size());
    if (escrito < 0 && errno == EINTR) continue;
    if (escrito <= 0) {
      // A write that wrote nothing and said nothing is an input or output error.
      if (escrito == 0) errno = EIO;
      return false;
    }
    datos.remove_prefix(static_cast<std::size_t>(escrito));
  }
  return true;
}

bool sincronizarcartafol(const std::filesystem::path& cartafol, std::error_code& motivo) {
  errno = 0;
  Descritor dir(::open(cartafol.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd() < 0 || ::fsync(dir.fd()) != 0 || !dir.pechar()) return fallou(motivo);
  return true;
}

}  // namespace tovaru
