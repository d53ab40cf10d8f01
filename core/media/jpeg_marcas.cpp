/*
 * Walks a JPEG's marker chain from just past its start marker, skipping stray bytes and fill bytes
 * and following each segment's length. It reports where the walk ended. An optional handler sees
 * each segment and picks where the walk resumes, which lets a scan decoder jump past the coded
 * data.
 */
#include "media/jpeg_marcas.h"

namespace tovaru {

FinMarcas percorrermarcas(std::string_view b, const SegmentoJpeg& segmento) {
  const auto byte = [b](std::size_t i) -> unsigned { return static_cast<unsigned char>(b[i]); };
  std::size_t i = 2;
  bool varrido = false;  // the last segment was a scan's header
  for (;;) {
    // Running out of bytes right after a scan header means the file stopped within its coded data.
    const FinMarcas alFinal = varrido ? FinMarcas::varrido : FinMarcas::cortada;
    i = b.find('\xFF', i);
    if (i == std::string_view::npos) return alFinal;
    while (i < b.size() && byte(i) == 0xFF) ++i;
    if (i == b.size()) return alFinal;
    const unsigned codigo = byte(i++);
    if (codigo == 0xD9) return FinMarcas::fin;
    // These codes carry no length, so the walk resumes right after them; 0x00 after 0xFF is
    // stuffed data.
    const bool solto = codigo == 0x00 || codigo == 0x01 || (codigo >= 0xD0 && codigo <= 0xD8);
    if (solto) continue;
    if (i + 2 > b.size()) return FinMarcas::cortada;
    const std::size_t lonxitude = byte(i) << 8 | byte(i + 1);
    // A length below 2 cannot cover its own two bytes.
    if (lonxitude < 2) return FinMarcas::danada;
    const std::size_t seguinte = i + lonxitude;
    if (seguinte > b.size()) return FinMarcas::cortada;
    varrido = codigo == 0xDA;
    if (!segmento) {
      i = seguinte;
      continue;
    }
    // The body excludes the two length bytes.
    const std::optional<std::size_t> onde =
        segmento(codigo, b.substr(i + 2, lonxitude - 2), seguinte);
    if (!onde) return FinMarcas::parada;
    i = *onde;
  }
}

}  // namespace tovaru
