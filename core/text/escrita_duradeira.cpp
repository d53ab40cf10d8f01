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

}  // namespace

bool escribirnodisco(const std::filesystem::path& camino, std::string_view datos) {
  // A link put at the name after the caller looked must not be written through.
  Descritor arquivo(
      ::open(camino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (arquivo.fd() < 0) return false;
  while (!datos.empty()) {
    const ssize_t escrito = ::write(arquivo.fd(), datos.data(), datos.size());
    if (escrito < 0 && errno == EINTR) continue;
    if (escrito <= 0) return false;
    datos.remove_prefix(static_cast<std::size_t>(escrito));
  }
  return ::fsync(arquivo.fd()) == 0 && arquivo.pechar();
}

bool sincronizarcartafol(const std::filesystem::path& cartafol) {
  Descritor dir(::open(cartafol.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.fd() >= 0 && ::fsync(dir.fd()) == 0 && dir.pechar();
}

}  // namespace tovaru
