// Publishes a book with ZIP and SCORM through tovaru-probe, checks the
// archive and its manifest, and plays the HTML5 page in headless Chromium:
// from the unpacked folder, and inside a learning platform's frame. Runs on
// the sample book, on a small book whose resource names need publishing
// names and whose pages carry the page HTML of menu and template pages, and
// on a book whose texts hold quotes, markup and line breaks.
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const { lerlibro } = require('./libro');
const { validar } = require('./manifesto');
const { lanzar, abrir, percorrer, imaxesrotas } = require('./navegador');

const RAIZ = path.resolve(__dirname, '..', '..');
const BUILD = path.resolve(RAIZ, process.env.TOVARU_BUILD || 'build');
const PROBE = path.join(BUILD, 'tools', 'probe', 'tovaru-probe');
const LIBROS = process.env.TOVARU_E2E_LIBRO ? [process.env.TOVARU_E2E_LIBRO] : [
  path.join(RAIZ, 'examples', 'mostra', 'mostra.qobe'),
  path.join(__dirname, 'fixtures', 'libro', 'libro.qobe'),
  path.join(__dirname, 'fixtures', 'libro', 'autor.qobe'),
];
const HTML = 'libro.html';
const ZIP = 'libro.zip';
const LMS = 'http://lms.invalid/';

