// Checks every translation of the caption table against what must not vary:
// the built entries, the given texts, the structure captions are composed
// with, and that a translated caption is never left in Spanish by mistake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "languages/taboa_idiomas.h"
#include "languages/textos_idioma.h"

namespace tovaru {
namespace {

TextosIdioma encher(int indice) {
  TextosIdioma textos;
  int idioma = 0;
  encheridioma(indice, textos, idioma);
  return textos;
}

int indicede(std::string_view codigo) {
  return static_cast<int>(std::find(codigosidioma.begin(), codigosidioma.end(), codigo) -
                          codigosidioma.begin());
}

const std::set<int> kConstruidas = {163, 164, 192, 198, 202, 203, 204, 207, 220};

// Entries that are the same word in the language and in Spanish.
const std::map<std::string_view, std::set<int>> kIguaisAoEspanol = {
    // Frases, Menú, Completar, Recursos, Textos, Banda, Barra, Autor, Empaquetar, Frase, Variables,
    // Visible, Tapa, Forma, Valor, Valor total, Seleccionar, Ordenar, Tag, Suma, Resta, exacta,
    // Repetir, Invertir, Plantilla, Esquema, Relacionar, Unir
    {"CAT", {13,  24,  27,  32,  36,  45,  46,  50,  57,  85,  97,  100, 103, 145,
             168, 169, 170, 171, 172, 177, 178, 181, 183, 184, 189, 194, 205, 214}},
    // Barra, Tag, Memoria
    {"EUS", {46, 172, 217}},
    // Abrir, Guardar, Exportar, Páginas, Sopa de letras, Frases, Etiquetas, Completar, Página,
    // Recursos, Textos, Máscara, Barra, Texto, Título, Subtítulo, Autor, Publicar, Círculo, Frase,
    // Tipo, Aplicar, Guardar como..., Cancelar, Forma, Valor, Valor total, Ordenar, Tag, Letras,
    // Repetir, Esquema, Importar, Relacionar, Fórmulas, Números, Todas, Unir, Grupos
    {"POR", {0,   2,   3,   5,   9,   13,  25,  27,  31,  32,  36,  41,  46,  47,
             48,  49,  50,  59,  63,  75,  85,  127, 131, 136, 137, 145, 168, 169,
             171, 172, 173, 183, 194, 196, 205, 208, 210, 212, 214, 216}},
    // Variables, Visible, Tag
    {"ENG", {97, 100, 172}},
    // Variables, Visible, Libre, Tag
    {"FRA", {97, 100, 155, 172}},
    // Barra, Frase, Tipo, Forma, Tag
    {"ITA", {46, 85, 127, 145, 172}},
    // Abrir, Guardar, Ayuda, Frases, Rayos X, Menú, Completar, Recursos, Animaciones, Máscara,
    // Colores, Banda, Barra, Autor, Identificación, Evaluación, Empaquetar, Vista previa, Ver
    // cuadros, Avanzar, Retroceder, Frase, Opciones, Color de los botones, Opciones del menú,
    // Variables, Intentos, Visible, seg., Tapa, Escribir con ayuda, Arrastrar, Configuración,
    // Aplicar, Borrar, Dimensionar, Guardar como..., Invertir, Forma, Operaciones, Panel, Escribir,
    // Series, Valor, Valor total, Ordenar, Tag, Pirámide, Cuadros, Suma, Resta, Multiplicación,
    // División, exacta, llevando, Repetir, Simetría, Desplazar, Dimensiones, Fracciones, Igual
    // denominador, Esquema, Importar, Ortografía, Clasificar, Información, Botón, Grupos, Memoria
    {"AST",
     {0,   2,   6,   13,  22,  24,  27,  32,  35,  41,  43,  45,  46,  50,  51,  52,  57,  62,
      74,  82,  83,  85,  86,  93,  94,  97,  99,  100, 102, 103, 106, 107, 114, 131, 132, 133,
      136, 141, 145, 151, 153, 158, 166, 168, 169, 171, 172, 174, 175, 177, 178, 179, 180, 181,
      182, 183, 184, 185, 186, 188, 191, 193, 194, 196, 197, 206, 209, 213, 216, 217}},
    // Tag
    {"DEU", {172}},
    // Abrir, Exportar, Páginas, Sopa de letras, Frases, Etiquetas, Completar, Página, Recursos,
    // Textos, Logotipo, Máscara, Barra, Texto, Título, Subtítulo, Autor, Publicar, Enunciados,
    // Círculo, Frase, Tipo, Aplicar, Cancelar, Girar, Forma, Medidas, Valor, Valor total, Ordenar,
    // Tag, Letras, Repetir, Esquema, Importar, Relacionar, Fórmulas, Números, Todas, Unir, Grupos
    {"BRA", {0,   3,   5,   9,   13,  25,  27,  31,  32,  36,  39,  41,  46,  47,
             48,  49,  50,  59,  63,  69,  75,  85,  127, 131, 137, 140, 145, 165,
             168, 169, 171, 172, 173, 183, 194, 196, 205, 208, 210, 212, 214, 216}},
    // Frases, Menú, Completar, Recursos, Textos, Banda, Barra, Autor, Empaquetar, Frase, Variables,
    // Visible, Tapa, Forma, Valor, Valor total, Seleccionar, Ordenar, Tag, Suma, Resta, exacta,
    // Repetir, Invertir, Plantilla, Esquema, Relacionar, Unir
    {"VAL", {13,  24,  27,  32,  36,  45,  46,  50,  57,  85,  97,  100, 103, 145,
             168, 169, 170, 171, 172, 177, 178, 181, 183, 184, 189, 194, 205, 214}},
};

TEST(Traducions, NoTranslatedEntryIsLeftInSpanish) {
  const TextosIdioma espanol = encher(0);
  for (const auto& [codigo, iguais] : kIguaisAoEspanol) {
    const TextosIdioma textos = encher(indicede(codigo));
    for (int n = 0; n < kNumTextos; ++n) {
      if (kConstruidas.count(n)) continue;
      EXPECT_EQ(textos[n] == espanol[n], iguais.count(n) == 1)
          << codigo << " entry " << n << ": " << textos[n];
    }
  }
}

TEST(Traducions, GivenTextsOfTheLinkAndLabelVariants) {
  const std::map<std::string_view, std::pair<std::string, std::string>> dados = {
      {"ITA", {"Indice ", "Tag 2"}},          {"AST", {"Indiz ", "Etiquetes-2"}},
      {"DEU", {"Verzeichnis", "Etikette 2"}}, {"BRA", {"Índice ", "Etiquetas 2"}},
      {"VAL", {"Índex ", "Etiquetes-2"}},
  };
  for (const auto& [codigo, textos] : dados) {
    const TextosIdioma t = encher(indicede(codigo));
    EXPECT_EQ(t[texto::sligas2], textos.first) << codigo;
    EXPECT_EQ(t[texto::setiquetas2], textos.second) << codigo;
  }
}

TEST(Traducions, KeepTheBlanksAndMarksCaptionsAreComposedWith) {
  for (const auto& [codigo, iguais] : kIguaisAoEspanol) {
    const TextosIdioma t = encher(indicede(codigo));
    SCOPED_TRACE(std::string(codigo));
    // 115 is followed by the page number; 182 follows "Addition " and "Subtraction ".
    EXPECT_TRUE(t[115].ends_with(' ') && !t[115].ends_with("  ")) << t[115];
    EXPECT_TRUE(t[182].starts_with(' ') && !t[182].starts_with("  ")) << t[182];
    EXPECT_TRUE(t[146].ends_with("(hh:mm)")) << t[146];
    EXPECT_TRUE(t[136].ends_with("...")) << t[136];
    EXPECT_TRUE(t[215].ends_with(':')) << t[215];
    EXPECT_TRUE(t[55].ends_with('.')) << t[55];
    EXPECT_EQ(t[79].back(), '1');
    EXPECT_EQ(t[80].back(), '2');
    for (int n : {116, 117, 119, 121, 143, 144, 159, 195}) {
      EXPECT_TRUE(t[n].ends_with('?')) << n << ": " << t[n];
    }
    for (int n = 0; n < kNumTextos; ++n) {
      EXPECT_FALSE(t[n].empty()) << n;
      if (n == 115 || n == 163 || n == 182 || n == 204) continue;
      EXPECT_FALSE(t[n].starts_with(' ') || t[n].ends_with(' ')) << n << ": '" << t[n] << "'";
    }
  }
}

// Lower case for ASCII and the Latin-1 capitals ("É", "Ö" ...), enough to
// find one caption inside another.
std::string minusculas(std::string texto) {
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c >= 'A' && c <= 'Z') texto[i] = static_cast<char>(c + 32);
    if (c == 0xC3 && i + 1 < texto.size()) {
      const auto segundo = static_cast<unsigned char>(texto[i + 1]);
      if (segundo >= 0x80 && segundo <= 0x9E && segundo != 0x97)
        texto[i + 1] = static_cast<char>(segundo + 0x20);
    }
  }
  return texto;
}

