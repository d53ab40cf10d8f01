// The editors of image activities: puzzle, X-ray, identifying, measures,
// series and ordering pictures.
#include <cmath>
#include <string>

#include "editors/descricions.h"
#include "editors/tipos/imaxes.h"
#include "text/numeros.h"

namespace tovaru::editores {

namespace {

// The hole edit takes at most three digits, and burato clamps to the largest number of that many
// digits.
constexpr int kCifrasBurato = 3;

}  // namespace

// Text that reads as no number gives 20; a number is brought within 0 to maiorDeCifras(3).
int burato(const std::string& texto) {
  return enteiroAcoutado(texto, 0, maiorDeCifras(kCifrasBurato)).value_or(20);
}

std::vector<int> lineas(int tamano, int partes) {
  std::vector<int> posicions;
  // Returning empty for zero or negative input also keeps the division below from dividing by
  // zero.
  if (partes <= 0 || tamano <= 0) return posicions;
  // nearbyint rounds halves to even under the default rounding mode.
  const auto paso =
      static_cast<long long>(std::nearbyint(static_cast<double>(tamano) / partes)) + 1;
  // Lines past the picture would be clipped: they are left out, so that the
  // work is the picture's, whatever the count of parts.
  for (long long k = 1, x = paso; k <= partes + 1LL && x <= tamano; ++k, x += paso)
    posicions.push_back(static_cast<int>(x));
  return posicions;
}

namespace {

std::string n(const char* prefixo, int numero) {
  return prefixo + std::to_string(numero);
}

Descricion puzle() {
  Descricion d(Tipo::puzle);
  d.imaxe("Image1", "impuzle", col::imaxe, "SpeedButton79");
  // Rows in column 9 and columns in column 10 each start at "1".
  d.numero("filas", 9, 1).defecto = "1";
  d.numero("colum", 10, 1).defecto = "1";
  d.marca("reixa", 4);
  d.radio("", col::forma, {{"chpuzzle1", "0"}, {"chpuzzle2", "1"}}).outro = "chpuzzle1";
  d.imaxe("Image15", "impfondo", col::imfondo, "SpeedButton97");
  // The background opacity in column 3 holds up to three characters and defaults to "100".
  Campo& opacidade = d.texto("tranpfondo", 3);
  opacidade.lonxitudeMaxima = 3;
  opacidade.defecto = "100";
  d.rotulo("Label2", "filas");
  d.rotulo("Label13", "colum");
  d.rotulo("Label20", "tranpfondo");
  d.lendas({{"reixa", "Ver Liñas"}, {"Label2", "Filas "}, {"Label13", "Columnas"},
            {"Label20", "Opacidade"}, {"Panel25", "Imaxe"}, {"Panel26", "Fondo"}});
  return d;
}

Descricion raios() {
  Descricion d(Tipo::raios);
  d.imaxe("Image18", "raitxt", col::imaxe, "SpeedButton18");
  d.imaxe("Image17", "raitxtf", col::imfondo, "SpeedButton80");
  // The background picture's place is kept in columns 8 (left) and 9 (top).
  d.posicion("Image17", Eixo::Left, 8, 0);
  d.posicion("Image17", Eixo::Top, 9, 0);
  // The cover colour is written when the author picks one, not by the store.
  Campo& tapa = d.cor("raicol", col::ctapa, "C0C0C0");
  tapa.corInicial = CorInicial::actual;
  tapa.gardase = false;
  d.texto("rairesp", 2);
  // An empty column 4 leaves the hole the previous page had; whatever the
  // edit holds is then read as the hole's diameter.
  Campo& diametro = d.numero("raibur", 4, kCifrasBurato);
  diametro.condicion = [](const paxina& p) { return !p[4].empty(); };
  // Each load rewrites the edit through burato, so empty or non-numeric text shows as "20" and
  // "1500" shows clamped.
  d.gancho([](Contexto& x) { x.estado["raibur"] = std::to_string(burato(x.estado["raibur"])); },
           {});
  d.memo("raitext", 1);
  d.rotulo("Label27", "rairesp");
  d.rotulo("Label32", "raibur");
  d.lendas({{"raicol", "Cor"}, {"Label27", "Resposta"}, {"Label32", "Burato"}});
  return d;
}

Descricion idenimax() {
  Descricion d(Tipo::idenimax);
  static const char* const kImaxes[] = {"Image16", "Image5", "Image6", "Image9", "Image8"};
  static const char* const kBorrar[] = {"SpeedButton46", "SpeedButton14", "SpeedButton15",
                                        "SpeedButton47", "SpeedButton17"};
  for (int item = 1; item <= 5; ++item) {
    // Item k keeps its picture in column k and its answer text in column 5 + k (6..10).
    d.imaxe(kImaxes[item - 1], n("txtidimx", item), item, kBorrar[item - 1]);
    d.texto(n("txtridimx", item), 5 + item);
  }
  // The two ways of answering are stored as codes "1" and "3" in column 26.
  d.radio("boximaxeid", col::modo, {{"op1imaxeid", "1"}, {"op2imaxeid", "3"}}).outro =
      "op1imaxeid";
  d.lendas({{"boximaxeid", " Tipo "}, {"op1imaxeid", " Escribir"}, {"op2imaxeid", " Arrastrar"}});
  return d;
}

Descricion contar() {
  Descricion d(Tipo::contar);
  d.imaxe("Image59", "immedirtx", col::imaxe, "SpeedButton181");
  d.texto("medirtx", 6);
  d.texto("medirtotal", col::valor);
  static const char* const kBorrar[] = {"SpeedButton177", "SpeedButton178", "SpeedButton180",
                                        "SpeedButton179"};
  for (int item = 1; item <= 4; ++item)
    d.imaxe(n("immedir", item), n("immedir", item) + "nome", 18 + item, kBorrar[item - 1]);
  for (int item = 1; item <= 4; ++item) d.texto(n("immedir", item) + "tx", 6 + item);
  for (int item = 1; item <= 4; ++item) d.texto(n("immedir", item) + "val", item);
  return d;
}

Descricion series_imx() {
  Descricion d(Tipo::series_imx);
  for (int item = 1; item <= 4; ++item)
    d.imaxe(n("imserie", item), n("imserie", item) + "tx", item, n("SpeedButton", 181 + item));
  Campo& aleatorio = d.marca("chserie", col::modo);
  // Unticked, the box writes an empty column 26 instead of a value.
  aleatorio.siNon = "";
  d.lendas({{"chserie", "  Aleatorio"}});
  return d;
}

Descricion ordea_imx() {
  Descricion d(Tipo::ordea_imx);
  static const char* const kBorrar[] = {"SpeedButton197", "SpeedButton193", "SpeedButton194",
                                        "SpeedButton195", "SpeedButton196"};
  for (int item = 1; item <= 5; ++item)
    d.imaxe(n("imxordea", item), n("txordeaimx", item), item, kBorrar[item - 1]);
  d.marca("modoordeaimx", col::forma);
  d.lendas({{"modoordeaimx", "Libre"}});
  return d;
}

}  // namespace

void engadirImaxes(Descricions& d) {
  // Descriptions are appended in this order after whatever d already holds.
  for (auto describir : {puzle, raios, idenimax, contar, series_imx, ordea_imx})
    d.push_back(describir());
}

}  // namespace tovaru::editores
