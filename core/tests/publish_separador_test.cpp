// The page's JSON joins the parts of a value with "||", and the player
// splits every value there. A text the teacher typed with "|" or "||" must
// come back whole, in its own part, wherever it stands: split and read as
// the player does, each value gives back the parts as typed.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "book/novo_libro.h"
#include "publish/configuracion_json.h"
#include "publish/datos_paxina.h"

namespace tovaru {
namespace {

using Partes = std::vector<std::string>;

// The strings of a member: the value of a plain one, each item of a list.
// The values of these pages hold no quote.
std::vector<std::string> itens(const std::string& json, const std::string& clave) {
  const std::string inicio = "\"" + clave + "\":";
  size_t i = json.find(inicio);
  if (i == std::string::npos) return {};
  i += inicio.size();
  const bool lista = json[i] == '[';
  std::vector<std::string> saida;
  do {
    if (lista) ++i;
    const size_t fin = json.find('"', i + 1);
    saida.push_back(json.substr(i + 1, fin - i - 1));
    i = fin + 1;
  } while (lista && json[i] == ',');
  return saida;
}

// What the player reads in a value: its parts between "||", each with the
// references "&#39;" and "&#124;" as the characters, and with one "amp;"
// less where a run of them holds more.
Partes comoleo(const std::string& valor) {
  Partes partes;
  size_t desde = 0;
  for (size_t ata; (ata = valor.find("||", desde)) != std::string::npos; desde = ata + 2)
    partes.push_back(valor.substr(desde, ata - desde));
  partes.push_back(valor.substr(desde));
  static const std::regex referencia("&((?:amp;)*)#(39|124);");
  for (std::string& parte : partes) {
    std::string lida;
    auto resto = parte.cbegin();
    for (std::sregex_iterator r(parte.cbegin(), parte.cend(), referencia), fin; r != fin; ++r) {
      lida.append(resto, (*r)[0].first);
      const std::string amps = (*r)[1];
      lida += amps.empty() ? ((*r)[2] == "39" ? "'" : "|") : "&" + amps.substr(4) + "#" + (*r)[2].str() + ";";
      resto = (*r)[0].second;
    }
    parte = lida.append(resto, parte.cend());
  }
  return partes;
}

// Every place where a page carries a text the teacher types, each typed
// with "|" or "||" (and a reference that looks like the escape), and the
// parts the pupil's player must read in the first item of its member.
TEST(Separador, EveryTypedTextComesBackAsTypedInItsPart) {
  const struct {
    int tipo;
    std::vector<std::pair<int, std::string>> columnas;
    std::string clave;
    Partes partes;
  } casos[] = {
      {1, {{2, "Lugo||Ourense"}}, "respuestas", {"Lugo||Ourense"}},
      {4, {{18, "Astro||do día"}}, "enunciados", {"Astro||do día"}},
      {6, {{1, "Froitas||verdes"}}, "txcaixas", {"Froitas||verdes"}},
      {6, {{3, "Mazá|"}}, "textos", {"Mazá|"}},
      {7, {{2, "|Plantas"}}, "txcaixas", {"|Plantas"}},
      {8, {{4, "O can||…"}}, "textos", {"O can||…"}},
      {10, {{1, "Como||te chamas?"}}, "preguntas", {"Como||te chamas?"}},
      {11, {{1, "/a/cabalo.png"}, {6, "Cabalo||branco"}}, "etiquetas", {"cabalo.png", "", "Cabalo||branco"}},
      {12, {{1, "/a/riazor.png"}, {19, "Praia||de Riazor"}}, "etiquetas",
       {"riazor.png", "", "", "Praia||de Riazor"}},
      {13, {{1, "Miño||Sil"}}, "unir", {"Miño||Sil"}},
      {13, {{6, "Pasa||por Tui"}}, "textos", {"Pasa||por Tui"}},
      {14, {{1, "/a/peza.png"}, {7, "Porta||aberta"}}, "etiquetas",
       {"", "", "peza.png", "Porta||aberta", "", ""}},
      {18, {{1, "Sol"}, {7, "Gira||alrededor"}, {19, "|do día|"}}, "textos",
       {"Gira||alrededor", "Sol", "|do día|"}},
      {18, {{1, "Xi||ra"}, {7, "a|"}}, "textos", {"a|", "Xi||ra", ""}},
      {20, {{1, "Cabeza||pescozo"}, {7, "417"}, {19, "283"}}, "etiquetas", {"Cabeza||pescozo", "417", "283"}},
      {21, {{1, "/a/gaita.png"}, {19, "Gaita||galega"}}, "etiquetas", {"", "gaita.png", "Gaita||galega"}},
      {22, {{1, "/a/gato.png"}, {6, "Gato||pardo"}}, "etiquetas", {"gato.png", "", "Gato||pardo"}},
      {24, {{1, "1"}, {7, "|Mazá||verde"}}, "etiquetas", {"1", "|Mazá||verde", ""}},
      {30, {{1, "Norte||Sur"}, {7, "417"}}, "etiquetas", {"Norte||Sur", "417", ""}},
      {31, {{1, "Vinte||euros"}, {7, "Libro||grande"}}, "etiquetas", {"Vinte||euros", "Libro||grande", ""}},
      {38, {{20, "Seguinte||páxina"}, {3, "2"}}, "boton", {"Seguinte||páxina", "2"}},
      {39, {{26, "1"}, {7, "/a/par.png"}, {19, "Can||lobo"}}, "etiquetas", {"par.png", "Can||lobo", ""}},
      {44, {{1, "/a/morcego.png"}, {6, "Morcego||voador"}}, "etiquetas", {"morcego.png", "", "Morcego||voador"}},
      {46, {{1, "Can||pequeno"}, {19, "B"}}, "palabras", {"Can||pequeno", "B"}},
      {46, {{7, "Mía||moito"}}, "etiquetas", {"Mía||moito"}},
      {47, {{1, "Mamíferos||terrestres,Aves"}}, "txcaixas", {"Mamíferos||terrestres,Aves"}},
      {47, {{3, "Balea||azul"}}, "textos", {"Balea||azul"}},
      {29, {{38, "Máis||lecturas"}, {39, "1"}}, "pxliga", {"Máis||lecturas", "1"}},
      {29, {{35, "&#124; e &amp;#124;||'"}}, "txcabe", {"&#124; e &amp;#124;||'"}},
  };
  for (const auto& caso : casos) {
    paxina p;
    p[col::tipo] = std::to_string(caso.tipo);
    for (const auto& [columna, valor] : caso.columnas) p[columna] = valor;
    const std::array<std::string, kTextos + 1> textos{};
    const std::string datos = datospaxina(1, caso.tipo, PaxinaExportada(p, textos, Enderezos{true, "", nullptr}));
    SCOPED_TRACE("type " + std::to_string(caso.tipo) + " " + caso.clave + ": " + datos);
    const auto valores = itens(datos, caso.clave);
    ASSERT_FALSE(valores.empty());
    EXPECT_EQ(comoleo(valores[0]), caso.partes);
  }
}

// The book menu: each entry its caption and where it leads.
TEST(Separador, MenuEntriesKeepTheirCaptionAndTarget) {
  Libro libro;
  inicializar(libro, Cartafoles{});
  Config& c = libro.config;
  c.txmenu[0] = "Ir||lonxe";
  c.txliga[0] = "4";
  c.txmenu[1] = "|Volver|";
  c.txliga[1] = "1";
  c.txmenu[2] = "Web";
  c.txliga[2] = "https://escola.example/?a=1|2";
  const auto entradas = itens(configuracionjson(libro, Enderezos{true, "", nullptr}), "menu");
  ASSERT_EQ(entradas.size(), 3u);
  EXPECT_EQ(comoleo(entradas[0]), (Partes{"Ir||lonxe", "4"}));
  EXPECT_EQ(comoleo(entradas[1]), (Partes{"|Volver|", "1"}));
  EXPECT_EQ(comoleo(entradas[2]), (Partes{"Web", "https://escola.example/?a=1|2"}));
}

}  // namespace
}  // namespace tovaru
