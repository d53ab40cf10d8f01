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
const paxinastipo = require('./fixtures/paxinas_tipo');

const RAIZ = path.resolve(__dirname, '..', '..');
const TPL = path.join(RAIZ, 'data', 'tpl');

// The page block is repeated once per page; every other placeholder is
// replaced once.
function encher(modelo, conf, paxinas) {
  const inicio = modelo.indexOf('{{paxinas}}');
  const fin = modelo.indexOf('{{endpaxinas}}') + '{{endpaxinas}}'.length;
  const bloque = modelo.slice(inicio, fin).replace('{{paxinas}}', '').replace('{{endpaxinas}}', '').trim();
  const valores = (pares) => (texto) => pares.reduce((t, [de, a]) => t.replaceAll(de, () => a), texto);
  const paxinashtml = paxinas.map(({ html = '', ...props }, s) => valores([
    ['[[numpanel]]', String(s)],
    ['[[numpaxina]]', String(s + 1)],
    ['[[datpanel]]', JSON.stringify({ properties: { ...props, id: String(s + 1) } })],
    ['[[htmlpanel]]', html],
  ])(bloque)).join('\n');
  const globais = valores([
    ['[[tags]]', ''], ['[[titulo]]', conf.titulo], ['[[subtitulo]]', ''], ['[[scorm]]', ''],
    ['[[confqob]]', JSON.stringify(conf)], ['[[menu]]', ''],
  ]);
  return globais(modelo.slice(0, inicio)) + paxinashtml + globais(modelo.slice(fin));
}

test('every page type shows its content', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-tipos-'));
  fs.cpSync(path.join(TPL, 'scqob'), path.join(traballo, 'scqob'), { recursive: true });
  fs.cpSync(path.join(__dirname, 'fixtures', 'libro', 'recursos'), path.join(traballo, 'recursos'), { recursive: true });
  const modelo = fs.readFileSync(path.join(TPL, 'html.tlm'), 'utf8');
  const conf = { version: '5.6', idioma: 'ENG', titulo: 'Tipos', recursos: 'recursos' };
  fs.writeFileSync(path.join(traballo, 'tipos.html'), encher(modelo, conf, paxinastipo));

  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros, pedidos } = await abrir(contexto);
    await pagina.goto(pathToFileURL(path.join(traballo, 'tipos.html')).href, { waitUntil: 'load' });
    const baleiras = [];
    const total = paxinastipo.length;
    const fin = await percorrer(pagina, total, async (i) => {
      const escena = pagina.locator(`#qob-paxina-${i} .qob-escena`);
      const contido = await escena.evaluate((e) => e.innerText.trim() !== '' ||
        e.querySelector('img, audio, video') !== null);
      if (!contido && paxinastipo[i].etiquetas !== ']') baleiras.push(paxinastipo[i].type);
    });
    assert.equal(fin, `${total} / ${total}`);
    assert.deepEqual(baleiras, [], 'pages that show nothing');
    assert.equal(await pagina.locator(`#qob-paxina-${total - 1} .qob-fila`).count(), 0);
    assert.deepEqual(await imaxesrotas(pagina), []);
    assert.deepEqual(erros, []);
    assert.deepEqual(pedidos.filter((u) => !u.startsWith('file://')), []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
