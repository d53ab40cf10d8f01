#include "media/imaxe_cortada.h"

#include <cstddef>
#include <cstdint>

namespace tovaru {

namespace {

unsigned byte(std::string_view b, std::size_t i) {
  return static_cast<unsigned char>(b[i]);
}

// A JPEG is a chain of markers (0xFF, fill 0xFF bytes, a code); all but the
// standalone ones carry a two-byte length that counts itself. Whatever lies
// between markers (a scan's coded data, where 0xFF is always followed by 0
// or a restart code) is passed over as the decoder passes over it. A
// segment's length is followed, so the end marker of a thumbnail inside
// one is never taken for the file's.
bool jpegcortado(std::string_view b) {
  std::size_t i = 2;
  for (;;) {
    i = b.find('\xFF', i);
    if (i == std::string_view::npos) return true;
    while (i < b.size() && byte(b, i) == 0xFF) ++i;
    if (i == b.size()) return true;
    const unsigned codigo = byte(b, i++);
    if (codigo == 0xD9) return false;
    const bool solto = codigo == 0x00 || codigo == 0x01 || (codigo >= 0xD0 && codigo <= 0xD8);
    if (solto) continue;
    if (i + 2 > b.size()) return true;
    const std::size_t lonxitude = byte(b, i) << 8 | byte(b, i + 1);
    // A length shorter than itself is a fault the decoder refuses itself.
    if (lonxitude < 2) return false;
    i += lonxitude;
    if (i > b.size()) return true;
  }
}

// A PNG is its signature and then chunks: a four-byte length, the type, the
// data and a four-byte check; IEND is the last.
bool pngcortado(std::string_view b) {
  std::size_t i = 8;
  for (;;) {
    if (i + 8 > b.size()) return true;
    const std::uint32_t lonxitude =
        byte(b, i) << 24 | byte(b, i + 1) << 16 | byte(b, i + 2) << 8 | byte(b, i + 3);
    if (lonxitude > 0x7FFFFFFF) return false;  // no PNG chunk is that long
    const std::string_view tipo = b.substr(i + 4, 4);
    i += 12 + std::size_t{lonxitude};
    if (i > b.size()) return true;
    if (tipo == "IEND") return false;
  }
}

// A GIF is its header, the screen's descriptor and colour table, and then
// blocks: extensions and pictures, each ending in a chain of sub-blocks
// (a length byte, that many bytes) closed by an empty one, until the
// trailer. Some writers leave out the trailer, or even the empty sub-block
// after a picture's data, and the decoders show such a picture whole: a
// file that stops right after a picture's data is whole. Writers fill
// every sub-block of a picture's data to 255 bytes but its last, so data
// that stop after a full one were cut.
bool gifcortado(std::string_view b) {
  // A colour table, when the flags byte says there is one.
  const auto taboa = [](unsigned flags) -> std::size_t {
    return flags & 0x80 ? std::size_t{3} << ((flags & 7) + 1) : 0;
  };
  if (b.size() < 13) return true;
  std::size_t i = 13 + taboa(byte(b, 10));
  bool imaxe = false;  // the block read last was a picture's data
  for (;;) {
    if (i >= b.size()) return i > b.size() || !imaxe;
    const unsigned bloque = byte(b, i++);
    if (bloque == 0x3B) return false;
    const bool datos = bloque == 0x2C;
    if (datos) {
      if (i + 9 > b.size()) return true;
      i += 9 + taboa(byte(b, i + 8)) + 1;  // descriptor, colour table, code size
    } else if (bloque == 0x21) {
      ++i;  // the extension's label
    } else {
      return false;  // no GIF block: a fault the decoder meets itself
    }
    for (unsigned ultimo = 255;;) {
      if (i >= b.size()) return i > b.size() || !datos || ultimo == 255;
      const unsigned n = byte(b, i++);
      if (n == 0) break;
      i += n;
      ultimo = n;
    }
    imaxe = datos;
  }
}

}  // namespace

bool imaxecortada(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8")) return jpegcortado(bytes);
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return pngcortado(bytes);
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return gifcortado(bytes);
  return false;
}

}  // namespace tovaru
