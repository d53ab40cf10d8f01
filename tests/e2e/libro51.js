// The book of all 51 page types, from the core tests' model dump, written
// by tovaru-probe with every file it names present, so that its published
// page shows every picture.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');

const RAIZ = path.resolve(__dirname, '..', '..');
const DUMP = path.join(RAIZ, 'core', 'tests', 'fixtures', 'bookfile', 'tipos51.dump');
const RECURSOS = path.join(__dirname, 'fixtures', 'libro', 'recursos');

// A picture or a sound of the test book for each name, by its extension;
// any other file gets a line of text.
const contido = (nome) => {
  if (/\.(jpe?g|png|gif)$/i.test(nome)) return fs.readFileSync(path.join(RECURSOS, 'logo.png'));
  if (/\.(mp3|wav|ogg)$/i.test(nome)) return fs.readFileSync(path.join(RECURSOS, 'son.wav'));
  return 'Tovaru\n';
};

// The player's look is judged with a new book's colours: the fixture's
// colours are made up ("{page}{column}AA" on the pages).
const CORES = { corfondo: 'ffffff', chbanda: '0', chbarra: '0', cormensaxes: '000000', cortexto: '000000' };
const corespredeterminadas = (dump) => dump.split('\n')
  .filter((linha) => !/^page \d+ col \d+=\d{4}AA$/.test(linha)).join('\n');

// The dump with other values for some of its keys ("page 2 text 1").
const con = (dump, cambios) => dump.split('\n').map((linha) => {
  const clave = linha.split('=')[0];
  return clave in cambios ? `${clave}=${cambios[clave]}` : linha;
}).join('\n');

// The dump's settings with the page lines given ("page 3 col 2=x") in place
// of its own pages.
const conpaxinas = (dump, paxinas) => [...dump.split('\n').filter((l) => l !== '' && !l.startsWith('page ')),
  ...paxinas].join('\n') + '\n';

// Writes the book into traballo/curso, with the values cambios gives (and
// the pages paxinas gives, when given), and gives its path.
function libro51(probe, traballo, cambios = {}, paxinas = null) {
  const curso = path.join(traballo, 'curso');
  const orixe = fs.readFileSync(DUMP, 'utf8');
  const paxinado = paxinas ? conpaxinas(orixe, paxinas) : orixe;
  const dump = con(corespredeterminadas(paxinado.replaceAll('/curso/', `${curso}/`)), { ...CORES, ...cambios });
  for (const nome of new Set(dump.match(new RegExp(`${curso}/[^|\\r\\n"]+\\.[a-z0-9]+`, 'gi')))) {
    fs.mkdirSync(path.dirname(nome), { recursive: true });
    fs.writeFileSync(nome, contido(nome));
  }
  fs.mkdirSync(curso, { recursive: true });
  fs.writeFileSync(path.join(traballo, 'tipos51.dump'), dump);
  const libro = path.join(curso, 'libro.qobe');
  execFileSync(probe, ['write', path.join(traballo, 'tipos51.dump'), libro]);
  return libro;
}

// Publishes the book into destino as the export tab would, with the page
// "libro.html" and the resource folder "recursos"; gives the page's path.
function publicarlibro(probe, libro, destino) {
  fs.mkdirSync(destino, { recursive: true });
  const r = spawnSync(probe, ['publish', libro, destino, '--html', 'libro.html', '--resources', 'recursos'],
    { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`tovaru-probe publish failed: ${r.stdout}${r.stderr}`);
  return path.join(destino, 'libro.html');
}

module.exports = { libro51, publicarlibro };
