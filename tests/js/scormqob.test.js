'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { novaxanela, cargar } = require('./contorno');
const { novaapi } = require('./apifalsa');

const SCRIPT = 'resources/scorm/scormqob.js';

// A page holding the SCORM script beside a player that reports the given
// totals; the clock is ours to move.
function paxina({ api, extra = {}, activ = 3, ben = 0 } = {}) {
  const reloxo = { agora: 1000000 };
  const player = { nome: null, activ, ben };
  const xanela = novaxanela({
    API: undefined,
    Date: { now: () => reloxo.agora },
    QOB: {
      qob_dat(nome, valor) {
        if (nome === 'get' && valor === 'total_activ') return player.activ;
        if (nome === 'get' && valor === 'total_ben') return player.ben;
        if (nome === 'nome_usuario') player.nome = valor;
        return undefined;
      },
    },
    ...extra,
  });
  if (api && !extra.parent && !extra.opener) xanela.API = api;
  cargar(xanela, SCRIPT);
  xanela.disparar('load');
  return { xanela, reloxo, player };
}

test('finds the platform API wherever the platform put it', async (t) => {
  const casos = [
    ['this window', (api) => ({ API: api })],
    ['the parent', (api) => ({ parent: { API: api, frames: [] } })],
    ['a frame of the parent', (api) => ({ parent: { frames: [{}, { API: api }] } })],
    ['two levels up', (api) => {
      const avo = { API: api, frames: [] };
      avo.parent = avo;
      return { parent: { frames: [], parent: avo } };
    }],
    ['the top window', (api) => ({ top: { API: api, frames: [] } })],
    ['the opener', (api) => ({ opener: { API: api, closed: false, frames: [] } })],
    ['a frame of the opener', (api) => ({ opener: { closed: false, frames: [{ API: api }] } })],
  ];
  for (const [onde, xanelas] of casos) {
    await t.test(onde, () => {
      const api = novaapi();
      const { xanela } = paxina({ extra: xanelas(api) });
      assert.equal(xanela.status, 'v API SCORM');
      assert.deepEqual(api.chamadas[0], ['LMSInitialize', '']);
    });
  }
});

test('a parent of another origin or a closed opener is passed over', () => {
  const allea = {};
  Object.defineProperty(allea, 'API', { get() { throw new Error('SecurityError'); } });
  Object.defineProperty(allea, 'frames', { get() { throw new Error('SecurityError'); } });
  const api = novaapi();
  const { xanela } = paxina({ extra: { parent: allea, opener: { closed: true, API: api } } });
  assert.equal(xanela.status, 'X API');
  assert.equal(api.chamadas.length, 0);
});

test('without a platform the player calls are harmless', () => {
  const { xanela } = paxina();
  assert.equal(xanela.status, 'X API');
  xanela.qob_sc('totalp', 3);
  xanela.qob_sc('avben', 1);
  xanela.disparar('unload');
});

test('a first attempt becomes incomplete; a status already set is kept', () => {
  const nova = novaapi();
  paxina({ api: nova });
  assert.deepEqual(nova.escrito('cmi.core.lesson_status'), ['incomplete']);

  const vella = novaapi({ 'cmi.core.lesson_status': 'completed' });
  paxina({ api: vella });
  assert.deepEqual(vella.escrito('cmi.core.lesson_status'), []);
});

test('the page count opens one neutral interaction per page and passes the learner name', () => {
  const api = novaapi();
  const { xanela, player } = paxina({ api });
  xanela.qob_sc('totalp', 2);
  assert.deepEqual(api.chamadas.filter((c) => c[0] === 'LMSSetValue' && c[1].startsWith('cmi.interactions')), [
    ['LMSSetValue', 'cmi.interactions.0.id', 'Pagina1'],
    ['LMSSetValue', 'cmi.interactions.0.result', 'neutral'],
    ['LMSSetValue', 'cmi.interactions.0.student_response', ''],
    ['LMSSetValue', 'cmi.interactions.1.id', 'Pagina2'],
    ['LMSSetValue', 'cmi.interactions.1.result', 'neutral'],
    ['LMSSetValue', 'cmi.interactions.1.student_response', ''],
  ]);
  assert.equal(player.nome, 'Pupil, Ana');
});

