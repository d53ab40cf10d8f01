// Page texts holding character references, as teachers paste them from web
// pages, and the HTML the writer makes of each after one reading. Read as a
// browser reads them, the text and what the writer makes of it say the same.
#pragma once

#include <string>
#include <vector>

namespace tovaru {

struct CasoReferencia {
  std::string html;   // a page text
  std::string saida;  // the writer's HTML of what the reader makes of it
};

// The writer's HTML of one left-aligned line in the editor's font (Arial 12).
inline std::string enarial(const std::string& texto) {
  return "\r\n<p align=\"left\">\r\n<font color=\"#000000\" face=\"Arial\" size=\"12\">" + texto +
         "</font></p>\r\n";
}

// The writer's HTML of "x" in the font face, given as the writer writes it.
inline std::string enfonte(const std::string& face) {
  return "\r\n<p align=\"left\">\r\n<font color=\"#000000\" face=\"" + face +
         "\" size=\"12\">x</font></p>\r\n";
}

inline std::vector<CasoReferencia> casosreferencias() {
  return {
      {"Caf&eacute; &aacute;&iacute;&oacute;&uacute;", enarial("Café áíóú")},
      {"&Aacute;&Eacute;&Iacute;&Oacute;&Uacute;", enarial("ÁÉÍÓÚ")},
      {"a&ntilde;o &Ntilde;", enarial("año Ñ")},
      {"ping&uuml;ino &Uuml;", enarial("pingüino Ü")},
      {"&ccedil;&Ccedil;", enarial("çÇ")},
      {"&iquest;Qu&eacute;? &iexcl;Ol&aacute;!", enarial("¿Qué? ¡Olá!")},
      {"1&ordf; 2&ordm; 20&deg;", enarial("1ª 2º 20°")},
      {"&laquo;a&raquo; &ldquo;b&rdquo; &lsquo;c&rsquo;", enarial("«a» “b” ‘c’")},
      {"5&euro; 3&pound;", enarial("5€ 3£")},
      {"&copy; &reg; &trade;", enarial("© ® ™")},
      {"e&hellip; &mdash; &ndash;", enarial("e… — –")},
      {"col&middot;lexio", enarial("col·lexio")},
      // A no-break space is written as the character itself.
      {"a&nbsp;b", enarial("a\xC2\xA0"
                           "b")},
      {"&AMP; &LT;b&GT; &QUOT;", enarial("&amp; &lt;b&gt; \"")},
      // Names that stand for two characters.
      {"&fjlig; &NotNestedGreaterGreater;", enarial("fj \xE2\xAA\xA2\xCC\xB8")},
      // The names HTML lets stand without ";" in a text.
      {"&copy 2024 &eacuteb &amp&lt;", enarial("© 2024 éb &amp;&lt;")},
      {"&notit; &notin;", enarial("¬it; ∉")},
      // Names without ";" that HTML does not read, and unknown names.
      {"&euro 5 &hellip", enarial("&amp;euro 5 &amp;hellip")},
      {"&foo; &EACUTE; &; & x", enarial("&amp;foo; &amp;EACUTE; &amp;; &amp; x")},
      {"&" + std::string(40, 'a') + ";", enarial("&amp;" + std::string(40, 'a') + ";")},
      // What one save made of unknown names reads the same ever after.
      {"&amp;foo; &amp;eacute;", enarial("&amp;foo; &amp;eacute;")},
      {"&#233;&#xF1;", enarial("éñ")},
      // Numbers read as HTML reads them: 128 to 159 as Windows-1252 has them
      // (the dashes and quotes of pages saved in it), a number that is no
      // character as U+FFFD, the ";" optional.
      {"&#150; &#128;&#153; &#x96;&#X9F;", enarial("– €™ –Ÿ")},
      {"&#129;&#x8D;", enarial("\xC2\x81\xC2\x8D")},
      {"&#0; &#xD800; &#x110000; &#99999999999;", enarial("� � � �")},
      {"&#233 &#xf1x &#65;&#0000066", enarial("é ñx AB")},
      {"&#; &#x; &#xg &#a", enarial("&amp;#; &amp;#x; &amp;#xg &amp;#a")},
      // What XML does not let a book hold stays a reference.
      {"&#1;a&#xFFFF;&#11;", enarial("&#1;a&#65535;&#11;")},
      // References inside an attribute value, and the value written back.
      {"<font face=\"Caf&eacute;\">x</font>", enfonte("Café")},
      {"<font face=\"A&amp;B &lt;&quot;C&quot;&gt;\">x</font>",
       enfonte("A&amp;B &lt;&quot;C&quot;&gt;")},
      {"<font face='a\"b'>x</font>", enfonte("a&quot;b")},
      // In a value a name without ";" is not read before "=" or a letter.
      {"<font face=\"a&copy=b&copyc&copy\">x</font>", enfonte("a&amp;copy=b&amp;copyc©")},
      // Numbers are read in a value as in a text.
      {"<font face=\"a&#150=b&#233c&#x1;\">x</font>", enfonte("a–=béc&#1;")},
  };
}

}  // namespace tovaru
