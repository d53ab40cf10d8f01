// A book from anyone: its HTML fields and its embed code run no script in
// the player's page, and its files show whatever their names hold.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { lanzar, abrir, percorrer, imaxesrotas } = require('./navegador');
const { spawnSync } = require('node:child_process');
const { encher, publicar } = require('./plantilla');
const { libro51 } = require('./libro51');

// Each payload names itself in window.inxectado when it runs.
const CARGAS = [
  ['script', '<script>window.inxectado="script"</script>'],
  ['onerror', '<img src="x" onerror="window.inxectado=\'onerror\'">'],
  ['javascript', '<a href="javascript:window.inxectado=\'javascript\'">liga</a>'],
  ['javascript partido', '<a href="java&#10;script:window.inxectado=\'partido\'">liga</a>'],
  ['iframe', '<iframe src="javascript:parent.inxectado=\'iframe\'"></iframe>' +
    '<iframe srcdoc="<script>parent.inxectado=\'srcdoc\'</script>"></iframe>'],
  ['svg onload', '<svg onload="window.inxectado=\'svg\'"><circle r="5"/></svg>'],
  ['estilo', '<p style="background:url(javascript:window.inxectado=\'estilo\')">x</p>'],
];

const menu = (carga) => `<div  class="clmenu-base"><ul class="clmenu-tab"><li>  <a href="javascript:;" ` +
  `class="clmenu-bottab">Un ${carga}</a><div class="clmenu-contenttab">Texto ${carga}</li><li>  ` +
  `<a href="javascript:;" class="clmenu-bottab">Dous</a><div class="clmenu-contenttab">${carga}</li></ul></div>`;

async function cadapaxina(traballo, html, paxinas, accion) {
  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros } = await abrir(contexto);
    await pagina.goto(pathToFileURL(html).href, { waitUntil: 'load' });
    const fin = await percorrer(pagina, paxinas.length, (i) => accion(pagina, i));
    assert.equal(fin, `${paxinas.length} / ${paxinas.length}`);
    return { pagina, erros, contexto };
  } catch (e) {
    await contexto.close();
    throw e;
  }
}

test('the book\'s HTML and embed code run no script in the player\'s page', async (t) => {
  for (const [nome, carga] of CARGAS) {
    await t.test(nome, async () => {
      const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-seguro-'));
      const paxinas = [
        { type: 'imaxetexto', html: ` <div class="cltexto-b"><div class="cltexto-tx">Texto <b>negra</b> ${carga}</div></div>` },
        { type: 'menu', html: menu(carga) },
        { type: 'plantilla', html: ` <div class="clplan-b"><div class="clplan-z5t" >${carga}</div></div>` },
        { type: 'externa', externa: `<p>Actividade</p>${carga}` },
      ];
      const conf = { version: '5.6', idioma: 'ENG', titulo: 'Seguro', recursos: 'recursos' };
      const html = publicar(traballo, 'seguro.html', encher(conf, paxinas));
      const { pagina, contexto } = await cadapaxina(traballo, html, paxinas, async (pagina, i) => {
        const seccion = pagina.locator(`#qob-paxina-${i}`);
        for (const boton of await seccion.locator('a, button').all()) {
          if (await boton.isVisible()) await boton.click().catch(() => {});
        }
      });
      try {
        await pagina.waitForTimeout(100);
        assert.equal(await pagina.evaluate(() => window.inxectado), undefined);
        // What is safe stays: the formatting, the tabs and the external activity.
        assert.equal(await pagina.locator('#qob-paxina-0 .cltexto-tx b').textContent(), 'negra');
        assert.equal(await pagina.locator('#qob-paxina-1 button.clmenu-bottab').count(), 2);
        const marco = pagina.locator('#qob-paxina-3 iframe.qob-marco');
        assert.equal(await marco.getAttribute('sandbox'), 'allow-scripts allow-forms allow-popups allow-popups-to-escape-sandbox');
        assert.equal(await pagina.frameLocator('#qob-paxina-3 iframe.qob-marco').locator('p').first().textContent(), 'Actividade');
        const escenas = (selector) => selector.split(',').map((s) => `.qob-escena ${s}`).join(',');
        assert.equal(await pagina.locator(escenas('iframe:not(.qob-marco), script, svg')).count(), 0);
        assert.equal(await pagina.locator(escenas('[onerror], [onload], [href^="javascript"]')).count(), 0);
      } finally {
        await contexto.close();
        fs.rmSync(traballo, { recursive: true, force: true });
      }
    });
  }
});

