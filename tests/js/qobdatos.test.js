'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { novaxanela, cargar } = require('./contorno');

const { datos } = cargar(novaxanela(), 'data/tpl/scqob/qobdatos.js').QOB;

const pax = (panel, props) => ({ panel, props: { id: String(panel + 1), type: 'test', ...props } });

test('media kinds come from the extension, in any letter case', () => {
  const casos = [
    ['recursos/foto.JPG', 'imaxe'], ['a.jpeg', 'imaxe'], ['son.mp3', 'son'], ['v.webm', 'video'],
    ['x.swf', 'flash'], ['notas.txt', ''], ['sen_extension', ''], ['carpeta.v1/ficheiro', ''],
    ['', ''], ['https://exemplo.org/a.png?v=2', 'imaxe'],
  ];
  for (const [nome, tipo] of casos) assert.equal(datos.tipomedia(nome), tipo, nome);
});

test('file names become addresses that keep every character of the name', () => {
  const casos = [
    ['recursos/o&#39;neill.jpg', "recursos/o'neill.jpg"],
    ['recursos/a#b.png', 'recursos/a%23b.png'],
    ['recursos/c?d.png', 'recursos/c%3Fd.png'],
    ['recursos/e%41.png', 'recursos/e%2541.png'],
    ['recursos/foto Ñu.png', 'recursos/foto%20%C3%91u.png'],
    ['file:///tmp/a%23b.png', 'file:///tmp/a%23b.png'],
    ['https://exemplo.org/a.png?v=2', 'https://exemplo.org/a.png?v=2'],
    ['', ''],
  ];
  for (const [nome, enderezo] of casos) assert.equal(datos.enderezo(nome), enderezo, nome);
  assert.equal(datos.tipomedia('recursos/a#b.png'), 'imaxe');
  assert.equal(datos.tipomedia('recursos/c?d.mp3'), 'son');
});

test('a file is shown by its own name, also when the preview gives its address', () => {
  const casos = [
    ['recursos/guia.pdf', 'guia.pdf'], ['file:///home/ana/ficha%20%231.pdf', 'ficha #1.pdf'],
    ['recursos/e%41.pdf', 'e%41.pdf'], ['http://a.org/x/notas.txt?v=1', 'notas.txt'], ['l&#39;aula.pdf', "l'aula.pdf"],
    ['file:///a/mal%.pdf', 'mal%.pdf'],
  ];
  for (const [nome, visto] of casos) assert.equal(datos.nomeficheiro(nome), visto, nome);
});

test('only addresses that run no script are kept', () => {
  const casos = [
    ['https://exemplo.org/x', true], ['http://a.b', true], ['mailto:a@b.c', true], ['recursos/a.pdf', true],
    ['3', true], ['file:///tmp/a.png', true],
    ['javascript:alert(1)', false], [' JavaScript:alert(1)', false], ['java\nscript:alert(1)', false],
    ['java\tscript:alert(1)', false], ['\u0001javascript:alert(1)', false], ['data:text/html,<script>', false],
    ['vbscript:msgbox', false], ['', false],
  ];
  for (const [enderezo, bo] of casos) assert.equal(datos.seguro(enderezo) !== '', bo, JSON.stringify(enderezo));
});

test('bare setting names live in the resource folder, addresses stay as they are', () => {
  assert.equal(datos.recurso({ recursos: 'rec' }, 'barra.png'), 'rec/barra.png');
  assert.equal(datos.recurso({}, 'barra.png'), 'barra.png');
  assert.equal(datos.recurso({ recursos: 'rec' }, 'http://a.org/b.png'), 'http://a.org/b.png');
  assert.equal(datos.recurso({ recursos: 'rec' }, ''), '');
});

test('plain texts get back the apostrophe the export turned into a reference', () => {
  assert.equal(datos.texto('l&#39;aula &#39;x&#39;'), "l'aula 'x'");
  assert.deepEqual([...datos.partes('a||b||')], ['a', 'b', '']);
});

