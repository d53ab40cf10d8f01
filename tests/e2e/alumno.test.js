// What the pupil sees of each page of a published book: a book of one page
// of every type, and more of the types whose pages differ by their settings,
// filled as a teacher fills it and with its answer marked, is published by
// tovaru-probe and shown in headless Chromium. Each page must show every text
// the teacher wrote for the pupil, formatted where the rich-text editor wrote
// it and as typed where a memo did, and none of what would give its answer
// away: right-answer flags, the words to find, positions, modes and sizes,
// results, or items in the order that is their answer.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL, fileURLToPath } = require('node:url');
const { lanzar, abrir } = require('./navegador');
const { libro51, publicarlibro } = require('./libro51');

const BUILD = path.resolve(__dirname, '..', '..', process.env.TOVARU_BUILD || 'build');
const PROBE = path.join(BUILD, 'tools', 'probe', 'tovaru-probe');

const im = (nome) => `/curso/recursos/${nome}.jpg`;
const son = (nome) => `/curso/recursos/${nome}.mp3`;

// A page text as the rich-text editor writes it: a paragraph, a font, a
// break between lines and CR LF at every line end. The pupil reads its
// lines one under the other.
const rico = (...linhas) => ({
  html: '\r\n<p align="left">\r\n<font color="#000000" face="Verdana" size="12">' +
    `${linhas.join('<br>\r\n')}</font></p>\r\n`,
  ve: linhas.join('\n'),
});

// A page text as a memo writes it: its lines ended by CR LF.
const memo = (...linhas) => linhas.join('\r\n');

// A number standing alone: a flag, a position, a size, a time or a mode.
const NUMERO = /(^|\s)\d+(?=\s|$)/;
// Markup, a reference or the export's "||" shown as text.
const MARCAS = /<[a-z/!]|style=|&[a-z]+;|&#\d+;|\|\|/i;

