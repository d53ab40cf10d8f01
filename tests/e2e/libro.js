// What a book file says about itself, read straight from its XML so the
// checks of the published page do not lean on the code that publishes it.
'use strict';

const fs = require('node:fs');

const ENTIDADES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

const texto = (xml) => xml
  .replace(/<!\[CDATA\[([\s\S]*?)\]\]>/g, '$1')
  .replace(/&(amp|lt|gt|quot|apos);/g, (_, e) => ENTIDADES[e])
  .trim();

const elemento = (xml, nome) => {
  const achado = new RegExp(`<${nome}(?:\\s[^>]*)?>([\\s\\S]*?)</${nome}>`).exec(xml);
  return achado ? texto(achado[1]) : '';
};

// Title, book menu, and the pages that have a type, in order, with their id
// and header text.
function lerlibro(ficheiro) {
  let xml = fs.readFileSync(ficheiro, 'utf8');
  if (xml.trim().startsWith('[*]')) xml = Buffer.from(xml.trim().slice(3), 'base64').toString('utf8');
  const config = elemento(xml, 'config');
  const paxinas = [...xml.matchAll(/<paxina\s[^>]*?id="(\d+)"[^>]*>([\s\S]*?)<\/paxina>/g)]
    .map((p) => ({ id: Number(p[1]), tipo: elemento(p[2], 'tipo'), cabeceira: elemento(p[2], 'cabeceira') }))
    .filter((p) => p.tipo !== '');
  const menu = [...config.matchAll(/<liga ir="([^"]*)">([\s\S]*?)<\/liga>/g)]
    .map((l) => ({ ir: texto(l[1]), texto: texto(l[2]) }));
  return { titulo: elemento(config, 'titulo'), paxinas, menu };
}

module.exports = { lerlibro };
