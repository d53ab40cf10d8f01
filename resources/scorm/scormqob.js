// The page's side of SCORM 1.2. It finds the learning platform's API object,
// opens the session when the page has loaded, keeps one interaction per book
// page as the player reports visits and results through qob_sc, and closes
// the session with time, score and status when the page goes away.
// Without a platform every call is a no-op, so the page plays the same from
// a plain folder.

var qobScorm = {
  api: null,
  conectado: false,
  pechado: false,
  inicio: 0,
  maximo: 100,
  npaxinas: 0,
  totalactiv: 0,
  totalben: 0,
  visitas: 1,
  completo: false,
  estado: [],    // per page: 0 open, 1 right, 2 wrong
  intentos: []
};

var QOB_ESTADO_BEN = 1;
var QOB_ESTADO_MAL = 2;

// A frame of another origin throws on any access; such a window simply holds
// no API we may use.
function qob_apide(win) {
  try {
    return win && win.API ? win.API : null;
  } catch (e) {
    return null;
  }
}

function findAPI(win) {
  var api = qob_apide(win);
  if (api) return api;
  try {
    var frames = win.frames;
    for (var i = 0; frames && i < frames.length; i++) {
      api = qob_apide(frames[i]);
      if (api) return api;
    }
  } catch (e) {
    // frames of another origin: nothing to find there
  }
  return null;
}

function qob_pai(win) {
  try {
    return win.parent && win.parent !== win ? win.parent : null;
  } catch (e) {
    return null;
  }
}

// Climbs from this window and from the window that opened it, at most 500
// levels each, and looks at the top window too.
function qob_getAPI() {
  var inicios = [window];
  try {
    if (window.top) inicios.push(window.top);
    if (window.opener && !window.opener.closed) inicios.push(window.opener);
  } catch (e) {
    // an opener of another origin cannot be searched
  }
  for (var i = 0; i < inicios.length; i++) {
    var win = inicios[i];
    for (var volta = 0; win && volta < 500; volta++) {
      var api = findAPI(win);
      if (api) return api;
      win = qob_pai(win);
    }
  }
  return null;
}

// A platform's API may lack a method or throw: the book plays on, and what
// the platform did not answer counts as empty.
function qob_api(metodo) {
  var api = qobScorm.api;
  try {
    if (!api || typeof api[metodo] !== 'function') return '';
    var resposta = api[metodo].apply(api, Array.prototype.slice.call(arguments, 1));
    return resposta === undefined || resposta === null ? '' : resposta;
  } catch (e) {
    return '';
  }
}

function qob_numero(texto, senvalor) {
  var n = parseFloat(texto);
  return texto === '' || texto === null || texto === undefined || isNaN(n) ? senvalor : n;
}