for (const LIBRO of LIBROS) {
  describe(path.basename(LIBRO), () => {
    const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-e2e-'));
    const destino = path.join(traballo, 'publicado');
    const desempaquetado = path.join(traballo, 'zip');
    const libro = lerlibro(LIBRO);
    let entradas = [];
    let contexto;

    before(async () => {
      fs.mkdirSync(destino);
      const r = spawnSync(PROBE, ['publish', LIBRO, destino, '--html', HTML, '--zip', ZIP, '--scorm'], { encoding: 'utf8' });
      assert.equal(r.status, 0, `tovaru-probe publish failed: ${r.error || ""}${r.stdout}${r.stderr}`);
      entradas = execFileSync('unzip', ['-Z1', path.join(destino, ZIP)], { encoding: 'utf8' }).split('\n').filter((l) => l);
      execFileSync('unzip', ['-q', path.join(destino, ZIP), '-d', desempaquetado]);
      contexto = await lanzar(traballo);
    });

    after(async () => {
      if (contexto) await contexto.close();
      fs.rmSync(traballo, { recursive: true, force: true });
    });

    test('the archive holds the package in publishing order, with safe names', () => {
      const pos = (nome) => entradas.indexOf(nome);
      for (const nome of entradas) {
        assert.ok(!nome.startsWith('/') && !nome.split(/[\\/]/).includes('..'), `unsafe entry ${nome}`);
      }
      for (const nome of [HTML, 'scormqob.js', 'imsmanifest.xml', 'scqob/qob.js', 'scqob/qobdatos.js',
        'scqob/qobtipos.js', 'scqob/qobtextos.js', 'scqob/qob.css']) {
        assert.ok(pos(nome) >= 0, `${nome} missing from ${entradas.join(', ')}`);
      }
      const librofile = entradas.find((n) => /\.qobe?$/.test(n) && !n.includes('/'));
      assert.ok(librofile, 'no book file in the archive');
      const soporte = entradas.filter((n) => n.startsWith('scqob/'));
      assert.ok(soporte.every((n) => pos(n) > pos(HTML) && pos(n) < pos(librofile)));
      assert.ok(pos(librofile) < pos('scormqob.js'));
      assert.equal(entradas.at(-1), 'imsmanifest.xml');
      assert.ok(entradas.slice(0, pos(HTML)).length > 0, 'no resources before the page');
    });

    test('the manifest is a valid SCORM 1.2 package listing every file', () => {
      const manifesto = path.join(desempaquetado, 'imsmanifest.xml');
      const { ok, saida } = validar(manifesto, traballo);
      assert.ok(ok, saida);
      const xml = fs.readFileSync(manifesto, 'utf8');
      const listados = [...xml.matchAll(/<file href="([^"]*)"/g)].map((m) => m[1]);
      assert.deepEqual(listados, entradas.filter((n) => n !== 'imsmanifest.xml'));
      assert.match(xml, new RegExp(`<resource [^>]*href="${HTML}"`));
      assert.match(xml, /adlcp:scormtype="sco"/);
    });

    test('the page plays from the unpacked folder without the network', async () => {
      const { pagina, erros, pedidos } = await abrir(contexto);
      await pagina.goto(pathToFileURL(path.join(desempaquetado, HTML)).href, { waitUntil: 'load' });
      const total = libro.paxinas.length;

      assert.equal(await pagina.title(), libro.titulo);
      assert.equal(await pagina.locator('#qob-titulo').textContent(), libro.titulo);
      assert.equal(await pagina.locator('#qob-posicion').textContent(), `1 / ${total}`);
      await pagina.locator('#qob-paxina-0').waitFor({ state: 'visible' });
      if (libro.paxinas[0].cabeceira) {
        assert.equal(await pagina.locator('#qob-paxina-0 .qob-txcabe').textContent(), libro.paxinas[0].cabeceira);
      }

      assert.equal(await percorrer(pagina, total), `${total} / ${total}`);
      const ultima = pagina.locator(`#qob-paxina-${total - 1}`);
      await ultima.waitFor({ state: 'visible' });
      assert.equal(await pagina.locator('.qob-paxina:not([hidden])').count(), 1);
      if (libro.paxinas[total - 1].cabeceira) {
        assert.equal(await ultima.locator('.qob-txcabe').textContent(), libro.paxinas[total - 1].cabeceira);
      }
      assert.deepEqual(await imaxesrotas(pagina), [], 'pictures that did not load');
      // What the author typed never became markup on the way.
      assert.equal(await pagina.evaluate(() => window.inxectado), undefined);

      assert.deepEqual(erros, []);
      assert.deepEqual(pedidos.filter((u) => !u.startsWith('file://')), []);
      // Outside a platform the page asks for no SCORM script.
      assert.deepEqual(pedidos.filter((u) => u.endsWith('/scormqob.js')), []);
      await pagina.close();
    });

    test('the published folder\'s page plays without the files only the archive holds', async () => {
      const { pagina, erros } = await abrir(contexto);
      await pagina.goto(pathToFileURL(path.join(destino, HTML)).href, { waitUntil: 'load' });
      await pagina.locator('#qob-paxina-0').waitFor({ state: 'visible' });
      assert.deepEqual(erros, []);
      await pagina.close();
    });

    test('the book menu jumps to the pages it names', async (t) => {
      const ligas = libro.menu.filter((l) => /^\d+$/.test(l.ir));
      if (!ligas.length) return t.skip('the book has no menu links to pages');
      const { pagina, erros } = await abrir(contexto);
      await pagina.goto(pathToFileURL(path.join(desempaquetado, HTML)).href, { waitUntil: 'load' });
      for (const liga of [...ligas].reverse()) {
        await pagina.locator('#qob-menu a, #qob-menu button').getByText(liga.texto, { exact: true }).click();
        // A javascript: link runs after the click has returned.
        const pos = libro.paxinas.findIndex((p) => p.id === Number(liga.ir)) + 1;
        const esperado = `${pos} / ${libro.paxinas.length}`;
        await pagina.waitForFunction((t) => document.getElementById('qob-posicion').textContent === t, esperado,
          { timeout: 5000 }).catch(() => {});
        assert.equal(await pagina.locator('#qob-posicion').textContent(), esperado);
      }
      assert.deepEqual(erros, []);
      await pagina.close();
    });

    // Serves the LMS page and the unpacked package under an address that never
    // leaves the browser.
    async function plataforma() {
      const pagina = fs.readFileSync(path.join(__dirname, 'lms.html'), 'utf8').replace('src="SCO"', `src="/${HTML}"`);
      const scormagain = path.join(__dirname, 'node_modules', 'scorm-again', 'dist', 'scorm12.js');
      const faltan = [];
      await contexto.route(`${LMS}**`, (ruta) => {
        const nome = decodeURIComponent(new URL(ruta.request().url()).pathname.slice(1));
        if (nome === '__lms__/lms.html') return ruta.fulfill({ body: pagina, contentType: 'text/html' });
        if (nome === '__lms__/scorm12.js') return ruta.fulfill({ path: scormagain });
        const ficheiro = path.resolve(desempaquetado, nome);
        if (ficheiro.startsWith(desempaquetado + path.sep) && fs.existsSync(ficheiro)) return ruta.fulfill({ path: ficheiro });
        faltan.push(nome);
        return ruta.fulfill({ status: 404 });
      });
      return faltan;
    }

    test('a platform whose API throws still shows the book', async () => {
      const faltan = await plataforma();
      const { pagina } = await abrir(contexto);
      await pagina.goto(`${LMS}__lms__/lms.html?rota`, { waitUntil: 'load' });
      const sco = pagina.frameLocator('#sco');
      await sco.locator('#qob-paxina-0').waitFor({ state: 'visible' });
      assert.equal(await sco.locator('#qob-posicion').textContent(), `1 / ${libro.paxinas.length}`);
      assert.deepEqual(faltan, []);
      await pagina.close();
      await contexto.unroute(`${LMS}**`);
    });

    test('inside a learning platform the SCORM script reports the visit', async () => {
      const faltan = await plataforma();
      const { pagina, erros, pedidos } = await abrir(contexto);
      await pagina.goto(`${LMS}__lms__/lms.html`, { waitUntil: 'load' });
      const total = libro.paxinas.length;
      await pagina.waitForFunction((n) => window.chamadas.some((c) => c.args[0] === `cmi.interactions.${n - 1}.id`), total);
      const sco = pagina.frame({ url: new RegExp(`/${HTML}$`) });
      assert.equal(await percorrer(sco, total), `${total} / ${total}`);
      const id = libro.paxinas[total - 1].id;
      await sco.evaluate((n) => {
        QOB.resultado(n, false);
        QOB.resultado(n, true);
      }, id);

      await pagina.evaluate(() => {
        document.getElementById('sco').src = 'about:blank';
      });
      await pagina.waitForFunction(() => window.chamadas.some((c) => c.nome === 'LMSFinish'));
      const chamadas = await pagina.evaluate(() => window.chamadas);
      const estado = await pagina.evaluate(() => window.API.cmi.core.lesson_status);

      assert.deepEqual(chamadas.filter((c) => c.erro !== '0'), [], 'calls the platform refused');
      assert.equal(chamadas[0].nome, 'LMSInitialize');
      assert.equal(chamadas.at(-1).nome, 'LMSFinish');
      assert.equal(chamadas.at(-1).resultado, 'true');
      const ids = chamadas.filter((c) => /^cmi\.interactions\.\d+\.id$/.test(c.args[0])).map((c) => c.args[1]);
      assert.deepEqual([...new Set(ids)], libro.paxinas.map((_, i) => `Pagina${i + 1}`));
      assert.equal(estado, 'completed');
      const respostas = chamadas.filter((c) => c.args[0] === `cmi.interactions.${id - 1}.student_response`);
      assert.deepEqual(respostas.map((c) => c.args[1]), ['', 'Incorrecta   | Intentos:1', 'Correcta   | Intentos:2']);
      const tempo = chamadas.find((c) => c.args[0] === 'cmi.core.session_time');
      assert.match(tempo.args[1], /^\d{4}:\d{2}:\d{2}$/);

      assert.deepEqual(erros, []);
      assert.deepEqual(faltan, [], 'files the page asked for that the package lacks');
      assert.deepEqual(pedidos.filter((u) => !u.startsWith(LMS) && u !== 'about:blank'), []);
      await pagina.close();
    });
  });
}