TEST(Traducions, ACaptionThatNamesAnotherThingUsesThatThingsName) {
  // {caption, the caption whose thing it names}: "Ver cuadros" shows the
  // squares the "Cuadros" editor is about, the folder questions name the
  // destination folder of the export tab, and so on.
  const std::pair<int, int> nombra[] = {
      {74, 175}, {72, 69},   {109, 25}, {109, 107}, {104, 70}, {98, 36}, {90, 36}, {92, 33},
      {64, 126}, {148, 213}, {18, 36},  {19, 33},   {21, 33},  {16, 33}, {26, 33}, {20, 36},
      {119, 56}, {120, 56},  {110, 30}, {17, 34},   {105, 36}, {94, 86}, {94, 24}, {200, 47},
  };
  for (int i = 0; i < kNumIdiomas; ++i) {
    const TextosIdioma t = encher(i);
    for (const auto& [composta, nome] : nombra) {
      EXPECT_NE(minusculas(t[composta]).find(minusculas(t[nome])), std::string::npos)
          << codigosidioma[i] << ": entry " << composta << " '" << t[composta]
          << "' does not use entry " << nome << " '" << t[nome] << "'";
    }
  }
}

std::set<std::string> palabras(const std::string& texto) {
  std::set<std::string> todas;
  std::string palabra;
  for (const char c : minusculas(texto) + " ") {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || byte >= 0x80) {
      palabra += c;
    } else if (!palabra.empty()) {
      todas.insert(palabra);
      palabra.clear();
    }
  }
  return todas;
}

