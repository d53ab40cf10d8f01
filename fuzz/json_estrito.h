// A strict JSON check (RFC 8259, valid UTF-8 inside strings), so that the
// round-trip target can tell that every JSON the export writes parses.
#pragma once

#include <cstddef>
#include <string_view>

namespace tovaru::fuzz {

// Recursive-descent checker over one string_view: i_ is the read position, which the parsing
// methods only move forward, and each returns false at the first byte that breaks the grammar.
class JsonEstrito {
 public:
  // Accepts exactly one value with optional whitespace around it; the final position check makes
  // trailing text fail, so "1 2" or "{}x" is rejected.
  static bool valido(std::string_view texto) {
    JsonEstrito j{texto};
    j.brancos();
    if (!j.valor(0)) return false;
    j.brancos();
    return j.i_ == texto.size();
  }

 private:
  explicit JsonEstrito(std::string_view t) : t_(t) {}

  bool fin() const { return i_ >= t_.size(); }
  // Past the end c() yields '\0', which no branch accepts, so running out of input fails each rule
  // without a separate bounds check.
  char c() const { return fin() ? '\0' : t_[i_]; }
  void brancos() {
    while (!fin() && (c() == ' ' || c() == '\t' || c() == '\n' || c() == '\r')) ++i_;
  }
  bool literal(std::string_view palabra) {
    if (t_.substr(i_, palabra.size()) != palabra) return false;
    i_ += palabra.size();
    return true;
  }
  bool valor(int fondo) {
    // Bounds the recursion: a value reached at depth 201 fails, so at most 201 nested brackets
    // pass.
    if (fondo > 200) return false;
    switch (c()) {
      case '{': return obxecto(fondo);
      case '[': return lista(fondo);
      case '"': return cadea();
      case 't': return literal("true");
      case 'f': return literal("false");
      case 'n': return literal("null");
      // Anything else, including a stray letter, goes to numero, which fails unless the text
      // starts a number.
      default: return numero();
    }
  }
  bool obxecto(int fondo) {
    ++i_;
    brancos();
    if (c() == '}') return ++i_, true;
    for (;;) {
      brancos();
      // After a comma the loop needs another quoted key, so a trailing comma as in {"a":1,} fails
      // here; in lista the same case fails in valor.
      if (!cadea()) return false;
      brancos();
      if (c() != ':') return false;
      ++i_;
      brancos();
      if (!valor(fondo + 1)) return false;
      brancos();
      if (c() == '}') return ++i_, true;
      if (c() != ',') return false;
      ++i_;
    }
  }
  bool lista(int fondo) {
    ++i_;
    brancos();
    if (c() == ']') return ++i_, true;
    for (;;) {
      brancos();
      if (!valor(fondo + 1)) return false;
      brancos();
      if (c() == ']') return ++i_, true;
      if (c() != ',') return false;
      ++i_;
    }
  }
  static bool hex(char x) {
    return (x >= '0' && x <= '9') || (x >= 'a' && x <= 'f') || (x >= 'A' && x <= 'F');
  }
  bool cadea() {
    if (c() != '"') return false;
    ++i_;
    while (!fin()) {
      const unsigned char u = static_cast<unsigned char>(c());
      if (u == '"') return ++i_, true;
      // Raw control bytes inside a string must be escaped.
      if (u < 0x20) return false;
      if (u == '\\') {
        ++i_;
        const char e = c();
        if (e == 'u') {
          // i_ is on the 'u'; the four bytes after it must all be hex digits, then the 'u' and the
          // digits are skipped together.
          for (int k = 1; k <= 4; ++k)
            if (!hex(i_ + k < t_.size() ? t_[i_ + k] : '\0')) return false;
          i_ += 5;
        } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos && e) {
          ++i_;
        } else {
          return false;
        }
      } else if (u < 0x80) {
        ++i_;
      } else if (!utf8()) {
        return false;
      }
    }
    return false;
  }
  bool utf8() {
    const unsigned char u = static_cast<unsigned char>(c());
    int seguintes;
    unsigned minimo;
    unsigned cp;
    // Lead bytes C2–DF, E0–EF and F0–F4 start 2-, 3- and 4-byte sequences; C0, C1, F5–FF and stray
    // continuation bytes fail. E.g. C3 A9 gives cp (0x03 << 6) | 0x29 = 0xE9.
    if (u >= 0xC2 && u <= 0xDF) seguintes = 1, minimo = 0x80, cp = u & 0x1F;
    else if (u >= 0xE0 && u <= 0xEF) seguintes = 2, minimo = 0x800, cp = u & 0x0F;
    else if (u >= 0xF0 && u <= 0xF4) seguintes = 3, minimo = 0x10000, cp = u & 0x07;
    else return false;
    for (int k = 1; k <= seguintes; ++k) {
      if (i_ + k >= t_.size()) return false;
      const unsigned char s = static_cast<unsigned char>(t_[i_ + k]);
      if ((s & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), UTF-16 surrogates, and values
    // past U+10FFFF such as F4 90 80 80.
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i_ += seguintes + 1;
    return true;
  }
  bool numero() {
    const std::size_t inicio = i_;
    if (c() == '-') ++i_;
    // A leading 0 takes no more digits: "01" stops after the 0, and the caller then fails on the
    // 1.
    if (c() == '0') {
      ++i_;
    } else if (c() >= '1' && c() <= '9') {
      while (c() >= '0' && c() <= '9') ++i_;
    } else {
      return false;
    }
    if (c() == '.') {
      ++i_;
      // A fraction and an exponent each need at least one digit, so "1." and "1e+" fail.
      if (!(c() >= '0' && c() <= '9')) return false;
      while (c() >= '0' && c() <= '9') ++i_;
    }
    if (c() == 'e' || c() == 'E') {
      ++i_;
      if (c() == '+' || c() == '-') ++i_;
      if (!(c() >= '0' && c() <= '9')) return false;
      while (c() >= '0' && c() <= '9') ++i_;
    }
    return i_ > inicio;
  }

  std::string_view t_;
  std::size_t i_ = 0;
};

}  // namespace tovaru::fuzz
