/*
 * Writes the media files for the generated books. Pictures are a smooth sine-times-cosine colour
 * field with per-pixel grain, and sounds are whole MP3 frames of a fixed header followed by random
 * bytes. A seeded xorshift generator drives both, so the same arguments give the same file on
 * every run, and each function returns the bytes written.
 */
#include "medios.h"

#include <QImage>

#include <cmath>
#include <fstream>
#include <string>

namespace bench {

namespace {

// xorshift32: fast, and the same files on every run.
struct Aleatorio {
  // Zero is a fixed point of these shifts: a zero state would return zero forever.
  std::uint32_t estado;
  std::uint32_t operator()() {
    estado ^= estado << 13;
    estado ^= estado >> 17;
    estado ^= estado << 5;
    return estado;
  }
};

int limitar(int v) {
  return v < 0 ? 0 : v > 255 ? 255 : v;
}

}  // namespace

std::uintmax_t xerarimaxe(const std::filesystem::path& arquivo, int ancho, int alto,
                          std::uint32_t semente) {
  Aleatorio azar{semente * 2654435761u + 1};
  QImage imaxe(ancho, alto, QImage::Format_RGB32);
  // 6.283 is about 2π, so the seed sets 1 to 3 full periods across the width: seed 4 gives 4 % 3 +
  // 1 = 2.
  const double fx = 6.283 / ancho * (1 + semente % 3);
  const double fy = 6.283 / alto * (1 + semente % 5);
  for (int y = 0; y < alto; ++y) {
    auto* lina = reinterpret_cast<QRgb*>(imaxe.scanLine(y));
    for (int x = 0; x < ancho; ++x) {
      const int base = static_cast<int>(90 * std::sin(x * fx) * std::cos(y * fy));
      // azar() % 41 runs 0..40, so the grain runs -20..20 around the field's base of -90..90.
      const int gran = static_cast<int>(azar() % 41) - 20;
      lina[x] = qRgb(limitar(128 + base + gran), limitar(110 - base / 2 + gran),
                     limitar(90 + base / 3 + gran));
    }
  }
  const std::string extension = arquivo.extension().string();
  imaxe.save(QString::fromStdString(arquivo.string()), extension == ".png" ? "PNG" : "JPG", 88);
  return std::filesystem::file_size(arquivo);
}

std::uintmax_t xerarson(const std::filesystem::path& arquivo, std::size_t bytes,
                        std::uint32_t semente) {
  // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417-byte frames.
  constexpr unsigned char kCabeceira[4] = {0xFF, 0xFB, 0x90, 0x64};
  constexpr std::size_t kTrama = 417;
  Aleatorio azar{semente * 2246822519u + 7};
  std::string datos;
  datos.reserve(bytes + kTrama);
  // Whole frames are appended until bytes is reached, so the file ends on a frame boundary: asking
  // for 160000 gives 384 frames, or 160128 bytes, and that size is returned.
  while (datos.size() < bytes) {
    datos.append(reinterpret_cast<const char*>(kCabeceira), 4);
    for (std::size_t i = 4; i < kTrama; ++i) datos += static_cast<char>(azar() & 0xFF);
  }
  std::ofstream(arquivo, std::ios::binary).write(datos.data(), static_cast<std::streamsize>(datos.size()));
  return datos.size();
}

}  // namespace bench