// Per page (its number is its type's, unless given): the page's columns and
// texts; what the pupil must see (texts, or file names of the pictures and
// sounds shown, or a pattern of what a random page draws); what must not
// show; the whole text of a page that may show nothing else; where the
// authored order is the answer, its items in that order; whether the page
// draws a picture of its own (a clock, a grid), and of a grid how many
// colours; the picture every link button carries and nothing else shows.
const TIPOS = [
  {
    tipo: 1, texto: 'Cal é a capital\r\nda provincia?',
    cols: { 2: 'Lugo', 3: 'Ourense', 4: 'Vigo', 5: 'Ferrol', 6: 'Ben: Lugo é a capital', 7: 'Ourense non',
      19: '1', 20: '0', 21: '0', 22: '0' },
    ve: ['Cal é a capital\nda provincia?', 'Lugo', 'Ourense', 'Vigo', 'Ferrol'],
    non: ['Ben: Lugo', 'Ourense non', NUMERO],
  },
  {
    tipo: 2, texto: rico('Benvida á praia'),
    cols: { 14: im('praia'), 8: '417', 9: '283', 10: '200', 11: '300' },
    ve: ['Benvida á praia', 'praia.jpg'], non: [NUMERO],
  },
  {
    tipo: 3, cols: { 14: im('puzle'), 6: im('fondopuzle'), 3: '55', 9: '3', 10: '4', 4: '1', 8: '1' },
    ve: ['fondopuzle.jpg'], non: [NUMERO],
  },
  {
    tipo: 4,
    cols: { 1: 'SOL', 2: 'LUA', 3: 'MAR', 18: 'Astro do día', 19: 'Astro da noite', 20: 'Auga salgada',
      26: '1', 9: '1', 10: '1', 11: '1', 28: 'XQWZK' },
    ve: ['Astro do día', 'Astro da noite', 'Auga salgada'], non: ['SOL', 'LUA', 'MAR', 'XQWZK', NUMERO],
  },
  {
    tipo: 5, texto: memo('Que animal se esconde?', 'Mira ben'),
    cols: { 14: im('oculta'), 6: im('fondoraios'), 8: '417', 9: '283', 29: 'A1B2C3', 2: 'Golfiño', 4: '45' },
    ve: ['Que animal se esconde?\nMira ben', 'fondoraios.jpg'], non: ['Golfiño', 'oculta.jpg', 'A1B2C3', NUMERO],
  },
  {
    tipo: 6,
    cols: { 1: 'Froitas', 2: 'Verduras', 3: 'Mazá', 4: 'Leituga', 5: 'Pera', 6: 'Cenoria', 7: 'Uva', 8: 'Porro',
      19: '1', 20: '2', 21: '1', 22: '2', 23: '1', 24: '2', 9: im('caixa1'), 10: im('caixa2'), 27: '71', 28: '72',
      26: '1' },
    ve: ['Froitas', 'Verduras', 'Mazá', 'Leituga', 'Pera', 'Cenoria', 'Uva', 'Porro'], non: [NUMERO],
  },
  {
    tipo: 7,
    cols: { 1: 'Animais', 2: 'Plantas', 3: im('can'), 4: im('pino'), 19: '1', 20: '2', 18: 'A1B2C3', 11: '1', 26: '1' },
    ve: ['Animais', 'Plantas', 'can.jpg', 'pino.jpg'], non: [NUMERO],
  },
  {
    tipo: 8,
    cols: { 1: 'O can ladra moito', 2: 'A lúa brilla', 3: 'Chove na vila', 4: 'O can …', 5: 'A lúa …',
      6: '… na vila', 7: son('frase1'), 8: son('frase2'), 9: son('frase3') },
    ve: ['O can …', 'A lúa …', '… na vila', 'frase1.mp3'], non: ['ladra', 'brilla', 'Chove', NUMERO],
  },
  {
    tipo: 9, texto: memo('Escolle un tema', 'e preme o botón'),
    cols: { 8: im('boton'), 2: 'Animais', 3: 'Plantas', 4: 'Minerais', 5: '3', 6: '7', 7: 'https://example.org/rochas',
      9: '417', 10: '418', 11: '419', 19: '283', 20: '284', 21: '285' },
    ve: ['Escolle un tema\ne preme o botón', 'Animais', 'Plantas', 'Minerais'], non: ['example.org', NUMERO],
    boton: 'boton.jpg',
  },
  {
    tipo: 10, cols: { 1: 'Como te chamas?', 2: 'Onde vives?', 5: 'Xoán', 6: 'En Lugo', 26: '1' },
    ve: ['Como te chamas?', 'Onde vives?'], non: ['Xoán', 'En Lugo', NUMERO],
  },
  {
    tipo: 11, cols: { 1: im('cabalo'), 2: im('vaca'), 3: im('ovella'), 6: 'Cabalo', 7: 'Vaca', 8: 'Ovella', 26: '1' },
    ve: ['cabalo.jpg', 'vaca.jpg', 'ovella.jpg'], non: ['Cabalo', 'Vaca', 'Ovella', NUMERO],
  },
  {
    tipo: 12,
    cols: { 1: im('riazor'), 2: im('torre'), 7: im('riazorgrande'), 13: son('ondas'), 19: 'Praia de Riazor',
      20: 'Torre de Hércules', 29: '0' },
    ve: ['Praia de Riazor', 'Torre de Hércules', 'riazor.jpg', 'ondas.mp3'], non: [NUMERO],
  },
  {
    tipo: 13,
    cols: { 1: 'Miño', 2: 'Sil', 3: 'Ulla', 4: 'Tambre', 6: 'Pasa por Tui', 7: 'Nace en León', 8: 'Pasa por Padrón',
      9: 'Pasa por Noia' },
    ve: ['Pasa por Tui', 'Nace en León', 'Pasa por Padrón', 'Pasa por Noia'],
    orde: ['Miño', 'Sil', 'Ulla', 'Tambre'], non: [NUMERO],
  },
  {
    tipo: 14,
    cols: { 1: im('peza1'), 2: im('peza2'), 3: im('peza3'), 4: im('fixa1'), 5: im('fixa2'), 6: im('fixa3'),
      7: 'Porta', 8: 'Xanela', 9: 'Tellado', 10: son('porta'), 18: 'A1B2C3' },
    ve: ['Porta', 'Xanela', 'Tellado', 'fixa1.jpg'], orde: ['peza1.jpg', 'peza2.jpg', 'peza3.jpg'], non: [NUMERO],
  },
  {
    tipo: 15, texto: rico('Ola a todos'), texto2: rico('Escríbenos'),
    cols: { 7: 'Inicio', 8: 'Contacto', 18: 'A1B2C3', 19: 'C3B2A1', 21: '1', 22: im('menu1') },
    ve: ['Inicio', 'Contacto', 'Ola a todos'], non: [NUMERO],
  },
  {
    tipo: 16, cols: { 18: '<p>Xogo de memoria</p>', 17: '400', 6: '300', 2: 'resultado', 3: 'intentos' },
    ve: [], non: ['resultado', 'intentos', NUMERO],
  },
  {
    tipo: 17, cols: { 1: im('cara1'), 2: im('cara2'), 3: im('cara3'), 18: 'A1B2C3', 29: 'C3B2A1', 28: '35' },
    ve: ['cara1.jpg', 'cara2.jpg', 'cara3.jpg'], non: [NUMERO],
  },
  {
    tipo: 18,
    cols: { 1: 'ladra', 2: 'mía', 3: 'canta', 7: 'O can', 8: 'O gato', 9: 'O galo', 19: 'moito.', 20: 'pouco.',
      21: 'cedo.', 26: '1' },
    ve: ['O can', 'moito.', 'O gato', 'pouco.', 'O galo', 'cedo.'], non: ['ladra', 'mía', 'canta', NUMERO],
  },
  {
    tipo: 19, texto: memo('Adiviña a palabra secreta'),
    cols: { 2: 'BOLBORETA', 6: 'BOLRETAXZ', 8: '1', 26: '1', 14: im('bolboreta'), 33: 'Un insecto' },
    ve: ['Adiviña a palabra secreta', 'BOLRETAXZ'], non: ['BOLBORETA', 'bolboreta.jpg', NUMERO],
  },
  {
    tipo: 20,
    cols: { 1: 'Cabeza', 2: 'Tronco', 3: 'Pernas', 7: '417', 8: '418', 9: '419', 19: '283', 20: '284', 21: '285',
      26: '3', 14: im('corpo') },
    ve: ['Cabeza', 'Tronco', 'Pernas', 'corpo.jpg'], non: [NUMERO],
  },
  {
    tipo: 21,
    cols: { 1: im('gaita'), 2: im('pandeireta'), 13: son('gaita'), 14: son('pandeireta'), 19: 'Gaita',
      20: 'Pandeireta', 29: '0' },
    ve: ['Gaita', 'Pandeireta', 'gaita.jpg', 'gaita.mp3'], non: [NUMERO],
  },
  {
    tipo: 22,
    cols: { 1: im('gato'), 2: im('cadelo'), 3: im('galo'), 6: 'Gato', 7: 'Can', 8: 'Galo', 18: son('miau'),
      19: son('guau'), 20: son('kikiriki'), 26: '2' },
    ve: ['gato.jpg', 'miau.mp3'], non: ['Gato', 'Can', 'Galo', NUMERO],
  },
  {
    tipo: 23,
    cols: { 1: im('mover1'), 2: im('mover2'), 7: '417', 8: '418', 19: '283', 20: '284', 14: im('mapa'), 26: '1' },
    ve: ['mover1.jpg', 'mover2.jpg', 'mapa.jpg'], non: [NUMERO],
  },
  {
    tipo: 24,
    cols: { 1: '1', 2: '0', 3: '1', 4: '0', 7: 'Mazá', 8: 'Pedra', 9: 'Pera', 10: 'Martelo', 19: im('maza'),
      20: im('pedra'), 18: 'A1B2C3' },
    ve: ['Mazá', 'Pedra', 'Pera', 'Martelo', 'maza.jpg'], non: [NUMERO],
  },
  {
    tipo: 25, texto: memo('Que hora marca o reloxo?'),
    cols: { 3: '7:45', 2: 'Son as oito menos cuarto', 8: '3', 26: '0' },
    ve: ['Que hora marca o reloxo?'], non: ['7:45', 'oito menos cuarto', NUMERO], debuxo: true,
  },
  {
    tipo: 26, cols: { 2: '417', 3: '283', 8: 'x', 26: '2' },
    ve: ['417', '283', '×'], non: [/(^|\s)[2x](\s|$)/],
  },
  {
    tipo: 27, cols: { 1: im('panel1'), 2: im('panel2'), 14: im('panelfondo') },
    ve: ['panel1.jpg', 'panel2.jpg'], non: [NUMERO],
  },
  {
    tipo: 28,
    cols: { 20: 'Primeiro tema', 21: 'Segundo tema', 3: '5', 4: 'https://example.org/tema', 14: im('boton2') },
    ve: ['Primeiro tema', 'Segundo tema'], non: ['example.org', NUMERO], boton: 'boton2.jpg',
  },
  {
    tipo: 29, texto: 'Era unha vez\r\nun neno', cols: { 8: '18', 26: '1', 18: 'A1B2C3', 30: '1', 19: 'C3B2A1' },
    ve: ['Era unha vez\nun neno'], non: [NUMERO],
  },
  {
    tipo: 30,
    cols: { 1: 'Norte', 2: 'Sur', 3: 'Leste', 7: '417', 8: '418', 9: '419', 19: '283', 20: '284', 21: '285',
      18: '14', 26: '2', 14: im('rosa'), 28: '12', 29: '34' },
    ve: ['Norte', 'Sur', 'Leste', 'rosa.jpg'], non: [NUMERO],
  },
  {
    tipo: 31,
    cols: { 6: 'Canto custa todo?', 18: '35', 1: '20', 2: '15', 7: 'Libro', 8: 'Lapis', 19: im('libro'),
      20: im('lapis') },
    ve: ['Canto custa todo?', 'Libro', 'Lapis', 'libro.jpg'], non: [NUMERO],
  },
  {
    tipo: 32, cols: { 1: im('serie1'), 2: im('serie2'), 3: im('serie3'), 4: im('serie4'), 26: '1' },
    orde: ['serie1.jpg', 'serie2.jpg', 'serie3.jpg', 'serie4.jpg'], non: [NUMERO],
  },
  { tipo: 33, cols: { 2: '3', 3: '2', 8: '4', 26: '1' }, so: /^[1-9]\d\d\n\+\n[1-9]\d$/ },
  {
    tipo: 34, cols: { 1: 'Mañá irei ao mercado cedo', 26: '2', 8: '0' },
    orde: ['Mañá', 'irei', 'ao', 'mercado', 'cedo'], non: [NUMERO],
  },
  {
    tipo: 35, cols: { 1: im('orde1'), 2: im('orde2'), 3: im('orde3'), 4: im('orde4'), 8: '1' },
    orde: ['orde1.jpg', 'orde2.jpg', 'orde3.jpg', 'orde4.jpg'], non: [NUMERO],
  },
  {
    tipo: 36, cols: { 1: '12300000', 2: '04560000', 3: '00078000', 8: '2', 18: '0', 26: '1' },
    non: ['123', NUMERO], debuxo: true,
  },
  {
    tipo: 37, texto: memo('Forma palabras', 'cada vez máis longas'), cols: { 1: 'SOL', 2: 'SOLA', 3: 'SOLAR' },
    ve: ['Forma palabras\ncada vez máis longas'], non: ['SOL'],
  },
  {
    tipo: 38, texto: rico('Le o texto'),
    cols: { 2: 'Resposta secreta', 3: '39', 20: 'Seguinte', 8: '0', 14: im('modelo') },
    ve: ['Le o texto', 'Seguinte', 'modelo.jpg'], non: ['Resposta secreta', NUMERO],
  },
  {
    tipo: 39,
    cols: { 26: '1', 1: im('par1a'), 2: im('par2a'), 3: im('par3a'), 7: im('par1b'), 8: im('par2b'), 9: im('par3b'),
      19: 'Can', 20: 'Gato', 21: 'Rato', 28: '40', 18: 'A1B2C3', 29: 'C3B2A1' },
    ve: ['Can', 'Gato', 'Rato', 'par1a.jpg'], orde: ['par1b.jpg', 'par2b.jpg', 'par3b.jpg'], non: [NUMERO],
  },
  {
    tipo: 40, cols: { 2: '3', 3: '4', 4: '5', 5: '6', 6: '38', 7: '24', 8: '+', 26: '1', 14: im('tarta') },
    ve: ['3', '4', '+', '5', '6', 'tarta.jpg'], non: ['38', '24', /(^|\s)1(\s|$)/],
  },
  // A difference of two fractions of the same denominator.
  { tipo: 41, cols: { 2: '1', 3: '2', 8: '-', 18: '1', 26: '1' }, so: /^[1-9]\n(\d\d)\n−\n[1-9]\n\1$/ },
  {
    tipo: 42, texto: 'Seres vivos\r\nAnimais\r\nPlantas', cols: { 8: '2' },
    ve: ['Seres vivos', 'Animais', 'Plantas'], non: [NUMERO],
  },
  {
    tipo: 43, texto: memo('Escribe ben a palabra'), cols: { 1: 'vaca', 19: 'bv', 14: im('animal') },
    ve: ['Escribe ben a palabra', 'bv', 'animal.jpg'], non: ['vaca'],
  },
  {
    tipo: 44,
    cols: { 1: im('morcego'), 2: im('curuxa'), 3: im('toupa'), 6: 'Morcego', 7: 'Curuxa', 8: 'Toupa',
      18: son('morcego'), 19: son('curuxa'), 20: son('toupa') },
    ve: ['morcego.jpg', 'morcego.mp3'], orde: ['Morcego', 'Curuxa', 'Toupa'], non: [NUMERO],
  },
  {
    tipo: 45, texto: 'O mar está bravo hoxe', cols: { 9: son('ditado'), 8: '0', 26: '1', 14: im('ditado') },
    ve: ['ditado.mp3'], non: ['bravo', NUMERO],
  },
  {
    tipo: 46, cols: { 1: 'Can', 2: 'Gato', 3: 'Vaca', 7: 'Mía', 8: 'Ladra', 9: 'Mue', 19: 'B', 20: 'A', 21: 'C' },
    ve: ['Can', 'Gato', 'Vaca'], orde: ['Mía', 'Ladra', 'Mue'], non: [/(^|\s)[ABC](\s|$)/],
  },
  {
    tipo: 47,
    cols: { 1: 'Mamíferos,Aves,Peixes', 3: 'Balea', 4: 'Pomba', 5: 'Troita', 6: 'Lobo', 19: '1', 20: '2', 21: '3',
      22: '1' },
    ve: ['Mamíferos', 'Aves', 'Peixes', 'Balea', 'Pomba', 'Troita', 'Lobo'], non: ['Mamíferos,', NUMERO],
  },
  {
    tipo: 48,
    cols: { 1: 'Bebo auga fresca', 2: 'Como pan tenro', 7: son('auga'), 8: son('pan'), 19: im('auga'),
      20: im('pan'), 26: '1' },
    ve: ['auga.mp3', 'auga.jpg'], non: ['auga fresca', 'pan tenro', NUMERO],
  },
  {
    tipo: 49, cols: { 7: 'H2O', 1: '101', 19: '0i0', 26: '1' },
    ve: ['H', 'O'], non: ['2', NUMERO],
  },
  {
    tipo: 50,
    cols: { 1: 'cebola', 2: 'pataca', 4: im('horta1'), 5: im('horta2'), 10: son('horta1'), 11: son('horta2') },
    ve: ['horta1.jpg', 'horta1.mp3'], non: ['cebola', 'pataca'],
  },
  {
    tipo: 51, cols: { 1: '1', 2: '2', 4: im('memoria1'), 5: im('memoria2'), 18: '12', 8: '1', 26: '1', 11: '1' },
    ve: ['memoria1.jpg', 'memoria2.jpg'], non: [NUMERO],
  },
  // A clock at a random time: to read (4), to set from its time (5), both (3).
  ...[['4', /^Que hora é\?$/, true], ['5', /^Que hora é\?\n+\d{1,2}:[0-5][05]$/, false],
    ['3', /^Que hora é\?\n+\d{1,2}:[0-5][05]$/, true]].map(([modo, so, debuxo], i) => ({
    paxina: 52 + i, tipo: 25, texto: memo('Que hora é?'),
    cols: { 3: '7:45', 2: 'Son as oito menos cuarto', 8: '2', 26: modo }, so, debuxo, non: ['oito menos cuarto'],
  })),
  // Markup a teacher typed in a memo is shown as typed, wherever it stands.
  {
    paxina: 55, tipo: 29, texto: memo('<b>Le</b> con atención', 'e <i>despois</i> responde'),
    cols: { 8: '16', 26: '0' }, ve: ['<b>Le</b> con atención\ne <i>despois</i> responde'],
  },
  // Random operations of each sign: digits of the two numbers, kind.
  ...[['2', '2', '0', /^[1-9]\d\n\+\n[1-9]\d$/], ['3', '2', '1', /^[1-9]\d\d\n−\n[1-9]\d$/],
    ['2', '1', '2', /^[1-9]\d\n×\n[1-9]$/], ['3', '1', '7', /^[1-9]\d\d\n÷\n[1-9]$/]].map(([c2, c3, c8, so], i) => ({
    paxina: 56 + i, tipo: 33, cols: { 2: c2, 3: c3, 8: c8, 26: '0' }, so,
  })),
  // Random squares, in one colour or in several.
  ...[['0', [1, 1]], ['1', [2, 7]]].map(([c18, cores], i) => ({
    paxina: 60 + i, tipo: 36, cols: { 8: '1', 18: c18, 26: '0' }, debuxo: true, cores,
  })),
  // Random fractions: a product, and a fraction to simplify, alone.
  {
    paxina: 62, tipo: 41, cols: { 2: '2', 3: '1', 8: 'x', 18: '0', 26: '0' },
    so: /^[1-9]\d\n[2-9]\n×\n[1-9]\d\n[2-9]$/,
  },
  { paxina: 63, tipo: 41, cols: { 2: '1', 3: '1', 8: 'r', 26: '0' }, so: /^[1-9]\n[2-9]$/ },
  // A dictation that shows its text.
  {
    paxina: 64, tipo: 45, texto: memo('O mar está bravo hoxe'), cols: { 9: son('ditado'), 8: '1', 26: '1' },
    ve: ['O mar está bravo hoxe', 'ditado.mp3'],
  },
  // Random operations whose first number the page gives fewer digits: the
  // pupil still has a whole result, of at least zero or one.
  ...[['1', '3', '1', /^[1-9]\d\d\n−\n[1-9]$/, (a, b) => a - b >= 0],
    ['1', '2', '3', /^[1-9]\d\n÷\n[1-9]$/, (a, b) => a / b >= 1],
    ['2', '3', '9', /^[1-9]\d\d\n÷\n[1-9]\d$/, (a, b) => a % b === 0]].map(([c2, c3, c8, so, cumpre], i) => ({
    paxina: 65 + i, tipo: 33, cols: { 2: c2, 3: c3, 8: c8, 26: '0' }, so, cumpre,
  })),
  // An external activity whose text is a sentence, not code that embeds it.
  { paxina: 68, tipo: 16, cols: { 18: 'Xoga á memoria co teu compañeiro' }, so: /^Xoga á memoria co teu compañeiro$/ },
];

