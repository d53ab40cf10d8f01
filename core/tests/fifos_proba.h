// Fifos for tests of code that must never open one: opening a fifo to read
// waits until a writer comes, for ever. Past the bound, the guard comes as a
// writer to every reader still waiting and leaves at once, so the reader
// reads an empty file and the test fails on its clock instead of hanging.
// Plain C++ and POSIX, for the core's tests and the window's alike.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace tovaru {

class FifosProba {
 public:
  FifosProba(std::vector<std::filesystem::path> caminos, std::chrono::milliseconds limite)
      : caminos_(std::move(caminos)) {
    for (const auto& camino : caminos_) ::mkfifo(camino.c_str(), 0644);
    garda_ = std::thread([this, limite] {
      std::unique_lock bloqueo(mutex_);
      if (parar_cv_.wait_for(bloqueo, limite, [this] { return parar_; })) return;
      while (!parar_cv_.wait_for(bloqueo, std::chrono::milliseconds(50), [this] { return parar_; }))
        for (const auto& camino : caminos_) {
          // Opening without waiting succeeds only when a reader waits.
          const int escritor = ::open(camino.c_str(), O_WRONLY | O_NONBLOCK);
          if (escritor < 0) continue;
          ::close(escritor);
          abertos_ = true;
        }
    });
  }

  ~FifosProba() {
    {
      std::lock_guard bloqueo(mutex_);
      parar_ = true;
    }
    parar_cv_.notify_all();
    garda_.join();
  }

  FifosProba(const FifosProba&) = delete;
  FifosProba& operator=(const FifosProba&) = delete;

  // True when the guard found a reader waiting on one of the fifos.
  bool abertos() const { return abertos_; }

 private:
  std::vector<std::filesystem::path> caminos_;
  std::mutex mutex_;
  std::condition_variable parar_cv_;
  bool parar_ = false;
  std::atomic<bool> abertos_ = false;
  std::thread garda_;
};

}  // namespace tovaru
