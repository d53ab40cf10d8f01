// The published page for everyone: the Nu HTML checker finds no error in
// it, axe-core finds no serious or critical fault on any page at desktop or
// phone size, and on a 390 px phone every control can be tapped and nothing
// is wider than the screen. Runs on the sample book and on the book of all
// 51 page types, each published by tovaru-probe.
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const { lanzar, abrir } = require('./navegador');
const { encher, publicar: encherpublicar } = require('./plantilla');
const { libro51, publicarlibro } = require('./libro51');

const RAIZ = path.resolve(__dirname, '..', '..');
const BUILD = path.resolve(RAIZ, process.env.TOVARU_BUILD || 'build');
const PROBE = path.join(BUILD, 'tools', 'probe', 'tovaru-probe');
const VNU = require.resolve('vnu-jar/build/dist/vnu.jar');
const AXE = require.resolve('axe-core/axe.min.js');
const TAMANOS = [['desktop', { width: 1280, height: 800 }], ['phone', { width: 390, height: 844 }]];

const traballo = fs.mkdtempSync(path.join(os.tmpdir(), 'tovaru-acceso-'));
const LIBROS = [
  ['sample book', () => path.join(RAIZ, 'examples', 'mostra', 'mostra.qobe')],
  ['book of all 51 types', () => libro51(PROBE, traballo)],
];

// Publishes the book into its own folder; gives the page's path.
const publicar = (nome, libro) => publicarlibro(PROBE, libro, path.join(traballo, nome.replaceAll(' ', '_')));

// What stands in the way of a phone user on the shown page: controls whose
// centre another element covers, and elements wider than the screen.
const fallosdemovil = () => {
  const ancho = document.documentElement.clientWidth;
  const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const nome = (e) => `${e.localName}${e.id ? '#' + e.id : ''}${e.className ? '.' + String(e.className).split(' ').join('.') : ''}`;
  const tapados = [];
  const controis = document.querySelectorAll('button, a[href], select, input, textarea, audio[controls], video[controls], iframe');
  [...controis].filter(visible).forEach((control) => {
    control.scrollIntoView({ block: 'center', inline: 'center' });
    const r = control.getBoundingClientRect();
    const enriba = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    if (!enriba || !(enriba === control || control.contains(enriba))) {
      tapados.push(`${nome(control)} "${control.textContent.trim().slice(0, 20)}" under ${enriba ? nome(enriba) : 'nothing'}`);
    }
  });
  window.scrollTo(0, 0);
  // A box of the author's size that hides part of its text.
  const recortados = [...document.querySelectorAll('.qob-paxina:not([hidden]) .cltexto-tx')]
    .filter((e) => e.scrollHeight > e.clientHeight + 1).map(nome);

  const anchos = [...document.querySelectorAll('body *')].filter(visible)
    .filter((e) => e.getBoundingClientRect().right > ancho + 1).map(nome);
  if (document.documentElement.scrollWidth > ancho) anchos.unshift(`page ${document.documentElement.scrollWidth}px`);
  return { tapados, anchos, recortados };
};

after(() => fs.rmSync(traballo, { recursive: true, force: true }));

// Goes to every page of the book open in pagina, through the page list,
// and gives what comprobar finds on each, named by its page.
async function cadapaxina(pagina, comprobar) {
  const total = Number((await pagina.locator('#qob-posicion').textContent()).split('/')[1]);
  const fallos = [];
  for (let i = 0; i < total; i++) {
    if (i > 0) await pagina.locator('#qob-lista').selectOption(String(i));
    const id = await pagina.evaluate(() => document.querySelector('.qob-paxina:not([hidden])').id);
    (await comprobar()).forEach((f) => fallos.push(`${id}: ${f}`));
  }
  return fallos;
}

const fallosdeaxe = async (pagina) => {
  const { violations } = await pagina.evaluate(() => axe.run(document, { resultTypes: ['violations'], preload: false }));
  return violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}) ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
};

const fallosdephone = async (pagina) => {
  const { tapados, anchos, recortados } = await pagina.evaluate(fallosdemovil);
  return [
    ...tapados.map((t) => `cannot tap ${t}`),
    ...recortados.map((r) => `text cut short in ${r}`),
    ...(anchos.length ? [`wider than the screen: ${anchos.join(', ')}`] : []),
  ];
};

