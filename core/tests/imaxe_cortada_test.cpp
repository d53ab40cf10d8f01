#include "media/imaxe_cortada.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arquivos_proba.h"

namespace tovaru {
namespace {

using namespace std::string_literals;

// Each whole fixture, the bytes by which its kind is known, and the lengths
// short of the whole at which its pictures are whole all the same: where a
// GIF's frame data end, with or without the empty sub-block that closes
// them (the trailer is the last byte).
struct Fixture {
  const char* nome;
  std::size_t sinatura;
  std::set<std::size_t> enteiras;
};
const Fixture kFixtures[] = {{"foto.jpg", 2, {}},
                             {"progresiva.jpg", 2, {}},
                             {"foto.png", 8, {}},
                             {"dous_cadros.gif", 6, {92, 93, 141, 142}}};

std::string fixture(const char* nome) {
  return ler(std::string(TOVARU_TEST_FIXTURES) + "/imaxes/" + nome);
}

TEST(ImaxeCortada, AWholePictureIsWholeWhateverFollowsIt) {
  for (const Fixture& f : kFixtures) {
    const std::string bytes = fixture(f.nome);
    ASSERT_GT(bytes.size(), 100u) << f.nome;
    EXPECT_FALSE(imaxecortada(bytes)) << f.nome;
    EXPECT_FALSE(imaxecortada(bytes + "\xFF\xD8\x89PNG" + std::string(40, '\0'))) << f.nome;
  }
}

TEST(ImaxeCortada, APictureCutAtAnyLengthIsCutShort) {
  for (const Fixture& f : kFixtures) {
    const std::string bytes = fixture(f.nome);
    for (std::size_t n = f.sinatura; n < bytes.size(); ++n)
      EXPECT_EQ(imaxecortada(bytes.substr(0, n)), !f.enteiras.contains(n))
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
  EXPECT_FALSE(imaxecortada(conminiatura));
  EXPECT_TRUE(imaxecortada(conminiatura.substr(0, 2 + segmento.size())));
  EXPECT_TRUE(imaxecortada(conminiatura.substr(0, 2 + segmento.size() + 4)));
}

// Writers fill a GIF picture's data sub-blocks to 255 bytes but the last:
// data that stop after a full one were cut there.
TEST(ImaxeCortada, GifDataThatStopAfterAFullSubBlockAreCutShort) {
  const std::string gif = fixture("dous_cadros.gif");
  const std::string ata_datos = gif.substr(0, 0x3F);  // to the first frame's code size
  EXPECT_TRUE(imaxecortada(ata_datos + '\xFF' + std::string(255, 'x')));
  EXPECT_FALSE(imaxecortada(ata_datos + '\xFE' + std::string(254, 'x')));
}

TEST(ImaxeCortada, OtherBytesAreNotJudged) {
  for (const std::string& bytes : {""s, "x"s, "\xFF"s, "GIF8"s, "\x89PNG"s, "BM\x36\0\0\0"s,
                                   "<svg xmlns='http://www.w3.org/2000/svg'/>"s})
    EXPECT_FALSE(imaxecortada(bytes)) << bytes;
}

}  // namespace
}  // namespace tovaru
