// Font sizes of a rich page text: the editor writes them in points, and the
// published page shows them in points, not on old HTML's 1-7 scale.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { lanzar, abrir } = require('./navegador');
const { encher, publicar } = require('./plantilla');

// [what the text holds, the size it must be shown at in CSS pixels (null:
// as the browser reads the element unchanged)]. A point is 4/3 pixel.
const CASOS = [
  ['<font color="#000000" face="Arial" size="12">', 16],
  ['<font color="#000000" face="Arial" size="16">', 64 / 3],
  ['<font size="8">', 32 / 3],
  ['<font size=" 24 ">', 32],
  // The author's own style still wins over the attribute.
  ['<font size="12" style="font-size:30px">', 30],
  // A relative size was meant on the 1-7 scale.
  ['<font size="+1">', null],
];

test('rich page texts show font sizes in points', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-fontes-'));
  const texto = CASOS.map(([apertura], i) => `<p align="left">${apertura.replace('<font', `<font class="caso${i}"`)}` +
    `Texto ${i}</font></p>`).join('');
  const paxinas = [{ type: 'imaxetexto', html: ` <div class="cltexto-b"><div class="cltexto-tx">${texto}</div></div>` }];
  const conf = { version: '5.6', idioma: 'ENG', titulo: 'Fontes', recursos: 'recursos' };
  const html = publicar(traballo, 'fontes.html', encher(conf, paxinas));
  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros } = await abrir(contexto);
    // The same elements as the browser reads them without the player.
    const enbruto = await contexto.newPage();
    await enbruto.setContent(`<div>${texto}</div>`);
    await pagina.goto(pathToFileURL(html).href, { waitUntil: 'load' });
    const tamano = (marco, i) => marco.locator(`font.caso${i}`).evaluate((f) => parseFloat(getComputedStyle(f).fontSize));
    for (const [i, [apertura, agardado]] of CASOS.entries()) {
      const visto = await tamano(pagina, i);
      const esperado = agardado === null ? await tamano(enbruto, i) : agardado;
      assert.ok(Math.abs(visto - esperado) < 0.01, `${apertura}: ${visto}px, not ${esperado}px`);
    }
    assert.deepEqual(erros, []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
