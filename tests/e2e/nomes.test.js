// A file's name is only a name: whatever characters a picture or a video of
// the book holds in its name, published by tovaru-probe and shown in
// headless Chromium, it shows from its own file in every place the book
// names it, and the page's parts after it stay.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL, fileURLToPath } = require('node:url');
const { lanzar, abrir, imaxesrotas } = require('./navegador');
const { libro51, publicarlibro } = require('./libro51');

const BUILD = path.resolve(__dirname, '..', '..', process.env.TOVARU_BUILD || 'build');
const PROBE = path.join(BUILD, 'tools', 'probe', 'tovaru-probe');
const LOGO = path.join(__dirname, 'fixtures', 'libro', 'recursos', 'logo.png');

// Each name without its extension, and the name publishing gives it.
const NOMES = [
  ['sol&para', 'sol&para'],
  ['a&amp;b', 'a&amp;b'],
  ['&copy&not&lt', '&copy&not&lt'],
  ['x"><b>y', 'x"><b>y'],
  ["a'b", "a'b"],
  ['a<b>c', 'a<b>c'],
  ['a#b', 'a#b'],
  ['a?b', 'a?b'],
  ['50%', '50%'],
  ['%41', '%41'],
  ['mi foto ó', 'mi_foto__o'],
  // What the page reads back as a quote, and what the page or the book file
  // would part the name at.
  ['x&#39;y', 'x&#39;y'],
  ['a||b', 'a__b'],
  ['a,b', 'a_b'],
];

// Every place of a page that names a medium, each followed by a part of
// the page that must stay: the image-and-text page's picture or video
// before its text, the menu's picture in the first tab before the second
// tab, the template page's picture or video before its text and alone.
// Paths under "/curso/" are the book's folder.
const paxinas = (nome) => {
  const [imaxe, video] = ['png', 'webm'].map((ext) => `/curso/recursos/${nome}.${ext}`);
  return [
    [2, { 14: imaxe, 33: nome }, ['Texto despois 1']],
    [2, { 14: video }, ['Texto despois 2']],
    [15, { 7: nome, 22: imaxe, 8: 'Dous', 23: imaxe }, ['Lapela 1', 'Lapela 2']],
    [38, { 8: '0', 14: imaxe, 33: nome }, ['Texto despois 4']],
    [38, { 8: '0', 14: video }, ['Texto despois 5']],
    [38, { 14: imaxe }, []],
  ].map(([tipo, cols, textos], i) => [tipo, cols, textos.map((t, j) => [j + 1, t]), i + 1]);
};

const linhas = (lista) => lista.flatMap(([tipo, cols, textos, p]) => [
  `page ${p} col 0=${tipo}`,
  ...Object.entries(cols).map(([c, v]) => `page ${p} col ${c}=${v}`),
  ...textos.map(([n, t]) => `page ${p} text ${n}=<p>${t}</p>`),
]);

