// The page joins the parts of a value with "||". A text the teacher typed
// with "||" or "|", in any place the pupil reads it, published by
// tovaru-probe and shown in headless Chromium, reaches the pupil whole and
// as typed, gives no answer away, and a link or menu entry typed so still
// leads where it says.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { lanzar, abrir } = require('./navegador');
const { libro51, publicarlibro } = require('./libro51');

const BUILD = path.resolve(__dirname, '..', '..', process.env.TOVARU_BUILD || 'build');
const PROBE = path.join(BUILD, 'tools', 'probe', 'tovaru-probe');

const im = (nome) => `/curso/recursos/${nome}.jpg`;
const son = (nome) => `/curso/recursos/${nome}.mp3`;

// A position, a flag or a box number standing alone.
const NUMERO = /(^|\s)\d+(?=\s|$)/;

// One row a place: the page that holds it (its type, columns and text; the
// pages are numbered in the order of the rows that have one) or the book's
// settings; the texts the pupil must read, each whole in an element of its
// own; what must not show; and the link buttons to press, by caption, with
// the page each leads to.
const LUGARES = [
  {
    onde: 'answers of a test', tipo: 1,
    cols: { 2: 'Lugo||Ourense', 3: 'Vigo|', 6: 'Ben: Lugo', 19: '1', 20: '0', 21: '0', 22: '0' },
    ve: ['Lugo||Ourense', 'Vigo|'], non: ['Ben: Lugo'],
  },
  {
    onde: 'clues of a word search', tipo: 4,
    cols: { 1: 'SOL', 2: 'LUA', 18: 'Astro||do día', 19: '|Astro da noite', 9: '1', 26: '1' },
    ve: ['Astro||do día', '|Astro da noite'], non: ['SOL', 'LUA'],
  },
  {
    onde: 'box names and texts to classify', tipo: 6,
    cols: { 1: 'Froitas||verdes', 2: 'Verduras', 3: 'Mazá||Pera', 4: 'Leituga', 19: '1', 20: '2', 26: '1' },
    ve: ['Froitas||verdes', 'Verduras', 'Mazá||Pera', 'Leituga'], non: [NUMERO],
  },
  {
    onde: 'box names of pictures to classify', tipo: 7,
    cols: { 1: 'Animais||domésticos', 2: 'Plantas', 3: im('can'), 19: '1', 26: '1' },
    ve: ['Animais||domésticos', 'Plantas'], non: [NUMERO],
  },
  {
    onde: 'sentences to write', tipo: 8, cols: { 1: 'O can ladra', 4: 'O can||…', 7: son('frase1') },
    ve: ['O can||…'], non: ['ladra'],
  },
  {
    onde: 'questions', tipo: 10, cols: { 1: 'Como||te chamas?', 5: 'Xoán', 26: '1' },
    ve: ['Como||te chamas?'], non: ['Xoán'],
  },
  {
    onde: 'names of pictures to identify', tipo: 11, cols: { 1: im('cabalo'), 6: 'Cabalo||branco', 26: '3' },
    ve: ['Cabalo||branco'],
  },
  {
    onde: 'captions of a gallery', tipo: 12, cols: { 1: im('riazor'), 19: 'Praia||de Riazor' },
    ve: ['Praia||de Riazor'],
  },
  {
    onde: 'texts to join', tipo: 13, cols: { 1: 'Miño||Sil', 2: 'Ulla', 6: 'Pasa||por Tui', 7: 'Nace en León' },
    ve: ['Miño||Sil', 'Ulla', 'Pasa||por Tui', 'Nace en León'],
  },
  {
    onde: 'texts of fixed pictures', tipo: 14, cols: { 1: im('peza1'), 4: im('fixa1'), 7: 'Porta||aberta' },
    ve: ['Porta||aberta'],
  },
  {
    onde: 'texts before and after a fill-in', tipo: 18,
    cols: { 1: 'Sol', 7: 'Gira||alrededor', 19: 'do día.', 2: 'Lúa', 8: 'A||noite', 20: '|brilla|', 26: '1' },
    ve: ['Gira||alrededor', 'do día.', 'A||noite', '|brilla|'], non: ['Sol', 'Lúa'],
  },
  {
    onde: 'labels', tipo: 20,
    cols: { 1: 'Cabeza||pescozo', 2: 'Tronco', 7: '417', 8: '418', 19: '283', 20: '284', 26: '3' },
    ve: ['Cabeza||pescozo', 'Tronco'], non: [NUMERO],
  },
  {
    onde: 'captions of a sound gallery', tipo: 21, cols: { 1: im('gaita'), 13: son('gaita'), 19: 'Gaita||galega' },
    ve: ['Gaita||galega'],
  },
  {
    onde: 'names of sounds to identify', tipo: 22,
    cols: { 1: im('gato'), 6: 'Gato||pardo', 18: son('miau'), 26: '4' }, ve: ['Gato||pardo'],
  },
  {
    onde: 'item texts to select', tipo: 24,
    cols: { 1: '1', 2: '0', 7: 'Mazá||verde', 8: '|Pedra', 19: im('maza') },
    ve: ['Mazá||verde', '|Pedra'], non: [NUMERO],
  },
  {
    onde: 'texts of things to count', tipo: 31,
    cols: { 6: 'Canto custa todo?', 18: '35', 1: 'Vinte||euros', 7: 'Libro||grande', 19: im('libro') },
    ve: ['Canto custa todo?', 'Libro||grande'], non: ['Vinte', 'euros', NUMERO],
  },
  {
    onde: 'the button of a template page', tipo: 38,
    cols: { 2: 'Resposta secreta', 3: '1', 20: 'Seguinte||páxina', 8: '0' },
    ve: ['Seguinte||páxina'], non: ['Resposta secreta'], leva: [['Seguinte||páxina', 1]],
  },
  {
    onde: 'item texts of pairs', tipo: 39,
    cols: { 26: '1', 1: im('par1a'), 7: im('par1b'), 19: 'Can||lobo', 2: im('par2a'), 8: im('par2b'), 20: 'Gato|' },
    ve: ['Can||lobo', 'Gato|'],
  },
  {
    onde: 'names of pictures and sounds to identify', tipo: 44,
    cols: { 1: im('morcego'), 6: 'Morcego||voador', 18: son('morcego') }, ve: ['Morcego||voador'],
  },
  {
    onde: 'both columns to relate', tipo: 46,
    cols: { 1: 'Can||pequeno', 2: 'Gato', 7: 'Mía||moito', 8: 'Ladra', 19: 'B', 20: 'A' },
    ve: ['Can||pequeno', 'Gato', 'Mía||moito', 'Ladra'], non: [/(^|\s)[AB](\s|$)/],
  },
  {
    onde: 'group names and words to classify', tipo: 47,
    cols: { 1: 'Mamíferos||terrestres,Aves', 3: 'Balea||azul', 4: 'Pomba', 19: '1', 20: '2' },
    ve: ['Mamíferos||terrestres', 'Aves', 'Balea||azul', 'Pomba'], non: [NUMERO],
  },
  {
    onde: "a page's link", tipo: 29, texto: 'Le isto', cols: { 38: 'Máis||lecturas', 39: '3' },
    ve: ['Le isto', 'Máis||lecturas'], leva: [['Máis||lecturas', 3]],
  },
  {
    onde: 'the book menu',
    conf: { 'txmenu[0]': 'Ir á||portada', 'txliga[0]': '1', 'txmenu[2]': '|Á páxina 5|', 'txliga[2]': '5',
      'txmenu[13]': '' },
    ve: ['Ir á||portada', '|Á páxina 5|'], leva: [['Ir á||portada', 1], ['|Á páxina 5|', 5]],
  },
];

