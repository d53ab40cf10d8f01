#include "media/jpeg_varridos.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "media/jpeg_marcas.h"

namespace tovaru {

namespace {

// A Huffman table as its segment gives it: how many codes of each length,
// 1 to 16, and the symbols in the order of their codes.
struct Huffman {
  bool definida = false;
  std::array<std::uint32_t, 17> cantos{};    // codes of each length
  std::array<std::uint32_t, 17> primeiro{};  // the first code of each length
  std::array<std::uint32_t, 17> indice{};    // the place of its symbol
  std::array<std::uint8_t, 256> simbolos{};
};

// The bits of a scan's coded data, the first of each byte first. They run
// out at the file's end and at a marker; a 0xFF byte of data is followed
// by a 0 that is no data.
class Bits {
 public:
  Bits(std::string_view b, std::size_t i) : b_(b), i_(i) {}

  // The next n bits, at most 16, as a number whose highest bit came
  // first; false when they run out.
  bool ler(unsigned n, unsigned& valor) {
    for (; enReserva_ < n; enReserva_ += 8) {
      if (i_ >= b_.size()) return false;
      const unsigned byte = static_cast<unsigned char>(b_[i_]);
      if (byte == 0xFF) {
        if (i_ + 1 >= b_.size() || b_[i_ + 1] != '\0') return false;
        ++i_;
      }
      ++i_;
      reserva_ = reserva_ << 8 | byte;
    }
    enReserva_ -= n;
    valor = (reserva_ >> enReserva_) & ((1u << n) - 1);
    return true;
  }

  bool saltar(unsigned n) {
    unsigned valor;
    return ler(n, valor);
  }

  // A restart marker, after the bits that pad out the byte before it.
  bool reiniciar() {
    enReserva_ = 0;
    if (i_ >= b_.size() || b_[i_] != '\xFF') return false;
    while (i_ < b_.size() && b_[i_] == '\xFF') ++i_;
    if (i_ == b_.size()) return false;
    const unsigned codigo = static_cast<unsigned char>(b_[i_++]);
    return codigo >= 0xD0 && codigo <= 0xD7;
  }

  // The first byte no bit of which was taken.
  std::size_t posicion() const { return i_; }

 private:
  std::string_view b_;
  std::size_t i_;
  std::uint32_t reserva_ = 0;  // bits read and not yet taken, the last at the bottom
  unsigned enReserva_ = 0;
};

// The symbol the next code stands for; none when the bits run out or no
// code of the table is theirs.
std::optional<unsigned> simbolo(const Huffman& t, Bits& bits) {
  std::uint32_t codigo = 0;
  for (unsigned l = 1; l <= 16; ++l) {
    unsigned bit;
    if (!bits.ler(1, bit)) return std::nullopt;
    codigo = codigo << 1 | bit;
    if (codigo - t.primeiro[l] < t.cantos[l])
      return t.simbolos[t.indice[l] + codigo - t.primeiro[l]];
  }
  return std::nullopt;
}

// A DC difference: its size's code, then that many bits.
bool diferenza(const Huffman& dc, Bits& bits) {
  const std::optional<unsigned> s = simbolo(dc, bits);
  return s && *s <= 16 && bits.saltar(*s);
}

struct Componente {
  unsigned id = 0, h = 1, v = 1;
  std::size_t ancho = 0, alto = 0;  // in blocks, without those that fill out the last unit
  bool varrida = false;             // a sequential scan brought it in
  // The lowest bit of each coefficient brought in by progressive scans,
  // kNingun while none was.
  std::array<std::uint8_t, 64> bit;
  // For each block, the coefficients already non-zero, which a
  // progressive refinement gives a bit to each.
  std::vector<std::uint64_t> nonnulos;
};
constexpr std::uint8_t kNingun = 0xFF;

struct Membro {
  Componente* c;
  const Huffman* dc;
  const Huffman* ac;
};

// What a scan holds of each block of its components.
struct Banda {
  bool progresiva;
  unsigned ss, se, ah, al;
};

class Descodificador {
 public:
  explicit Descodificador(std::string_view b) : b_(b) {}

  std::optional<std::size_t> segmento(unsigned codigo, std::string_view corpo,
                                      std::size_t seguinte) {
    const bool marco =
        codigo >= 0xC0 && codigo <= 0xCF && codigo != 0xC4 && codigo != 0xC8 && codigo != 0xCC;
    if (codigo == 0xC4 && !lerTaboas(corpo)) return std::nullopt;
    if (marco && !lerMarco(codigo, corpo)) return std::nullopt;
    if (codigo == 0xDD && corpo.size() >= 2) intervalo_ = numero(corpo, 0);
    if (codigo == 0xDA) return varrido(corpo, seguinte);
    return seguinte;
  }

  bool completo() const {
    return !componentes_.empty() &&
           std::all_of(componentes_.begin(), componentes_.end(), [this](const Componente& c) {
             return progresiva_ ? std::all_of(c.bit.begin(), c.bit.end(),
                                              [](std::uint8_t bit) { return bit == 0; })
                                : c.varrida;
           });
  }