const escapar = (valor) => valor.replaceAll('\\', '\\\\').replaceAll('\r', '\\r').replaceAll('\n', '\\n');

const linhas = () => TIPOS.flatMap(({ paxina, tipo, cols, texto, texto2 }) => {
  const p = paxina || tipo;
  return [
    `page ${p} col 0=${tipo}`,
    ...Object.entries(cols).map(([c, v]) => `page ${p} col ${c}=${escapar(v)}`),
    ...[texto, texto2].map((t, i) => (t ? `page ${p} text ${i + 1}=${escapar(t.html || t)}` : null)).filter(Boolean),
  ];
});

// The shown page: its visible text, the file names of the pictures and
// sounds it shows, in the order they stand, and of those the ones outside
// its link buttons; the pictures of each link button; whether it draws, and
// the colours of its squares; the files its links lead to (a number leads to
// a page); how many pictures or players of the player's lists stand beside
// a list bullet.
const vista = () => {
  const seccion = document.querySelector('.qob-paxina:not([hidden])');
  const nomes = (nodo, cal = () => true) => [...nodo.querySelectorAll('img, audio, video')]
    .filter((m) => m.getClientRects().length > 0 && cal(m))
    .map((m) => decodeURIComponent(new URL(m.src).pathname.split('/').pop()));
  const medias = nomes(seccion);
  const foradebotons = nomes(seccion, (m) => !m.closest('.qob-boton-liga'));
  const botons = [...seccion.querySelectorAll('.qob-boton-liga')].map((b) => nomes(b));
  const cores = new Set([...seccion.querySelectorAll('.qob-cadros rect')].map((r) => r.getAttribute('fill'))
    .filter((f) => f !== '#ffffff'));
  const ficheiros = [...seccion.querySelectorAll('a[href]')]
    .filter((a) => !/^\d+$/.test(a.getAttribute('href')) && a.protocol === 'file:').map((a) => a.href);
  const vinetas = [...seccion.querySelectorAll('.qob-escena li')].filter((li) => !li.closest('.qob-html') &&
    li.querySelector(':scope > img, :scope > audio, :scope > video') && getComputedStyle(li).display === 'list-item' &&
    getComputedStyle(li).listStyleType !== 'none').length;
  return {
    id: seccion.id, texto: seccion.innerText, medias, foradebotons, botons,
    debuxo: seccion.querySelector('svg') !== null, cores: cores.size, ficheiros, vinetas,
  };
};