// What a phone makes of the layouts an author sets by pixels and of each
// place of the book menu: a text page placed far right in a small box, a
// menu page of six tabs, a word longer than the screen.
test('at 390 px the author\'s layouts reflow and the book menu leaves no gap', async (t) => {
  const palabra = 'Supercalifragilisticoespialidoso'.repeat(3);
  const paxinas = [
    {
      type: 'imaxetexto', imaxe: 'recursos/logo.png',
      html: ' <div class="cltexto-b"> <div class="cltexto-im" style="left:600px ;top:40px ;"><img src="recursos/logo.png" alt=""></div>' +
        `<div class="cltexto-tx" style="position:absolute;left:520px ;top:300px ;height:92px ;">${'Un texto longo. '.repeat(30)}${palabra}</div></div>`,
    },
    {
      type: 'menu',
      html: `<div  class="clmenu-base"><ul class="clmenu-tab">${[1, 2, 3, 4, 5, 6].map((n) => `<li>  <a href="javascript:;" class="clmenu-bottab">Entrada ${n}</a><div class="clmenu-contenttab">Texto ${n}</div></li>`).join('')}</ul></div>`,
    },
    { type: 'test', texto: palabra, respuestas: [palabra] },
  ];
  const contexto = await lanzar(path.join(traballo, 'reflow-perfil'));
  try {
    for (const modomenu of ['', '1', '2']) {
      await t.test(`book menu ${['at the side', 'above', 'on the right'][Number(modomenu)]}`, async () => {
        const conf = {
          version: '5.6', idioma: 'GAL', titulo: palabra, recursos: 'recursos', menu: ['Inicio||1', 'Menú||2', 'Final||3'],
          ...(modomenu ? { modomenu } : {}),
        };
        const destino = path.join(traballo, `reflow${modomenu}`);
        fs.mkdirSync(destino);
        const html = encherpublicar(destino, 'libro.html', encher(conf, paxinas));
        const { pagina, erros } = await abrir(contexto);
        await pagina.setViewportSize(TAMANOS[1][1]);
        await pagina.goto(pathToFileURL(html).href, { waitUntil: 'load' });
        const fallos = await cadapaxina(pagina, async () => {
          const fallos = await fallosdephone(pagina);
          const oco = await pagina.evaluate(() => document.getElementById('qob-paxinas').getBoundingClientRect().top -
            document.getElementById('qob-menu').getBoundingClientRect().bottom);
          if (oco > 20) fallos.push(`a gap of ${oco}px under the book menu`);
          return fallos;
        });
        assert.deepEqual(fallos, []);
        assert.deepEqual(erros, []);
        await pagina.close();
      });
    }
  } finally {
    await contexto.close();
  }
});

for (const [nome, libro] of LIBROS) {
  describe(nome, () => {
    let paxina;
    let contexto;

    before(async () => {
      paxina = publicar(nome, libro());
      contexto = await lanzar(path.join(traballo, `${nome.replaceAll(' ', '_')}-perfil`));
    });

    after(async () => {
      if (contexto) await contexto.close();
    });

    test('the Nu HTML checker finds no error in the published page', () => {
      const r = spawnSync('java', ['-jar', VNU, '--errors-only', '--format', 'json', paxina], { encoding: 'utf8' });
      const mensaxes = JSON.parse(r.stderr || '{"messages":[]}').messages
        .map((m) => `${m.lastLine}: ${m.message} ${(m.extract || '').trim()}`);
      assert.deepEqual(mensaxes, []);
    });

    for (const [tamano, viewport] of TAMANOS) {
      test(`every page at ${tamano} size: no serious accessibility fault${viewport.width < 500 ? ', every control tappable, nothing wider than the screen' : ''}`, async () => {
        const { pagina, erros } = await abrir(contexto);
        await pagina.setViewportSize(viewport);
        await pagina.goto(pathToFileURL(paxina).href, { waitUntil: 'load' });
        await pagina.addScriptTag({ path: AXE });
        const fallos = await cadapaxina(pagina, async () => [
          ...await fallosdeaxe(pagina),
          ...(viewport.width < 500 ? await fallosdephone(pagina) : []),
        ]);
        assert.deepEqual(fallos, []);
        assert.deepEqual(erros, []);
        await pagina.close();
      });
    }
  });
}