// As the export writes each typed text: "'" as "&#39;", and a run "&#39;",
// "&amp;#39;"... of the text's own with one "amp;" more. Pages published
// before wrote only the first, which still reads back.
test('a text reads back as the teacher typed it, references and quotes alike', () => {
  const casos = [
    ['Título con &amp;#39; literal', 'Título con &#39; literal'],
    ['l&#39;aula', "l'aula"],
    ['&amp;amp;#39; e &#39;', "&amp;#39; e '"],
    ['&#39&amp;#39;;&amp;&amp;#39;', '&#39&#39;;&amp;&#39;'],
    ['a &amp; b', 'a &amp; b'],
  ];
  for (const [escrito, lido] of casos) assert.equal(datos.texto(escrito), lido, escrito);
  assert.equal(datos.enderezo('recursos/x&amp;#39;y.png'), 'recursos/x%26%2339%3By.png');
  assert.equal(datos.nomeficheiro('x&amp;#39;y.pdf'), 'x&#39;y.pdf');
});

// As the export joins a value's parts: with "||", every "|" the teacher typed
// written as "&#124;" (a run "&#124;", "&amp;#124;"... of the text's own with
// one "amp;" more). Values of pages published before, which held no such
// reference, read as they did.
test('a value is split only at the separators the export wrote, each part read as typed', () => {
  const casos = [
    ['Gira&#124;&#124;alrededor||Sol||&#124;do día&#124;', ['Gira||alrededor', 'Sol', '|do día|']],
    ['a&#124;||Xi&#124;&#124;ra||', ['a|', 'Xi||ra', '']],
    ['Seguinte&#124;&#124;páxina||2', ['Seguinte||páxina', '2']],
    ['&amp;#124; e &#124;||&amp;amp;#124;&#39;', ['&#124; e |', "&amp;#124;'"]],
    ['Menu 0||1', ['Menu 0', '1']],
    ['x.png||||ab', ['x.png', '', 'ab']],
    ["l&#39;aula||3", ["l'aula", '3']],
  ];
  for (const [valor, lidas] of casos) assert.deepEqual([...datos.partes(valor)].map(datos.texto), lidas, valor);
});

test('a plain text splits into its lines only at the breaks the export wrote', () => {
  const casos = [
    ['un<br>dous<BR/>tres', ['un', 'dous', 'tres']],
    ['<b>x</b> &amp; l&#39;a', ["<b>x</b> &amp; l'a"]],
    ['<br>', ['', '']],
    [undefined, ['']],
  ];
  for (const [valor, linhas] of casos) assert.deepEqual([...datos.linhas(valor)], linhas, String(valor));
});

test('pages are kept in panel order and start where the preview asks', () => {
  const paxinas = [pax(2, {}), pax(0, {}), pax(1, {})];
  assert.deepEqual([...new datos.Libro({}, paxinas).paxinas.map((p) => p.panel)], [0, 1, 2]);
  assert.equal(new datos.Libro({ npax: '3' }, paxinas).pos, 2);
  assert.equal(new datos.Libro({ npax: '9' }, paxinas).pos, 0);
});

test('navigation honours the no-going-back and no-going-on flags', async (t) => {
  const avaliable = () => true;
  const casos = [
    // pages' flags, from, to, allowed
    [[{}, {}, {}], 0, 2, true],
    [[{}, {}, {}], 0, 3, false],
    [[{}, {}, {}], 1, -1, false],
    [[{}, { ipasar: '1' }, {}], 1, 0, false],
    [[{}, { ipasar: '1' }, {}], 1, 2, true],
    [[{}, { dpasar: '1' }, {}], 1, 2, false],
    [[{}, { dpasar: '1' }, {}], 0, 2, false],
    [[{}, { dpasar: '1' }, {}], 2, 0, true],
    [[{}, {}, { dpasar: '1' }], 0, 2, true],
  ];
  for (const [marcas, desde, ata, permitido] of casos) {
    await t.test(`${JSON.stringify(marcas)} ${desde} -> ${ata}`, () => {
      const libro = new datos.Libro({}, marcas.map((m, i) => pax(i, m)), { avaliable });
      libro.pos = desde;
      assert.equal(libro.ir(ata), permitido);
      assert.equal(libro.pos, permitido ? ata : desde);
    });
  }
});

