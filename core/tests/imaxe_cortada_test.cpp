#include "media/imaxe_cortada.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arquivos_proba.h"

namespace tovaru {
namespace {

using namespace std::string_literals;

// Each whole fixture, the bytes by which its kind is known, and the lengths
// short of the whole at which the decoders show all of its picture all the
// same: a JPEG without its end marker, or without its code; a GIF whose
// pictures' data give all their pixels, with or without the end code, the
// empty sub-block and the trailer after them.
struct Fixture {
  const char* nome;
  std::size_t sinatura;
  std::set<std::size_t> senPeche;
};
const Fixture kFixtures[] = {{"foto.jpg", 2, {714, 715}},
                             {"progresiva.jpg", 2, {614, 615}},
                             {"reinicios.jpg", 2, {676, 677}},
                             {"foto.png", 8, {}},
                             {"dous_cadros.gif", 6, {91, 92, 93, 140, 141, 142}},
                             {"subbloques_254.gif", 6, {859, 860, 861, 862}}};

std::string fixture(const char* nome) {
  return ler(std::string(TOVARU_TEST_FIXTURES) + "/imaxes/" + nome);
}

TEST(ImaxeCortada, AWholePictureIsWholeWhateverFollowsIt) {
  for (const Fixture& f : kFixtures) {
    const std::string bytes = fixture(f.nome);
    ASSERT_GT(bytes.size(), 100u) << f.nome;
    EXPECT_EQ(remateimaxe(bytes), Remate::enteira) << f.nome;
    EXPECT_EQ(remateimaxe(bytes + "\xFF\xD8\x89PNG" + std::string(40, '\0')), Remate::enteira)
        << f.nome;
  }
}

TEST(ImaxeCortada, APictureCutAtAnyLengthIsCutShortUnlessItDecodesWhole) {
  for (const Fixture& f : kFixtures) {
    const std::string bytes = fixture(f.nome);
    for (std::size_t n = f.sinatura; n < bytes.size(); ++n)
      EXPECT_EQ(remateimaxe(bytes.substr(0, n)),
                f.senPeche.contains(n) ? Remate::senPeche : Remate::cortada)
          << f.nome << " cut at " << n;
  }
}

// A camera's JPEG carries a thumbnail, a whole JPEG of its own, inside a
// segment: its end marker is not the file's.
TEST(ImaxeCortada, AThumbnailsEndIsNotTheFiles) {
  const std::string foto = fixture("foto.jpg");
  const std::string miniatura = "Exif\0\0"s + fixture("foto.jpg");
  const std::size_t lonxitude = miniatura.size() + 2;
  const std::string segmento = "\xFF\xE1"s + static_cast<char>(lonxitude >> 8) +
                               static_cast<char>(lonxitude & 0xFF) + miniatura;
  const std::string conminiatura = foto.substr(0, 2) + segmento + foto.substr(2);
  EXPECT_EQ(remateimaxe(conminiatura), Remate::enteira);
  EXPECT_EQ(remateimaxe(conminiatura.substr(0, 2 + segmento.size())), Remate::cortada);
  EXPECT_EQ(remateimaxe(conminiatura.substr(0, 2 + segmento.size() + 4)), Remate::cortada);
  EXPECT_EQ(remateimaxe(conminiatura.substr(0, conminiatura.size() - 2)), Remate::senPeche);
}

// A segment's length counts its own two bytes: one shorter than that
// leaves the decoder reading the rest from the wrong place, and it shows
// the picture by half.
TEST(ImaxeCortada, AJpegSegmentShorterThanItsLengthIsDamaged) {
  const std::string foto = fixture("foto.jpg");
  for (const std::string& segmento : {"\xFF\xE1\0\0"s, "\xFF\xE1\0\1"s, "\xFF\xFE\0\1"s})
    EXPECT_EQ(remateimaxe(foto.substr(0, 2) + segmento + foto.substr(2)), Remate::cortada);
}

// The same picture's data in sub-blocks of 255 bytes, as most other writers
// fill them: data that stop after a full sub-block, short of the last
// pixel, were cut there.
TEST(ImaxeCortada, GifDataAreJudgedByTheirPixelsWhateverTheSizeOfTheirSubBlocks) {
  const std::string gif = fixture("subbloques_254.gif");
  const std::size_t inicio = 224;  // the first data sub-block, after the code size
  std::string datos;
  for (std::size_t i = inicio; gif[i] != '\0'; i += 1 + static_cast<unsigned char>(gif[i]))
    datos += gif.substr(i + 1, static_cast<unsigned char>(gif[i]));
  std::string en255 = gif.substr(0, inicio);
  std::set<std::size_t> cortes;
  for (std::size_t i = 0; i < datos.size(); i += 255) {
    const std::string anaco = datos.substr(i, 255);
    en255 += static_cast<char>(anaco.size()) + anaco;
    if (anaco.size() == 255) cortes.insert(en255.size());
  }
  en255 += "\0\x3B"s;
  ASSERT_EQ(cortes.size(), 2u);
  EXPECT_EQ(remateimaxe(en255), Remate::enteira);
  for (std::size_t n : cortes) EXPECT_EQ(remateimaxe(en255.substr(0, n)), Remate::cortada) << n;
  EXPECT_EQ(remateimaxe(en255.substr(0, en255.size() - 2)), Remate::senPeche);
}

TEST(ImaxeCortada, OtherBytesAreNotJudged) {
  for (const std::string& bytes : {""s, "x"s, "\xFF"s, "GIF8"s, "\x89PNG"s, "BM\x36\0\0\0"s,
                                   "<svg xmlns='http://www.w3.org/2000/svg'/>"s})
    EXPECT_EQ(remateimaxe(bytes), Remate::enteira) << bytes;
}

}  // namespace
}  // namespace tovaru