function iniscorm() {
  qobScorm.inicio = Date.now();
  qobScorm.api = qob_getAPI();
  if (!qobScorm.api) {
    window.status = 'X API';
    return;
  }
  window.status = 'v API SCORM';
  qobScorm.conectado = true;
  qob_api('LMSInitialize', '');
  if (qob_api('LMSGetValue', 'cmi.core.lesson_status') === 'not attempted') {
    qob_api('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
  }
  qobScorm.maximo = qob_numero(qob_api('LMSGetValue', 'cmi.core.score.max'), 100);
}

function qob_interaccion(n, membro, valor) {
  qob_api('LMSSetValue', 'cmi.interactions.' + n + '.' + membro, String(valor));
}

function qob_dato(nome, valor) {
  return typeof QOB !== 'undefined' && QOB && typeof QOB.qob_dat === 'function'
    ? QOB.qob_dat(nome, valor)
    : undefined;
}

function qob_sc(variable, valor) {
  if (!qobScorm.conectado || qobScorm.pechado) return;
  var n = parseInt(valor, 10);
  if (variable === 'totalp') {
    // No raw score per page: SCORM 1.2 interactions have none, and a
    // platform refuses the value.
    qobScorm.npaxinas = n;
    qobScorm.totalactiv = qob_numero(qob_dato('get', 'total_activ'), 0);
    for (var t = 0; t < n; t++) {
      qob_interaccion(t, 'id', 'Pagina' + (t + 1));
      qob_interaccion(t, 'result', 'neutral');
      qob_interaccion(t, 'student_response', '');
      qobScorm.estado[t] = 0;
      qobScorm.intentos[t] = 0;
    }
    qob_dato('nome_usuario', qob_api('LMSGetValue', 'cmi.core.student_name'));
    qobScorm.visitas = String(qob_api('LMSGetValue', 'cmi.comments')).split('-').length;
  } else if (variable === 'paxina' && n >= 1) {
    qobScorm.estado[n - 1] = 0;
    if (qobScorm.npaxinas > 0 && n >= qobScorm.npaxinas) qobScorm.completo = true;
  } else if (variable === 'avben' && n >= 1) {
    qob_interaccion(n - 1, 'id', 'Pagina' + n);
    qob_interaccion(n - 1, 'result', 'correct');
    if (qobScorm.estado[n - 1] !== QOB_ESTADO_BEN) {
      qobScorm.estado[n - 1] = QOB_ESTADO_BEN;
      qobScorm.intentos[n - 1] = (qobScorm.intentos[n - 1] || 0) + 1;
      qob_interaccion(n - 1, 'student_response', 'Correcta   | Intentos:' + qobScorm.intentos[n - 1]);
    }
  } else if (variable === 'avmal' && n >= 1) {
    if (qobScorm.estado[n - 1] !== QOB_ESTADO_BEN) {
      qob_interaccion(n - 1, 'id', 'Pagina' + n);
      qob_interaccion(n - 1, 'result', 'wrong');
      qobScorm.estado[n - 1] = QOB_ESTADO_MAL;
      qobScorm.intentos[n - 1] = (qobScorm.intentos[n - 1] || 0) + 1;
      qob_interaccion(n - 1, 'student_response', 'Incorrecta   | Intentos:' + qobScorm.intentos[n - 1]);
    }
  }
  qobScorm.totalben = qob_numero(qob_dato('get', 'total_ben'), 0);
}

function qob_dous(n) {
  return (n < 10 ? '0' : '') + n;
}

function qob_tempo(ms) {
  var s = Math.floor(ms / 1000);
  var horas = String(Math.floor(s / 3600));
  while (horas.length < 4) horas = '0' + horas;
  return horas + ':' + qob_dous(Math.floor(s / 60) % 60) + ':' + qob_dous(s % 60);
}

// A book without activities scores 0 rather than dividing by zero.
function qob_puntos() {
  if (!(qobScorm.totalactiv > 0)) return 0;
  return Math.round((qobScorm.totalben * qobScorm.maximo) / qobScorm.totalactiv);
}

function salir() {
  if (!qobScorm.conectado || qobScorm.pechado) return;
  qobScorm.pechado = true;
  var puntos = qob_puntos();
  qob_api('LMSSetValue', 'cmi.core.session_time', qob_tempo(Date.now() - qobScorm.inicio));
  if (qobScorm.completo) {
    qob_api('LMSSetValue', 'cmi.core.lesson_status', 'completed');
    qob_api('LMSSetValue', 'cmi.comments', '[' + qobScorm.visitas + '] Completado con ' + puntos +
      ' sobre ' + qobScorm.maximo + ' - ');
  } else {
    qob_api('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
    qob_api('LMSSetValue', 'cmi.comments', '[' + qobScorm.visitas + '] No completado' + ' - ');
  }
  qob_api('LMSSetValue', 'cmi.core.score.raw', String(puntos));
  qob_api('LMSSetValue', 'cmi.core.score.max', String(qobScorm.maximo));
  qob_api('LMSFinish', '');
}

// The player loads this script once the page has loaded; a template of
// the author's own may load it with the page.
if (typeof document !== 'undefined' && document.readyState === 'complete') iniscorm();
else window.addEventListener('load', iniscorm);
// Browsers may skip unload when the page is kept for going back; pagehide
// comes in both cases and salir runs only once.
window.addEventListener('pagehide', salir);
window.addEventListener('unload', salir);