test('wrong answers count attempts until the page is right, then nothing changes it', () => {
  const api = novaapi();
  const { xanela } = paxina({ api });
  xanela.qob_sc('totalp', 3);
  for (const chamada of ['avmal', 'avmal', 'avben', 'avmal', 'avben']) xanela.qob_sc(chamada, 2);
  assert.deepEqual(api.escrito('cmi.interactions.1.student_response'), [
    '', 'Incorrecta   | Intentos:1', 'Incorrecta   | Intentos:2', 'Correcta   | Intentos:3',
  ]);
  assert.deepEqual(api.escrito('cmi.interactions.1.result'), ['neutral', 'wrong', 'wrong', 'correct', 'correct']);
  assert.deepEqual(api.escrito('cmi.interactions.0.result'), ['neutral']);
});

test('closing reports time, score, status and the visit in the comments', async (t) => {
  const casos = [
    // what the pupil did, platform data, expected status, comment, raw, max
    { ultima: true, activ: 3, ben: 2, datos: {}, estado: 'completed', comentario: '[1] Completado con 67 sobre 100 - ', raw: '67', max: '100' },
    { ultima: false, activ: 3, ben: 2, datos: {}, estado: 'incomplete', comentario: '[1] No completado - ', raw: '67', max: '100' },
    { ultima: true, activ: 4, ben: 1, datos: { 'cmi.core.score.max': '10', 'cmi.comments': '[1] No completado - ' }, estado: 'completed', comentario: '[2] Completado con 3 sobre 10 - ', raw: '3', max: '10' },
    { ultima: true, activ: 0, ben: 0, datos: {}, estado: 'completed', comentario: '[1] Completado con 0 sobre 100 - ', raw: '0', max: '100' },
  ];
  for (const caso of casos) {
    await t.test(caso.comentario, () => {
      const api = novaapi(caso.datos);
      const { xanela, reloxo } = paxina({ api, activ: caso.activ, ben: caso.ben });
      xanela.qob_sc('totalp', 3);
      xanela.qob_sc('paxina', 1);
      if (caso.ultima) xanela.qob_sc('paxina', 3);
      xanela.qob_sc('avben', 1);
      reloxo.agora += 3723 * 1000;
      xanela.disparar('pagehide');
      xanela.disparar('unload');
      assert.deepEqual(api.escrito('cmi.core.session_time'), ['0001:02:03']);
      assert.equal(api.valores['cmi.core.lesson_status'], caso.estado);
      assert.deepEqual(api.escrito('cmi.comments'), [caso.comentario]);
      assert.equal(api.valores['cmi.core.score.raw'], caso.raw);
      assert.equal(api.valores['cmi.core.score.max'], caso.max);
      assert.deepEqual(api.chamadas.filter((c) => c[0] === 'LMSFinish'), [['LMSFinish', '']]);
      assert.equal(api.chamadas.at(-1)[0], 'LMSFinish');
      assert.deepEqual(api.rexeitados, []);
    });
  }
});

test('calls after the session closed reach the platform no more', () => {
  const api = novaapi();
  const { xanela } = paxina({ api });
  xanela.qob_sc('totalp', 2);
  xanela.disparar('unload');
  const antes = api.chamadas.length;
  xanela.qob_sc('avben', 1);
  assert.equal(api.chamadas.length, antes);
});

test('a platform whose API lacks methods or throws leaves the session going to its end', async (t) => {
  const rota = (metodos, falla) => {
    const api = novaapi();
    metodos.forEach((m) => {
      api[m] = falla;
    });
    return api;
  };
  const casos = [
    ['every method throws', rota(['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSFinish'], () => {
      throw new Error('platform down');
    })],
    ['values cannot be read or set', rota(['LMSGetValue', 'LMSSetValue'], () => {
      throw new Error('not implemented');
    })],
    ['methods are missing', rota(['LMSInitialize', 'LMSGetValue', 'LMSFinish'], undefined)],
    ['answers are null', rota(['LMSGetValue'], () => null)],
  ];
  for (const [nome, api] of casos) {
    await t.test(nome, () => {
      const { xanela, player } = paxina({ api });
      assert.equal(xanela.status, 'v API SCORM');
      xanela.qob_sc('totalp', 2);
      xanela.qob_sc('paxina', 2);
      xanela.qob_sc('avben', 1);
      xanela.disparar('pagehide');
      assert.equal(player.nome, '');
      assert.equal(xanela.qobScorm.pechado, true);
    });
  }
});

test('loaded after the page has loaded, the script opens the session at once', () => {
  const api = novaapi();
  const xanela = novaxanela({ API: api, document: { readyState: 'complete' }, Date });
  cargar(xanela, SCRIPT);
  assert.deepEqual(api.chamadas[0], ['LMSInitialize', '']);
});