const PAXINAS = LUGARES.filter((l) => l.tipo);

const linhas = () => PAXINAS.flatMap(({ tipo, cols, texto }, i) => [
  `page ${i + 1} col 0=${tipo}`,
  ...Object.entries(cols).map(([c, v]) => `page ${i + 1} col ${c}=${v}`),
  ...(texto ? [`page ${i + 1} text 1=${texto}`] : []),
]);

test('a text typed with "||" reaches the pupil as typed and every link leads where it says', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-separador-'));
  const conf = Object.assign({ desordenpax: '0', numpaxinas: String(PAXINAS.length) },
    ...LUGARES.map((l) => l.conf || {}));
  const libro = libro51(PROBE, traballo, conf, linhas());
  const paxina = publicarlibro(PROBE, libro, path.join(traballo, 'publicado'));
  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros } = await abrir(contexto);
    await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
    const ir = (numero) => pagina.locator('#qob-lista').selectOption(String(numero - 1));
    const vista = () => pagina.locator('.qob-paxina:not([hidden])').getAttribute('id');
    const fallos = [];
    for (const lugar of LUGARES) {
      const numero = PAXINAS.indexOf(lugar) + 1;
      if (numero) await ir(numero);
      const escopo = pagina.locator(numero ? `#qob-paxina-${numero - 1}` : '#qob-menu');
      const { texto, enteiros } = await escopo.evaluate((nodo, textos) => ({
        texto: nodo.innerText,
        enteiros: textos.filter((t) => [...nodo.querySelectorAll('*')].some((e) => e.textContent.trim() === t)),
      }), lugar.ve);
      for (const v of lugar.ve) if (!enteiros.includes(v)) fallos.push(`${lugar.onde}: does not show ${v}`);
      for (const n of lugar.non || []) {
        const achado = typeof n === 'string' ? texto.includes(n) && n : (texto.match(n) || [])[0];
        if (achado) fallos.push(`${lugar.onde}: gives away ${achado.trim()}`);
      }
      for (const [caption, destino] of lugar.leva || []) {
        if (!numero) await ir(destino === 1 ? 2 : 1);
        await escopo.getByRole('button', { name: caption, exact: true }).click({ timeout: 5000 }).catch(() => {});
        const aberta = await vista();
        if (aberta !== `qob-paxina-${destino - 1}`) fallos.push(`${lugar.onde}: ${caption} leads to ${aberta}`);
      }
    }
    assert.deepEqual(fallos, []);
    assert.deepEqual(erros, []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