test('a held page lets the pupil on once it is right, and only if it can be answered', () => {
  const paxinas = [pax(0, { dpasar: '1' }), pax(1, {})];
  const libro = new datos.Libro({}, paxinas, { avaliable: () => true });
  libro.resultado('1', false);
  assert.equal(libro.podeir(1), false);
  libro.resultado('1', true);
  assert.equal(libro.podeir(1), true);

  const sen = new datos.Libro({}, paxinas, { avaliable: () => false });
  assert.equal(sen.podeir(1), true);
});

test('a right page stays right and counts once among the activities', () => {
  const paxinas = [pax(0, {}), pax(1, { type: 'texto' }), pax(2, {}), pax(3, { type: 'menu' })];
  const libro = new datos.Libro({}, paxinas);
  assert.equal(libro.totalactividades(), 2);
  assert.equal(libro.resultado('1', true), true);
  assert.equal(libro.resultado('1', false), false);
  assert.equal(libro.resultado('1', true), false);
  libro.resultado('3', false);
  libro.resultado('2', true);
  assert.equal(libro.totalben(), 1);
});

test('a book in random order visits every page once', () => {
  const paxinas = [0, 1, 2, 3, 4].map((i) => pax(i, {}));
  const valores = [0.1, 0.9, 0.4, 0.6];
  const libro = new datos.Libro({ desordenar: '1' }, paxinas, { aleatorio: () => valores.shift() });
  assert.notDeepEqual([...libro.orde], [0, 1, 2, 3, 4]);
  assert.deepEqual([...libro.orde].sort(), [0, 1, 2, 3, 4]);
  assert.equal(libro.paxina(libro.posicionde(3)).props.id, '3');
});

// Draws of many seeds, as the player makes them for many pages.
const SEMENTES = [...Array(300).keys()].map((n) => `${n}|sorteo`);
const sorteos = (sortear) => SEMENTES.map((semente) => sortear(datos.aleatoriode(semente)));

const cifrasde = (n) => String(n).length;
const sumacifras = (n) => [...String(n)].reduce((t, c) => t + Number(c), 0);
// Every carry of a sum, and every borrow of a difference, moves nine from
// the digits of the result.
const levadas = (a, b) => (sumacifras(a) + sumacifras(b) - sumacifras(a + b)) / 9;
const prestadas = (a, b) => (sumacifras(a - b) - sumacifras(a) + sumacifras(b)) / 9;

// The kinds of random operation: the sign shown, whether the number of
// more digits comes first, and what the two numbers meet, for c1 and c2
// digits. A borrow needs two columns when both numbers have one.
const DIXITOS = [...Array(9).keys()].map((n) => String(n + 1));
const OPERACIONS = [
  ['0', '+', false, (a, b) => levadas(a, b) > 0],
  ['1', '-', true, (a, b, c1, c2) => a >= b && (prestadas(a, b) > 0 || c1 + c2 === 2)],
  ['2', 'x', false, () => true],
  ['3', '/', true, (a, b) => a >= b],
  ['4', '+', false, (a, b) => levadas(a, b) === 0],
  ['5', '-', true, (a, b) => a >= b && prestadas(a, b) === 0],
  ['6', 'x', false, () => true],
  ['7', '/', true, (a, b) => a % b === 0],
  ['8', 'd', true, (a, b) => a >= b],
  ['9', 'd', true, (a, b) => a % b === 0],
  ['z', '+', false, (a, b) => levadas(a, b) === 0],
];

test('a random operation of any kind and digits is sound and of the kind it names, never its result', () => {
  for (const [forma, sinal, maiorprimeiro, cumpre] of OPERACIONS) {
    for (const c1 of DIXITOS) {
      for (const c2 of DIXITOS) {
        const feitas = sorteos((aleatorio) => datos.sortearoperacion(forma, [c1, c2], aleatorio));
        const cifrasvistas = maiorprimeiro ? [Math.max(c1, c2), Math.min(c1, c2)] : [Number(c1), Number(c2)];
        for (const { numeros, forma: visto } of feitas) {
          const [a, b] = numeros.map(Number);
          const caso = `${forma} ${c1} ${c2}: ${numeros.join(' ')}`;
          assert.equal(numeros.length, 2, caso);
          assert.deepEqual([cifrasde(a), cifrasde(b)], cifrasvistas, caso);
          assert.deepEqual([...numeros], [String(a), String(b)], caso);
          assert.equal(visto, sinal, caso);
          assert.ok(cumpre(a, b, Number(c1), Number(c2)), caso);
        }
        assert.ok(new Set(feitas.map((f) => f.numeros.join(' '))).size > 10, `${forma} ${c1} ${c2} is not drawn`);
      }
    }
  }
});

