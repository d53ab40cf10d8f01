// Fills the player's page template as the HTML5 export fills it: the page
// block once per page, the other placeholders once, each value as given.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const TPL = path.resolve(__dirname, '..', '..', 'data', 'tpl');

// JSON as the export writes it into a script element of the page: nothing
// in it may end that element.
const json = (valor) => JSON.stringify(valor).replace(/<\/script/gi, (m) => `<\\${m.slice(1)}`)
  .replaceAll('<!--', '\\u003C!--');

// conf: the settings object; paxinas: page properties plus the page HTML in
// "html" (ids default to the panel number + 1); crus: the texts the export
// puts in raw (tags, titulo, subtitulo, scorm, menu).
function encher(conf, paxinas, crus = {}) {
  const modelo = fs.readFileSync(path.join(TPL, 'html.tlm'), 'utf8');
  const inicio = modelo.indexOf('{{paxinas}}');
  const fin = modelo.indexOf('{{endpaxinas}}') + '{{endpaxinas}}'.length;
  const bloque = modelo.slice(inicio, fin).replace('{{paxinas}}', '').replace('{{endpaxinas}}', '').trim();
  const valores = (pares) => (texto) => pares.reduce((t, [de, a]) => t.replaceAll(de, () => a), texto);
  const paxinashtml = paxinas.map(({ html = '', ...props }, s) => valores([
    ['[[numpanel]]', String(s)],
    ['[[numpaxina]]', String(s + 1)],
    ['[[datpanel]]', json({ properties: { id: String(s + 1), ...props } })],
    ['[[htmlpanel]]', json(html)],
  ])(bloque)).join('\n');
  const globais = valores([
    ['[[tags]]', crus.tags || ''], ['[[titulo]]', crus.titulo || ''], ['[[subtitulo]]', crus.subtitulo || ''],
    ['[[scorm]]', crus.scorm || ''], ['[[confqob]]', json(conf)], ['[[menu]]', crus.menu || ''],
  ]);
  return globais(modelo.slice(0, inicio)) + paxinashtml + globais(modelo.slice(fin));
}

// A folder with the support folder and the test book's resources, where
// the filled page is written; gives the page's path.
function publicar(traballo, nome, html) {
  fs.cpSync(path.join(TPL, 'scqob'), path.join(traballo, 'scqob'), { recursive: true });
  fs.cpSync(path.join(__dirname, 'fixtures', 'libro', 'recursos'), path.join(traballo, 'recursos'), { recursive: true });
  fs.writeFileSync(path.join(traballo, nome), html);
  return path.join(traballo, nome);
}

module.exports = { encher, publicar };
