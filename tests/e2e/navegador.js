// Debian's Chromium, headless, on a fresh profile; pages that record script
// errors and every address they ask for.
'use strict';

const path = require('node:path');
const { chromium } = require('playwright-core');

function lanzar(traballo) {
  return chromium.launchPersistentContext(path.join(traballo, 'perfil'), {
    executablePath: process.env.TOVARU_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking'],
  });
}

async function abrir(contexto) {
  const pagina = await contexto.newPage();
  const erros = [];
  const pedidos = [];
  pagina.on('pageerror', (e) => erros.push(e.message));
  pagina.on('console', (m) => m.type() === 'error' && erros.push(m.text()));
  pagina.on('request', (r) => pedidos.push(r.url()));
  return { pagina, erros, pedidos };
}

// Goes on page by page while the player lets the pupil; gives the position
// text it ends at.
async function percorrer(marco, total, cadapaxina = async () => {}) {
  await cadapaxina(0);
  for (let i = 1; i < total && !(await marco.locator('#qob-seguinte').isDisabled()); i++) {
    await marco.locator('#qob-seguinte').click();
    await cadapaxina(i);
  }
  return marco.locator('#qob-posicion').textContent();
}

// Pictures of the shown pages that did not load.
const imaxesrotas = (marco) => marco.evaluate(() => [...document.images]
  .filter((i) => !i.complete || i.naturalWidth === 0).map((i) => i.getAttribute('src')));

module.exports = { lanzar, abrir, percorrer, imaxesrotas };