test('a random operation whose digits the page leaves out or spoils has numbers of one digit', () => {
  for (const numeros of [[], ['0'], ['x', '-3']]) {
    for (const { numeros: feitos } of sorteos((aleatorio) => datos.sortearoperacion('4', numeros, aleatorio))) {
      assert.deepEqual([...feitos.map(cifrasde)], [1, 1], JSON.stringify(numeros));
    }
  }
});

test('random fractions have the digits the page gives, two of them only where an operation joins them', () => {
  // kind, digits of numerators and denominators, same denominator, fractions
  const casos = [
    ['+', '1', '1', false, 2], ['-', '2', '1', true, 2], ['-', '1', '2', false, 2], ['x', '1', '1', true, 2],
    ['/', '2', '2', false, 2], ['r', '1', '2', false, 1], ['p', '2', '1', true, 1], ['=', '1', '1', false, 1],
  ];
  for (const [forma, c1, c2, mesmo, cantas] of casos) {
    for (const numeros of sorteos((aleatorio) => datos.sortearfraccions(forma, [c1, c2], mesmo, aleatorio))) {
      const caso = `${forma} ${c1} ${c2} ${mesmo}: ${numeros.join(' ')}`;
      const n = numeros.map(Number);
      assert.equal(n.length, 2 * cantas, caso);
      for (let i = 0; i < n.length; i += 2) {
        assert.deepEqual([cifrasde(n[i]), cifrasde(n[i + 1])], [Number(c1), Number(c2)], caso);
        assert.ok(n[i] >= 1 && n[i + 1] >= 2, caso);
      }
      if (cantas === 2 && mesmo) assert.equal(n[1], n[3], caso);
      if (forma === '-') assert.ok(n[0] * n[3] >= n[2] * n[1], caso);
    }
  }
});

test('a random time is one a clock shows, and the same seed gives the same draw', () => {
  const horas = sorteos((aleatorio) => datos.sortearhora(aleatorio));
  for (const hora of horas) {
    const [, h, m] = /^(\d{1,2}):(\d\d)$/.exec(hora) || [];
    assert.ok(Number(h) >= 1 && Number(h) <= 12 && Number(m) < 60 && Number(m) % 5 === 0, hora);
  }
  assert.ok(new Set(horas).size > 50);
  assert.deepEqual(sorteos((aleatorio) => datos.sortearhora(aleatorio)), horas);
});

test('a random pattern fills the grid of squares in one colour, or in several when the page asks', () => {
  for (const [variascores, cantas] of [[false, (n) => n === 1], [true, (n) => n > 1]]) {
    for (const filas of sorteos((aleatorio) => datos.sortearcadros(variascores, aleatorio))) {
      assert.equal(filas.length, 7);
      for (const fila of filas) assert.match(fila, /^[0-68]{8}$/);
      const cores = new Set(filas.join('').replaceAll('0', ''));
      assert.ok(cantas(cores.size), `${variascores}: ${filas.join(' ')}`);
    }
  }
});

test('items whose order is their answer come in another order, the same for the same seed', () => {
  const casos = [['a', 'b'], ['a', 'b', 'c', 'd', 'e', 'f'], ['x', 'x', 'y'], [['p', '1'], ['q', '2'], ['r', '3']]];
  for (const lista of casos) {
    for (const semente of ['1|unir|unir', '2|unir|unir', '7|serie|etiquetas']) {
      const orde = [...datos.desordenar(lista, semente)];
      assert.notDeepEqual(orde, lista, `${JSON.stringify(lista)} ${semente}`);
      assert.deepEqual([...orde].sort(), [...lista].sort());
      assert.deepEqual([...datos.desordenar(lista, semente)], orde);
    }
  }
  assert.deepEqual([...datos.desordenar(['so'], 's')], ['so']);
  assert.deepEqual([...datos.desordenar(['a', 'a'], 's')], ['a', 'a']);
});
