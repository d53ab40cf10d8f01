// Every page type through the player: the template is filled as the HTML5
// export fills it, with one page of each type, and each page must show its
// content without a script error.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { lanzar, abrir, percorrer, imaxesrotas } = require('./navegador');
const { encher, publicar } = require('./plantilla');
const paxinastipo = require('./fixtures/paxinas_tipo');

test('every page type shows its content', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-tipos-'));
  const conf = { version: '5.6', idioma: 'ENG', titulo: 'Tipos', recursos: 'recursos' };
  const paxina = publicar(traballo, 'tipos.html', encher(conf, paxinastipo, { titulo: conf.titulo }));

  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros, pedidos } = await abrir(contexto);
    await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
    const baleiras = [];
    const total = paxinastipo.length;
    const fin = await percorrer(pagina, total, async (i) => {
      const escena = pagina.locator(`#qob-paxina-${i} .qob-escena`);
      const contido = await escena.evaluate((e) => e.innerText.trim() !== '' ||
        e.querySelector('img, audio, video, svg') !== null);
      if (!contido && paxinastipo[i].etiquetas !== ']') baleiras.push(paxinastipo[i].type);
    });
    assert.equal(fin, `${total} / ${total}`);
    assert.deepEqual(baleiras, [], 'pages that show nothing');
    assert.equal(await pagina.locator(`#qob-paxina-${total - 1} .qob-fila`).count(), 0);
    assert.deepEqual(await imaxesrotas(pagina), []);
    // Only where "posx" and "posy" are the page picture's own is it placed by them.
    const situadas = await pagina.locator('.qob-situada').evaluateAll((l) => l.map((e) => e.closest('.qob-paxina').id));
    assert.deepEqual(situadas, [`qob-paxina-${paxinastipo.findIndex((p) => p.type === 'etiquetastxt')}`]);
    assert.deepEqual(erros, []);
    assert.deepEqual(pedidos.filter((u) => !u.startsWith('file://')), []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