test('pictures whose names hold quotes, "#", "?" and "%" are shown', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-nomes-'));
  const NOMES = ["o'neill.jpg", 'a#b.png', 'c?d.png', 'e%41.png'];
  // As the export writes a name into the JSON and the page HTML.
  const exportado = (nome) => `recursos/${nome.replaceAll("'", '&#39;')}`;
  const paxinas = [
    { type: 'identificarimx', etiquetas: NOMES.map((n, i) => `${exportado(n)}||||Foto ${i}`), modo: '1' },
    {
      type: 'imaxetexto', imaxe: exportado(NOMES[1]),
      html: NOMES.map((n) => ` <div class="cltexto-im" ><img src="${exportado(n)}" ></div>`).join(''),
    },
    { type: 'plantilla', html: `<div class="clplan-z5m" ><img src="${exportado(NOMES[3])}" class="clplan-im" ></div>` },
  ];
  const conf = { version: '5.6', idioma: 'ENG', titulo: 'Nomes', recursos: 'recursos', logo: exportado(NOMES[0]) };
  const html = publicar(traballo, 'nomes.html', encher(conf, paxinas));
  for (const nome of NOMES) fs.copyFileSync(path.join(traballo, 'recursos', 'logo.png'), path.join(traballo, 'recursos', nome));
  const mostradas = new Set();
  const { pagina, erros, contexto } = await cadapaxina(traballo, html, paxinas, async (pagina) => {
    await pagina.waitForFunction(() => [...document.images].every((i) => i.complete));
    for (const src of await pagina.evaluate(() => [...document.images].filter((i) => i.naturalWidth > 0 && i.offsetParent)
      .map((i) => decodeURIComponent(new URL(i.src).pathname.split('/').pop())))) mostradas.add(src);
  });
  try {
    assert.deepEqual(await imaxesrotas(pagina), []);
    assert.deepEqual(NOMES.filter((n) => !mostradas.has(n)), [], 'pictures not shown');
    assert.deepEqual(erros, []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});

// The same through the program's own writer: rich page texts and menu
// entries of a book file, some trying to close the element around them.
test('a hostile book published by the program runs no script', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-hostil-'));
  const todas = `</template>${CARGAS.map(([, carga]) => carga).join('')}`;
  const probe = path.resolve(__dirname, '..', '..', process.env.TOVARU_BUILD || 'build', 'tools', 'probe', 'tovaru-probe');
  const libro = libro51(probe, traballo,
    { 'page 2 text 1': todas, 'page 15 col 7': todas, 'page 15 text 1': todas, 'page 38 text 1': todas });
  const destino = path.join(traballo, 'publicado');
  fs.mkdirSync(destino);
  const r = spawnSync(probe, ['publish', libro, destino, '--html', 'libro.html'], { encoding: 'utf8' });
  assert.equal(r.status, 0, r.stdout + r.stderr);
  const contexto = await lanzar(traballo);
  try {
    const { pagina } = await abrir(contexto);
    await pagina.goto(pathToFileURL(path.join(destino, 'libro.html')).href, { waitUntil: 'load' });
    const total = Number((await pagina.locator('#qob-posicion').textContent()).split('/')[1]);
    assert.equal(total, 51);
    for (let i = 0; i < total; i++) {
      if (i > 0) await pagina.locator('#qob-lista').selectOption(String(i));
      for (const boton of await pagina.locator('.qob-paxina:not([hidden]) .qob-html').locator('a, button').all()) {
        if (await boton.isVisible()) await boton.click().catch(() => {});
      }
    }
    await pagina.waitForTimeout(100);
    assert.equal(await pagina.evaluate(() => window.inxectado), undefined);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
