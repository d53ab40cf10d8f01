#include "media/lzw_gif.h"

#include <array>

namespace tovaru {

namespace {

constexpr unsigned kBitsMaximos = 12;
constexpr unsigned kCodigos = 1u << kBitsMaximos;

}  // namespace

// Only how many pixels each code of the table stands for is kept: a code
// read is that many pixels, and the code the table gains from it is one
// pixel longer than the code before.
bool lzwrematado(std::string_view datos, unsigned tamano, std::uint64_t pixeles) {
  // A code size past the table's is a fault the decoder meets itself.
  if (tamano >= kBitsMaximos) return true;
  const unsigned limpar = 1u << tamano;
  const unsigned fin = limpar + 1;
  std::array<std::uint16_t, kCodigos> lonxitude;
  for (unsigned codigo = 0; codigo < limpar; ++codigo) lonxitude[codigo] = 1;
  unsigned bits = tamano + 1;
  unsigned seguinte = fin + 1;  // the code the table gains next
  bool primeiro = true;         // no code read since the table was emptied
  unsigned anterior = 0;
  std::uint64_t feitos = 0;
  std::uint32_t reserva = 0;  // bits read and not yet taken, the first at the bottom
  unsigned enReserva = 0;
  std::size_t i = 0;
  while (feitos < pixeles) {
    for (; enReserva < bits; enReserva += 8) {
      if (i == datos.size()) return false;
      reserva |= std::uint32_t{static_cast<unsigned char>(datos[i++])} << enReserva;
    }
    const unsigned codigo = reserva & ((1u << bits) - 1);
    reserva >>= bits;
    enReserva -= bits;
    if (codigo == limpar) {
      bits = tamano + 1;
      seguinte = fin + 1;
      primeiro = true;
      continue;
    }
    if (codigo == fin) return true;
    if (primeiro) {
      if (codigo > limpar) return true;
      feitos += 1;
      primeiro = false;
    } else {
      if (codigo > seguinte) return true;
      const unsigned longo = lonxitude[anterior] + 1u;
      feitos += codigo == seguinte ? longo : lonxitude[codigo];
      if (seguinte < kCodigos) {
        lonxitude[seguinte++] = static_cast<std::uint16_t>(longo);
        if (seguinte == 1u << bits && bits < kBitsMaximos) ++bits;
      }
    }
    anterior = codigo;
  }
  return true;
}

}  // namespace tovaru
