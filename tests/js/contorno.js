// Runs the published page's scripts in a bare window of our own: only what
// they touch exists, so a script that reaches further fails here.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const raiz = path.resolve(__dirname, '..', '..');

function novaxanela(extra = {}) {
  const ointes = {};
  const xanela = {
    status: '',
    frames: [],
    URL,
    addEventListener(evento, funcion) {
      (ointes[evento] = ointes[evento] || []).push(funcion);
    },
    ...extra,
  };
  xanela.window = xanela;
  if (!('parent' in extra)) xanela.parent = xanela;
  if (!('top' in extra)) xanela.top = xanela;
  xanela.disparar = (evento) => (ointes[evento] || []).forEach((f) => f());
  vm.createContext(xanela);
  return xanela;
}

function cargar(xanela, ...ficheiros) {
  for (const ficheiro of ficheiros) {
    const codigo = fs.readFileSync(path.join(raiz, ficheiro), 'utf8').replace(/^\uFEFF/, '');
    vm.runInContext(codigo, xanela, { filename: ficheiro });
  }
  return xanela;
}

module.exports = { novaxanela, cargar };
