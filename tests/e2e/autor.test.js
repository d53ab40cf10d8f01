// What an author can type reaches the pupil as text: quotes, "<", "&" and
// line breaks in every text of the settings and of a page, and markup the
// export writes raw into the page, never become markup. Also what the
// player reports to the SCORM script on a book whose page ids have gaps.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { lanzar, abrir, percorrer } = require('./navegador');
const { encher, publicar } = require('./plantilla');

const MAL = 'Tom\'s "tag" <img src=x onerror="window.inxectado=1"> & <b>x</b></p>';
// As the export writes a text into the JSON: the apostrophe as a reference.
const EXP = MAL.replaceAll("'", '&#39;');
const IM = 'recursos/logo.png';

const conf = {
  version: '5.6', idioma: 'ENG', recursos: 'recursos', tag: EXP, titulo: EXP, subtitulo: EXP, autor: EXP,
  licencia: EXP, iden: EXP, ben: EXP, menu: [`${EXP}||2`],
};
// Page ids 1, 4 and 5: pages 2 and 3 of the book have no type.
const paxinas = [
  {
    id: '1', type: 'test', texto: `${EXP}<br>segunda`, respuestas: [EXP], txcabe: EXP, txpe: EXP,
    pxliga: `${EXP}||4`, mensaben: EXP,
  },
  { id: '4', type: 'seleccionar', etiquetas: [`0||${EXP}||${IM}`] },
  {
    id: '5', type: 'menu', imaxe: IM,
    html: '<div  class="clmenu-base"><ul class="clmenu-tab"><li>  <a href="javascript:;" class="clmenu-bottab">Un</a><div class="clmenu-contenttab">Texto</li></ul></div>',
  },
];
// What the export puts into the page as typed.
const crus = {
  tags: MAL, titulo: MAL, subtitulo: MAL,
  menu: `\r<ul>\r<li><a href="javascript:QOB.salto('2')">${MAL}</a></li>\r</ul>\r`,
};

test('author texts are shown as typed and reports use the page numbers', async () => {
  const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-autor-'));
  const paxina = publicar(traballo, 'autor.html', encher(conf, paxinas, crus));
  const contexto = await lanzar(traballo);
  try {
    const { pagina, erros } = await abrir(contexto);
    // What the SCORM script would be told.
    await pagina.addInitScript(() => {
      window.rexistro = [];
      window.qob_sc = (v, n) => window.rexistro.push(`${v} ${n}`);
    });
    await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
    const texto = (selector) => pagina.locator(selector).first().textContent();

    assert.equal(await pagina.title(), MAL);
    assert.equal(await pagina.locator('meta[name="keywords"]').getAttribute('content'), MAL);
    for (const selector of ['#qob-titulo', '#qob-subtitulo', '#qob-autor', '#qob-licencia', '#qob-iden',
      '#qob-menu button', '#qob-paxina-0 .qob-txcabe', '#qob-paxina-0 .qob-txpe', '#qob-paxina-0 .qob-mais',
      '#qob-paxina-0 .qob-lista li']) {
      assert.equal(await texto(selector), MAL, selector);
    }
    const enunciado = pagina.locator('#qob-paxina-0 .qob-enunciado');
    assert.equal(await enunciado.textContent(), `${MAL}segunda`);
    assert.equal(await enunciado.locator('br').count(), 1);
    await pagina.evaluate(() => QOB.resultado('1', true));
    assert.equal(await texto('#qob-mensaxe'), MAL);

    assert.equal(await percorrer(pagina, paxinas.length), '3 / 3');
    assert.equal(await texto('#qob-paxina-1 .qob-fila'), MAL);
    // The menu page's own HTML has no place for the page picture.
    assert.equal(await pagina.locator('#qob-paxina-2 .qob-imaxe-paxina img').count(), 1);
    await pagina.evaluate(() => QOB.resultado('4', false));

    assert.equal(await pagina.locator('img[src="x"], #qob-paxinas b').count(), 0);
    assert.equal(await pagina.evaluate(() => window.inxectado), undefined);
    assert.deepEqual(await pagina.evaluate(() => window.rexistro),
      ['totalp 3', 'paxina 1', 'avben 1', 'paxina 2', 'paxina 3', 'avmal 2']);
    assert.deepEqual(erros, []);
  } finally {
    await contexto.close();
    fs.rmSync(traballo, { recursive: true, force: true });
  }
});