// What the table says a page must and must not show, against what it shows.
function fallos({ paxina, tipo, ve = [], non = [], so, cumpre, orde, debuxo = false, cores, boton }, vista) {
  const { texto, medias, foradebotons, botons, debuxo: conDebuxo, cores: pintadas, ficheiros, vinetas } = vista;
  const todo = `${texto}\n${medias.join('\n')}`;
  const mal = [];
  // Markup counts where the page should not show it: not in a text typed with it.
  const marcas = ve.reduce((t, v) => (typeof v === 'string' ? t.replaceAll(v, '') : t), texto);
  if (MARCAS.test(marcas)) mal.push(`shows markup: ${JSON.stringify(marcas.match(MARCAS)[0])}`);
  for (const v of ve) if (!todo.includes(v)) mal.push(`does not show ${JSON.stringify(v)}`);
  for (const n of non) {
    const achado = typeof n === 'string' ? todo.includes(n) && n : (todo.match(n) || [])[0];
    if (achado) mal.push(`gives away ${JSON.stringify(achado.trim())}`);
  }
  if (so && !so.test(texto.trim())) mal.push(`shows other than ${so}`);
  if (cumpre) {
    const [a, , b] = texto.trim().split('\n').map(Number);
    if (!cumpre(a, b)) mal.push(`shows an operation whose result is not ${cumpre}`);
  }
  for (const f of ficheiros) if (!fs.existsSync(fileURLToPath(f))) mal.push(`links to the missing file ${f}`);
  if (vinetas) mal.push(`shows a list bullet beside ${vinetas} pictures or players`);
  if (orde) {
    const posicions = orde.map((e) => todo.indexOf(e));
    if (posicions.some((p) => p < 0)) mal.push(`does not show all of ${orde.join(', ')}`);
    else if (posicions.every((p, i) => i === 0 || p > posicions[i - 1])) {
      mal.push(`shows ${orde.join(', ')} in their order`);
    }
  }
  if (debuxo !== conDebuxo) mal.push(debuxo ? 'draws nothing' : 'draws a picture');
  if (cores && (pintadas < cores[0] || pintadas > cores[1])) mal.push(`paints its squares in ${pintadas} colours`);
  if (boton && (!botons.length || !botons.every((b) => b.includes(boton)))) mal.push(`has buttons without ${boton}`);
  if (boton && foradebotons.includes(boton)) mal.push(`shows ${boton} off its buttons`);
  return mal.map((m) => `type ${tipo} (page ${paxina || tipo}): ${m} in ${JSON.stringify(texto)} ` +
    JSON.stringify(medias));
}

test('each page shows the pupil what the teacher wrote for the pupil and gives no answer away', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-alumno-'));
  const libro = libro51(PROBE, traballo, { desordenpax: '0', numpaxinas: String(TIPOS.length) }, linhas());
  const paxina = publicarlibro(PROBE, libro, path.join(traballo, 'publicado'));
  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros } = await abrir(contexto);
    const todas = async () => {
      await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
      const vistas = [];
      for (let i = 0; i < TIPOS.length; i++) {
        if (i > 0) await pagina.locator('#qob-lista').selectOption(String(i));
        vistas.push(await pagina.evaluate(vista));
      }
      return vistas;
    };
    const vistas = await todas();
    assert.deepEqual(vistas.map((v) => v.id), TIPOS.map((_, i) => `qob-paxina-${i}`));
    assert.deepEqual(TIPOS.flatMap((t, i) => fallos(t, vistas[i])), []);
    // Another load shows every page the same, shuffled items included.
    assert.deepEqual(await todas(), vistas);
    assert.deepEqual(erros, []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
