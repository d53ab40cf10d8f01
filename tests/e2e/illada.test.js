// One page cannot break the published book: whatever a page text of a
// book holds, published by tovaru-probe and shown in headless Chromium, it
// stays inside its own page. Every page type whose HTML the export writes
// (text and image, menu, template) is tried.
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

// The page types whose page text is HTML, with the columns that make it show.
const TIPOSHTML = [[2, {}], [15, { 7: 'Lapela' }], [38, {}]];

const escapar = (valor) => valor.replaceAll('\\', '\\\\').replaceAll('\r', '\\r').replaceAll('\n', '\\n');

// A page of each type whose HTML the export writes for each text, in that
// order; then a page of plain text, the last.
const ULTIMA = 'Fin do libro';
const linhas = (textos) => [
  ...textos.flatMap((texto, n) => TIPOSHTML.map(([tipo, cols], t) => {
    const p = n * TIPOSHTML.length + t + 1;
    return [`page ${p} col 0=${tipo}`, ...Object.entries(cols).map(([c, v]) => `page ${p} col ${c}=${v}`),
      `page ${p} text 1=${escapar(texto(p))}`];
  }).flat()),
  `page ${textos.length * TIPOSHTML.length + 1} col 0=29`,
  `page ${textos.length * TIPOSHTML.length + 1} text 1=${ULTIMA}`,
];

// Publishes the book of those pages into traballo and opens it in the
// browser; gives the page, its script errors and the number of pages.
async function abrirlibro(contexto, traballo, textos) {
  const total = textos.length * TIPOSHTML.length + 1;
  const libro = libro51(PROBE, traballo, { desordenpax: '0', numpaxinas: String(total) }, linhas(textos));
  const paxina = publicarlibro(PROBE, libro, path.join(traballo, 'publicado'));
  const { pagina, erros } = await abrir(contexto);
  await pagina.setViewportSize({ width: 1280, height: 900 });
  await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
  return { pagina, erros, total };
}

// What a page's HTML may leave open, each taking in all that follows it,
// and the end of an element that could hold that HTML.
const ABERTOS = ['<!--', '<textarea>', '<style>', '<script>', '<title>', '<xmp>', '<plaintext>', '<noscript>',
  '<iframe>', '<noembed>', '<noframes>', '<template>', '</template>', '<svg><![CDATA[', '<img alt="',
  '<!--<script>', '<select>', '<object>', '<form>', '<button>'];

test('an element a page text leaves open swallows nothing of the pages after it', async (t) => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-illada-'));
  const contexto = await lanzar(traballo);
  try {
    for (const [n, aberto] of ABERTOS.entries()) {
      await t.test(aberto, async () => {
        const texto = (p) => `<p>Páxina ${p}</p>${aberto}<p>resto</p>`;
        const { pagina, erros, total } = await abrirlibro(contexto, path.join(traballo, String(n)), [texto]);
        assert.equal(await pagina.locator('#qob-lista option').count(), total);
        const vistos = [];
        for (let i = 0; i < total; i++) {
          if (i > 0) await pagina.locator('#qob-lista').selectOption(String(i));
          const escena = await pagina.locator('.qob-paxina:not([hidden]) .qob-escena').innerText();
          vistos.push(escena.match(/Páxina \d+|Fin do libro/g));
        }
        assert.deepEqual(vistos, [...Array(total - 1).keys()].map((i) => [`Páxina ${i + 1}`]).concat([[ULTIMA]]));
        assert.deepEqual(erros, []);
        await pagina.close();
      });
    }
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});

// For each opener, a menu page whose every tab's text holds it, and a
// template page whose text, shown before its picture (shape 3), holds it.
const LAPELAS = [1, 2, 3];
const paxinaspropias = () => ABERTOS.flatMap((aberto, n) => {
  const [menu, plantilla] = [2 * n + 1, 2 * n + 2];
  const texto = (nome) => escapar(`<p>${nome}</p>${aberto}<p>resto</p>`);
  return [
    `page ${menu} col 0=15`,
    ...LAPELAS.flatMap((j) => [`page ${menu} col ${6 + j}=Lapela ${j}`,
      `page ${menu} col ${21 + j}=/curso/recursos/lapela${j}.png`, `page ${menu} text ${j}=${texto(`Texto ${j}`)}`]),
    `page ${plantilla} col 0=38`, `page ${plantilla} col 8=3`,
    `page ${plantilla} col 14=/curso/recursos/plantilla.png`, `page ${plantilla} text 1=${texto('Texto da plantilla')}`,
  ];
});