 private:
  static unsigned numero(std::string_view corpo, std::size_t i) {
    return static_cast<unsigned char>(corpo[i]) << 8 | static_cast<unsigned char>(corpo[i + 1]);
  }
  static unsigned byte(std::string_view corpo, std::size_t i) {
    return static_cast<unsigned char>(corpo[i]);
  }

  // Only the Huffman-coded sequential and progressive frames are followed,
  // with their height in the frame's header.
  bool lerMarco(unsigned codigo, std::string_view corpo) {
    if (!componentes_.empty() || codigo > 0xC2 || corpo.size() < 6) return false;
    progresiva_ = codigo == 0xC2;
    const std::size_t alto = numero(corpo, 1), ancho = numero(corpo, 3), n = byte(corpo, 5);
    if (alto == 0 || ancho == 0 || n == 0 || corpo.size() < 6 + 3 * n) return false;
    componentes_.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
      Componente& c = componentes_[k];
      c.id = byte(corpo, 6 + 3 * k);
      c.h = byte(corpo, 7 + 3 * k) >> 4;
      c.v = byte(corpo, 7 + 3 * k) & 15;
      if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4) return false;
      c.bit.fill(kNingun);
      hmax_ = std::max(hmax_, c.h);
      vmax_ = std::max(vmax_, c.v);
    }
    unidadesAncho_ = (ancho + 8 * hmax_ - 1) / (8 * hmax_);
    unidadesAlto_ = (alto + 8 * vmax_ - 1) / (8 * vmax_);
    std::size_t bloques = 0;
    for (Componente& c : componentes_) {
      c.ancho = (ancho * c.h + 8 * hmax_ - 1) / (8 * hmax_);
      c.alto = (alto * c.v + 8 * vmax_ - 1) / (8 * vmax_);
      bloques += c.ancho * c.alto;
    }
    // Every block takes a code at least: a picture of more blocks than its
    // file has bits is not whole, and is not followed block by block.
    return bloques <= 8 * b_.size();
  }

  bool lerTaboas(std::string_view corpo) {
    for (std::size_t i = 0; i < corpo.size();) {
      if (i + 17 > corpo.size()) return false;
      const unsigned clase = byte(corpo, i) >> 4, destino = byte(corpo, i) & 15;
      if (clase > 1 || destino > 3) return false;
      Huffman t;
      std::uint32_t codigo = 0, total = 0;
      for (unsigned l = 1; l <= 16; ++l) {
        t.cantos[l] = byte(corpo, i + l);
        t.primeiro[l] = codigo;
        t.indice[l] = total;
        codigo += t.cantos[l];
        total += t.cantos[l];
        if (codigo > 1u << l) return false;
        codigo <<= 1;
      }
      if (total > t.simbolos.size() || i + 17 + total > corpo.size()) return false;
      std::copy_n(corpo.begin() + static_cast<std::ptrdiff_t>(i + 17), total, t.simbolos.begin());
      t.definida = true;
      taboas_[clase][destino] = t;
      i += 17 + total;
    }
    return true;
  }

  // Follows a scan's data from inicio to the end of its last block: where
  // they end, or nothing when they run out before.
  std::optional<std::size_t> varrido(std::string_view corpo, std::size_t inicio) {
    if (componentes_.empty() || corpo.empty()) return std::nullopt;
    const std::size_t n = byte(corpo, 0);
    if (n < 1 || n > 4 || corpo.size() < 4 + 2 * n) return std::nullopt;
    const Banda banda{progresiva_, byte(corpo, 1 + 2 * n), byte(corpo, 2 + 2 * n),
                      byte(corpo, 3 + 2 * n) >> 4, byte(corpo, 3 + 2 * n) & 15};
    if (banda.progresiva &&
        (banda.ss == 0 ? banda.se != 0 : banda.se < banda.ss || banda.se > 63 || n != 1))
      return std::nullopt;
    // A band of AC coefficients, always of one component, keeps which of
    // each block's are non-zero for the refinements after it.
    const bool historia = banda.progresiva && banda.ss > 0;
    std::vector<Membro> membros;
    for (std::size_t k = 0; k < n; ++k) {
      const unsigned id = byte(corpo, 1 + 2 * k), taboas = byte(corpo, 2 + 2 * k);
      const auto c = std::find_if(componentes_.begin(), componentes_.end(),
                                  [id](const Componente& c) { return c.id == id; });
      if (c == componentes_.end() || (taboas >> 4) > 3 || (taboas & 15) > 3) return std::nullopt;
      const Membro m{&*c, &taboas_[0][taboas >> 4], &taboas_[1][taboas & 15]};
      const bool dc = !banda.progresiva || (banda.ss == 0 && banda.ah == 0);
      const bool ac = !banda.progresiva || banda.ss > 0;
      if ((dc && !m.dc->definida) || (ac && !m.ac->definida)) return std::nullopt;
      if (historia) m.c->nonnulos.resize(m.c->ancho * m.c->alto);
      membros.push_back(m);
    }
    // A scan of one component holds its blocks one by one; a scan of
    // several, units of each one's blocks.
    const std::size_t unidades =
        n == 1 ? membros[0].c->ancho * membros[0].c->alto : unidadesAncho_ * unidadesAlto_;
    Bits bits(b_, inicio);
    unsigned eobrun = 0;  // blocks left with nothing more in this band
    for (std::size_t u = 0; u < unidades; ++u) {
      if (intervalo_ && u && u % intervalo_ == 0) {
        if (!bits.reiniciar()) return std::nullopt;
        eobrun = 0;
      }
      for (const Membro& m : membros) {
        const unsigned enUnidade = n == 1 ? 1 : m.c->h * m.c->v;
        for (unsigned k = 0; k < enUnidade; ++k) {
          std::uint64_t semHistoria = 0;
          std::uint64_t& nonnulos = historia ? m.c->nonnulos[u] : semHistoria;
          if (!bloque(banda, m, bits, eobrun, nonnulos)) return std::nullopt;
        }
      }
    }
    for (const Membro& m : membros) {
      m.c->varrida = true;
      if (banda.progresiva)
        std::fill(m.c->bit.begin() + banda.ss, m.c->bit.begin() + banda.se + 1,
                  static_cast<std::uint8_t>(banda.al));
    }
    return bits.posicion();
  }