TEST(Traducions, NeighbouringLanguagesKeepTheirOwnForms) {
  // Words each language uses only in its neighbour's form: Valencian says
  // "existix", "este", "açò", Catalan "existeix", "aquest", "això"; Brazil
  // says "mouse", "tela", "arquivo", Portugal "rato", "ecrã", "ficheiro".
  const std::map<std::string_view, std::set<std::string>> alleas = {
      {"VAL", {"existeix", "inverteix", "retrocedeix", "aquest", "aquesta", "això", "sortir"}},
      {"CAT", {"existix", "invertix", "retrocedix", "este", "esta", "açò", "eixir"}},
      {"POR", {"mouse", "tela", "arquivo", "arquivos", "salvar", "excluir", "site", "você"}},
      {"BRA",
       {"ecrã", "ficheiro", "ficheiros", "rato", "guardar", "apagar", "ligação", "ligações"}},
      {"AST",
       {"imágenes", "sonido", "sonidos", "texto", "textos", "página", "páginas", "libro",
        "respuesta", "no"}},
  };
  for (const auto& [codigo, prohibidas] : alleas) {
    const TextosIdioma t = encher(indicede(codigo));
    for (int n = 0; n < kNumTextos; ++n) {
      for (const std::string& palabra : palabras(t[n])) {
        EXPECT_EQ(prohibidas.count(palabra), 0u) << codigo << " entry " << n << ": " << t[n];
      }
    }
  }
}

TEST(Traducions, ClosingQuestionNamesTheProgramExceptInEnglishItalianAndGerman) {
  for (int i = 0; i < kNumIdiomas; ++i) {
    const std::string_view codigo = codigosidioma[i];
    const bool sen_nome = codigo == "ENG" || codigo == "ITA" || codigo == "DEU";
    EXPECT_EQ(encher(i)[texto::ssair].find("Tovaru") == std::string::npos, sen_nome) << codigo;
  }
}

TEST(Traducions, EveryTranslationCarriesACredit) {
  for (const auto& [codigo, iguais] : kIguaisAoEspanol) {
    const std::string credito = encher(indicede(codigo))[162];
    EXPECT_NE(credito.find("Tovaru"), std::string::npos) << codigo << ": " << credito;
    EXPECT_EQ(credito.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace tovaru
