// The caption table: the 221 texts of the current interface language that
// captions, hints, titles and messages are read from, by position.
#pragma once

#include <array>
#include <string>

namespace tovaru {

constexpr int kNumTextos = 221;

using TextosIdioma = std::array<std::string, kNumTextos>;

// Entries other parts of the program read by name.
namespace texto {
constexpr int sgardar = 2;
constexpr int sexportar = 3;
constexpr int spropiedades = 4;
constexpr int spaxinas = 5;
constexpr int simaxetexto = 7;
constexpr int screbacabezas = 8;
constexpr int ssopaletras = 9;
constexpr int sparellas = 10;
constexpr int spreguntas = 11;
constexpr int srespostamultiple = 12;
constexpr int sfrases = 13;
constexpr int sgaleriaimaxes = 14;
constexpr int sgaleriasons = 15;
constexpr int sidentificarimaxes = 16;
constexpr int sidentificarsons = 17;
constexpr int sarrastrartextos = 18;
constexpr int sarrastrarimaxes = 19;
constexpr int sclasificartextos = 20;
constexpr int sclasificarimaxes = 21;
constexpr int sraiosx = 22;
constexpr int sactividadeexterna = 23;
constexpr int smenu = 24;
constexpr int setiquetas = 25;
constexpr int smoverimaxes = 26;
constexpr int scompletar = 27;
constexpr int spalabrasegreda = 28;
constexpr int sligazons = 29;
constexpr int simaxes = 33;
constexpr int scartafolrecursos = 37;
constexpr int sfondo = 40;
constexpr int stexto = 47;
constexpr int scartafoldestino = 56;
constexpr int sfrase = 85;
constexpr int sborrarpaxina = 115;
constexpr int sborrartodas = 116;
constexpr int screardestino = 119;
constexpr int snoncreadestino = 120;
constexpr int screarrecursos = 121;
constexpr int snoncrearecursos = 122;
constexpr int serrolibro = 123;
constexpr int sfinalizada = 124;
constexpr int snomelibro = 125;
constexpr int saplicar = 131;
constexpr int sdimensionar = 133;
constexpr int sancho = 134;
constexpr int saltura = 135;
constexpr int sgardarcomo = 136;
constexpr int scancelar = 137;
constexpr int sborrarelemento = 143;
constexpr int sligas = 149;
constexpr int soperacions = 151;
constexpr int sreloxo = 152;
constexpr int spanel = 153;
constexpr int sescoller = 154;
constexpr int svisitarweb = 159;
constexpr int snonexportado = 160;
constexpr int snonmostrar = 161;
constexpr int sligas2 = 163;
constexpr int setiquetas2 = 164;
constexpr int smedidas = 165;
constexpr int sseries = 166;
constexpr int sordenar = 171;
constexpr int sletras = 173;
constexpr int spiramide = 174;
constexpr int scadros = 175;
constexpr int ssimetria = 185;
constexpr int splantilla = 189;
constexpr int sfraccions = 191;
constexpr int sfraccions2 = 192;
constexpr int sesquema = 194;
constexpr int ssair = 195;
constexpr int simportar = 196;
constexpr int sortografia = 197;
constexpr int sidentificarimaxes2 = 198;
constexpr int sdictado = 199;
constexpr int soperacions2 = 202;
constexpr int sordenarimaxes = 203;
constexpr int sparellas2 = 204;
constexpr int srelacionar = 205;
constexpr int sclasificar = 206;
constexpr int sfrases2 = 207;
constexpr int sformulas = 208;
constexpr int smemoria = 217;
constexpr int snomeaxuda = 220;
}  // namespace texto

// The fill routine of language `indice` (0..11): sets all 221 entries from
// that language's texts, then the entries built from others, and sets
// `idioma` to the language's player number. Nothing else changes.
void encheridioma(int indice, TextosIdioma& textos, int& idioma);

}  // namespace tovaru