test('media whose names hold "&", quotes, "<", "#", "?" or "%" show from their own files', async (t) => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-nomes-'));
  const contexto = await lanzar(traballo);
  try {
    for (const [n, [nome, publicado]] of NOMES.entries()) {
      await t.test(nome, async () => {
        const aqui = path.join(traballo, String(n));
        const recursos = path.join(aqui, 'curso', 'recursos');
        fs.mkdirSync(recursos, { recursive: true });
        const imaxe = path.join(recursos, `${nome}.png`);
        const video = path.join(recursos, `${nome}.webm`);
        fs.copyFileSync(LOGO, imaxe);
        fs.writeFileSync(video, 'Tovaru\n');
        const lista = paxinas(nome);
        const libro = libro51(PROBE, aqui, {
          desordenpax: '0', numpaxinas: String(lista.length), logo: imaxe, imaxefondo: imaxe, imbarra: imaxe,
          aspectosup: imaxe, aspectoinf: imaxe,
        }, linhas(lista));
        const destino = path.join(aqui, 'publicado');
        const paxina = publicarlibro(PROBE, libro, destino);
        const copia = (ext) => path.join(destino, 'recursos', `${publicado}.${ext}`);
        assert.ok(fs.existsSync(copia('png')) && fs.existsSync(copia('webm')),
          fs.readdirSync(path.join(destino, 'recursos')).join());

        const { pagina, erros } = await abrir(contexto);
        const fallados = [];
        pagina.on('requestfailed', (p) => fallados.push(p.url()));
        await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
        // The settings' pictures: the book's background, bar and skins.
        const fondos = await pagina.evaluate(() => ['#qob-fondo', '#qob-barra', '#qob-cabeceira', '#qob-pe']
          .map((s) => /^url\("(.*)"\)$/.exec(getComputedStyle(document.querySelector(s)).backgroundImage)?.[1] || ''));
        assert.deepEqual(fondos.map(fileURLToPath), Array(4).fill(copia('png')));

        for (const [i, [tipo, cols, textos]] of lista.entries()) {
          if (i > 0) await pagina.locator('#qob-lista').selectOption(String(i));
          const html = pagina.locator('.qob-paxina:not([hidden]) .qob-html');
          await pagina.waitForFunction(() => [...document.images].every((im) => im.complete));
          assert.deepEqual(await imaxesrotas(pagina), [], `page ${i + 1} (type ${tipo})`);
          const medias = await html.evaluate((h) => [...h.querySelectorAll('img, video')]
            .map((m) => [m.localName, m.src, m.title]));
          const esperados = Object.entries(cols).filter(([c]) => ['14', '22', '23'].includes(c))
            .map(([, v]) => [v.endsWith('.png') ? 'img' : 'video', copia(v.endsWith('.png') ? 'png' : 'webm'),
              v.endsWith('.png') && cols[33] ? nome : '']);
          assert.deepEqual(medias.map(([e, src, titulo]) => [e, fileURLToPath(src), titulo]), esperados,
            `page ${i + 1} (type ${tipo})`);
          if (tipo === 15) {
            assert.deepEqual(await html.locator('button.clmenu-bottab').allTextContents(), [nome, 'Dous']);
            await html.locator('button.clmenu-bottab').nth(1).click();
          }
          const [, ultimo = ''] = textos.at(-1) || [];
          assert.match(await html.innerText(), new RegExp(ultimo), `page ${i + 1}`);
        }
        assert.deepEqual(fallados, []);
        assert.deepEqual(erros, []);
        await pagina.close();
      });
    }
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});

// The page reads back as a quote only the references the export wrote: a
// title, a page's header and its text typed with "&#39;" show as typed, as
// do their quotes; a gallery picture whose name holds the "||" between an
// item's parts shows from its copy, with its caption after it.
test('texts typed with "&#39;" show as typed and a picture named with "||" shows whole', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-nomes-'));
  const contexto = await lanzar(traballo);
  try {
    const recursos = path.join(traballo, 'curso', 'recursos');
    fs.mkdirSync(recursos, { recursive: true });
    fs.copyFileSync(LOGO, path.join(recursos, 'a||b.png'));
    const titulo = "Título con &#39; literal e 'comiñas'";
    const cabeceira = "Cabeceira &amp;#39; e '";
    const texto = 'Texto con &#39; literal';
    const lenda = 'Lenda &#39;';
    const libro = libro51(PROBE, traballo, { desordenpax: '0', numpaxinas: '2', txttitulo: titulo }, [
      'page 1 col 0=29', `page 1 col 35=${cabeceira}`, `page 1 text 1=${texto}`,
      'page 2 col 0=12', 'page 2 col 1=/curso/recursos/a||b.png', `page 2 col 19=${lenda}`,
    ]);
    const paxina = publicarlibro(PROBE, libro, path.join(traballo, 'publicado'));
    const { pagina, erros } = await abrir(contexto);
    const fallados = [];
    pagina.on('requestfailed', (p) => fallados.push(p.url()));
    await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
    assert.equal(await pagina.title(), titulo);
    assert.equal(await pagina.locator('#qob-titulo').textContent(), titulo);
    const vista = pagina.locator('.qob-paxina:not([hidden])');
    assert.equal(await vista.locator('.qob-txcabe').textContent(), cabeceira);
    assert.equal(await vista.locator('.qob-enunciado').textContent(), texto);
    await pagina.locator('#qob-lista').selectOption('1');
    await pagina.waitForFunction(() => [...document.images].every((im) => im.complete));
    assert.deepEqual(await imaxesrotas(pagina), []);
    const imaxes = await vista.locator('img').evaluateAll((l) => l.map((im) => im.src));
    assert.deepEqual(imaxes.map(fileURLToPath), [path.join(traballo, 'publicado', 'recursos', 'a__b.png')]);
    assert.match(await vista.innerText(), /Lenda &#39;/);
    assert.deepEqual(fallados, []);
    assert.deepEqual(erros, []);
    await pagina.close();
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