  static bool bloque(const Banda& banda, const Membro& m, Bits& bits, unsigned& eobrun,
                     std::uint64_t& nonnulos) {
    if (!banda.progresiva)
      return diferenza(*m.dc, bits) && coeficientes(*m.ac, bits, 1, 63, nullptr, nonnulos);
    if (banda.ss == 0) return banda.ah == 0 ? diferenza(*m.dc, bits) : bits.saltar(1);
    if (banda.ah > 0) return acRefinado(banda, *m.ac, bits, eobrun, nonnulos);
    if (eobrun == 0) return coeficientes(*m.ac, bits, banda.ss, banda.se, &eobrun, nonnulos);
    --eobrun;
    return true;
  }

  // The AC coefficients ss to se of a block (of a sequential one, all of
  // them): runs of zeros, each with the coefficient after it, up to an end
  // of block. In a progressive scan the first pass over a band gives them,
  // and an end of block may stand for a run of blocks with nothing in the
  // band, whose count is left in eobrun.
  static bool coeficientes(const Huffman& ac, Bits& bits, unsigned ss, unsigned se,
                           unsigned* eobrun, std::uint64_t& nonnulos) {
    for (unsigned k = ss; k <= se; ++k) {
      const std::optional<unsigned> rs = simbolo(ac, bits);
      if (!rs) return false;
      const unsigned r = *rs >> 4, s = *rs & 15;
      if (s) {
        k += r;
        if (!bits.saltar(s)) return false;
        if (k < 64) nonnulos |= std::uint64_t{1} << k;
      } else if (r == 15) {
        k += 15;
      } else if (!eobrun) {
        break;
      } else {
        unsigned mais;
        if (!bits.ler(r, mais)) return false;
        *eobrun = (1u << r) + mais - 1;
        break;
      }
    }
    return true;
  }

  // A refinement of a band: a bit for each coefficient already non-zero,
  // and the places and signs of those that become non-zero.
  static bool acRefinado(const Banda& banda, const Huffman& ac, Bits& bits, unsigned& eobrun,
                         std::uint64_t& nonnulos) {
    unsigned k = banda.ss;
    for (; eobrun == 0 && k <= banda.se; ++k) {
      const std::optional<unsigned> rs = simbolo(ac, bits);
      if (!rs) return false;
      const unsigned s = *rs & 15;
      int ceros = static_cast<int>(*rs >> 4);
      if (s) {
        if (!bits.saltar(1)) return false;
      } else if (ceros != 15) {
        unsigned mais;
        if (!bits.ler(static_cast<unsigned>(ceros), mais)) return false;
        eobrun = (1u << ceros) + mais;
        break;
      }
      for (; k <= banda.se; ++k) {
        if (nonnulos >> k & 1) {
          if (!bits.saltar(1)) return false;
        } else if (--ceros < 0) {
          break;
        }
      }
      if (s && k <= banda.se) nonnulos |= std::uint64_t{1} << k;
    }
    if (eobrun > 0) {
      for (; k <= banda.se; ++k)
        if ((nonnulos >> k & 1) && !bits.saltar(1)) return false;
      --eobrun;
    }
    return true;
  }

  std::string_view b_;
  bool progresiva_ = false;
  std::vector<Componente> componentes_;
  unsigned hmax_ = 1, vmax_ = 1;
  std::size_t unidadesAncho_ = 0, unidadesAlto_ = 0;
  std::array<std::array<Huffman, 4>, 2> taboas_;  // DC and AC
  unsigned intervalo_ = 0;                        // units between restart markers
};

}  // namespace

bool varridoscompletos(std::string_view bytes) {
  Descodificador d(bytes);
  percorrermarcas(bytes, [&d](unsigned codigo, std::string_view corpo, std::size_t seguinte) {
    return d.segmento(codigo, corpo, seguinte);
  });
  return d.completo();
}

}  // namespace tovaru
