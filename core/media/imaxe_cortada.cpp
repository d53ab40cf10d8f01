#include "media/imaxe_cortada.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "media/jpeg_marcas.h"
#include "media/jpeg_varridos.h"
#include "media/lzw_gif.h"

namespace tovaru {

namespace {

unsigned byte(std::string_view b, std::size_t i) {
  return static_cast<unsigned char>(b[i]);
}

// A JPEG without its end marker shows whole when the file stops right
// after its scans' data, since the decoders take the file's end for the
// marker. A segment's length shorter than itself leaves the decoders
// reading the rest of the file from the wrong place.
Remate remateJpeg(std::string_view b) {
  switch (percorrermarcas(b)) {
    case FinMarcas::fin:
      return Remate::enteira;
    case FinMarcas::varrido:
      return varridoscompletos(b) ? Remate::senPeche : Remate::cortada;
    default:
      return Remate::cortada;
  }
}

// A PNG is its signature and then chunks: a four-byte length, the type, the
// data and a four-byte check; IEND is the last.
Remate rematePng(std::string_view b) {
  std::size_t i = 8;
  for (;;) {
    if (i + 8 > b.size()) return Remate::cortada;
    const std::uint32_t lonxitude =
        byte(b, i) << 24 | byte(b, i + 1) << 16 | byte(b, i + 2) << 8 | byte(b, i + 3);
    if (lonxitude > 0x7FFFFFFF) return Remate::enteira;  // no PNG chunk is that long
    const std::string_view tipo = b.substr(i + 4, 4);
    i += 12 + std::size_t{lonxitude};
    if (i > b.size()) return Remate::cortada;
    if (tipo == "IEND") return Remate::enteira;
  }
}

// The data of the sub-blocks from i on (a length byte, that many bytes),
// joined, up to the empty one that closes them or the end of b.
std::string xuntarSubbloques(std::string_view b, std::size_t i) {
  std::string datos;
  while (i < b.size()) {
    const std::size_t n = byte(b, i++);
    if (n == 0) break;
    datos.append(b.substr(i, n));
    i += n;
  }
  return datos;
}

// A GIF is its header, the screen's descriptor and colour table, and then
// blocks: extensions and pictures, each ending in a chain of sub-blocks
// closed by an empty one, until the trailer. Some writers leave out the
// trailer, or even the empty sub-block after a picture's data, and the
// decoders show such a picture whole; they show it whole as well when its
// data stop after its last pixel, before their end code. Where a file stops
// within a picture's data, only decoding them tells whether they hold all
// of it: the sub-blocks may be of any length.
Remate remateGif(std::string_view b) {
  // A colour table, when the flags byte says there is one.
  const auto taboa = [](unsigned flags) -> std::size_t {
    return flags & 0x80 ? std::size_t{3} << ((flags & 7) + 1) : 0;
  };
  if (b.size() < 13) return Remate::cortada;
  std::size_t i = 13 + taboa(byte(b, 10));
  bool imaxe = false;  // the block read last was a picture's data
  for (;;) {
    if (i >= b.size()) return i > b.size() || !imaxe ? Remate::cortada : Remate::senPeche;
    const unsigned bloque = byte(b, i++);
    if (bloque == 0x3B) return Remate::enteira;
    const bool datos = bloque == 0x2C;
    std::uint64_t pixeles = 0;
    if (datos) {
      if (i + 9 > b.size()) return Remate::cortada;
      pixeles = std::uint64_t{byte(b, i + 4) | byte(b, i + 5) << 8} *
                (byte(b, i + 6) | byte(b, i + 7) << 8);
      i += 9 + taboa(byte(b, i + 8)) + 1;  // descriptor, colour table, code size
    } else if (bloque == 0x21) {
      ++i;  // the extension's label
    } else {
      return Remate::enteira;  // no GIF block: a fault the decoder meets itself
    }
    const std::size_t subbloques = i;  // each a length byte and that many bytes
    while (i < b.size() && byte(b, i) != 0) i += 1 + byte(b, i);
    if (i >= b.size()) {
      if (!datos || subbloques > b.size()) return Remate::cortada;
      const bool enteiros =
          lzwrematado(xuntarSubbloques(b, subbloques), byte(b, subbloques - 1), pixeles);
      return enteiros ? Remate::senPeche : Remate::cortada;
    }
    ++i;  // the empty sub-block
    imaxe = datos;
  }
}

}  // namespace

Remate remateimaxe(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8")) return remateJpeg(bytes);
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return rematePng(bytes);
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return remateGif(bytes);
  return Remate::enteira;
}

}  // namespace tovaru