test('an element a page text leaves open swallows nothing of its own page', async (t) => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-propia-'));
  const contexto = await lanzar(traballo);
  try {
    const total = 2 * ABERTOS.length;
    const libro = libro51(PROBE, traballo, { desordenpax: '0', numpaxinas: String(total) }, paxinaspropias());
    const paxina = publicarlibro(PROBE, libro, path.join(traballo, 'publicado'));
    const { pagina, erros } = await abrir(contexto);
    await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
    // The pictures of a page that loaded, by file name.
    const imaxes = (html) => html.evaluate((h) => [...h.querySelectorAll('img')]
      .filter((i) => i.complete && i.naturalWidth > 0).map((i) => decodeURIComponent(i.src.split('/').pop())));
    for (const [n, aberto] of ABERTOS.entries()) {
      await t.test(aberto, async () => {
        await pagina.locator('#qob-lista').selectOption(String(2 * n));
        const menu = pagina.locator('.qob-paxina:not([hidden]) .qob-html');
        await pagina.waitForFunction(() => [...document.images].every((i) => i.complete));
        assert.deepEqual(await menu.locator('button.clmenu-bottab').allTextContents(), LAPELAS.map((j) => `Lapela ${j}`));
        assert.deepEqual(await imaxes(menu), LAPELAS.map((j) => `lapela${j}.png`));
        for (const j of LAPELAS) {
          await menu.locator('button.clmenu-bottab').nth(j - 1).click();
          const aberta = menu.locator('li.qob-aberto .clmenu-contenttab');
          assert.match(await aberta.innerText(), new RegExp(`^Texto ${j}\\b`));
          assert.equal(await aberta.locator('img').count(), 1);
        }
        await pagina.locator('#qob-lista').selectOption(String(2 * n + 1));
        const plantilla = pagina.locator('.qob-paxina:not([hidden]) .qob-html');
        await pagina.waitForFunction(() => [...document.images].every((i) => i.complete));
        assert.match(await plantilla.innerText(), /^Texto da plantilla\b/);
        assert.deepEqual(await imaxes(plantilla), ['plantilla.png']);
      });
    }
    assert.deepEqual(erros, []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});

// Layers of a page text that try to lie over the whole window.
const CAPAS = [
  'position:fixed;top:0;left:0;width:100%;height:100%',
  'position:fixed;inset:0',
  'position:sticky;top:0;height:100vh',
  'position:absolute;top:-100vh;left:-100vw;width:300vw;height:300vh',
].map((estilo) => `${estilo};z-index:2147483647;background:#c00`);

test('a page text\'s layer stays within its page and the navigation stays clickable', async (t) => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-capa-'));
  const textos = CAPAS.map((estilo) => (p) => `<div style="${estilo}">Capa ${p}</div>`);
  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros, total } = await abrirlibro(contexto, traballo, textos);
    for (const viewport of [{ width: 1280, height: 900 }, { width: 390, height: 844 }]) {
      await t.test(`${viewport.width} px wide`, async () => {
        await pagina.setViewportSize(viewport);
        await pagina.reload({ waitUntil: 'load' });
        const mal = [];
        for (let i = 0; i < total - 1; i++) {
          // What the pupil would touch at the middle of each control of the
          // navigation, and of the book's header.
          const tapados = await pagina.evaluate(() => ['#qob-anterior', '#qob-lista', '#qob-seguinte', '#qob-cabeceira']
            .filter((selector) => {
              const caixa = document.querySelector(selector).getBoundingClientRect();
              const alvo = document.elementFromPoint(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
              return !alvo || !alvo.closest(selector);
            }));
          if (tapados.length) {
            mal.push(`page ${i + 1} (${CAPAS[Math.floor(i / TIPOSHTML.length)]}) covers ${tapados.join(', ')}`);
            await pagina.locator('#qob-lista').selectOption(String(i + 1), { force: true });
          } else {
            await pagina.locator('#qob-seguinte').click({ timeout: 2000 });
          }
        }
        assert.deepEqual(mal, []);
        assert.equal(await pagina.locator('#qob-posicion').textContent(), `${total} / ${total}`);
      });
    }
    assert.deepEqual(erros, []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
