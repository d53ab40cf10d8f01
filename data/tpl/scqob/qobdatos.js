// The book as the published page describes it: the settings object, one
// properties object per page, and the pupil's way through the pages. No DOM
// here, so the rules can be checked outside a browser.
'use strict';

var QOB = window.QOB || {};
window.QOB = QOB;

QOB.datos = (() => {
  const IMAXES = ['gif', 'jpg', 'jpeg', 'png', 'svg', 'webp', 'bmp'];
  const SONS = ['mp3', 'wav', 'ogg', 'oga', 'm4a', 'aac', 'opus'];
  const VIDEOS = ['mp4', 'webm', 'ogv', 'm4v'];
  const FLASH = ['swf', 'flv'];

  // Page types the pupil only reads or browses: they hold no result and do
  // not count as activities in the score.
  const PRESENTACION = new Set([
    'imaxetexto', 'menu', 'plantilla', 'liga', 'galeriaimx', 'galeriasons', 'texto', 'esquema',
    'externa', 'paneldeb',
  ]);

  // Values of several parts are joined with "||" by the export.
  const partes = (valor) => String(valor === undefined || valor === null ? '' : valor).split('||');

  // The export writes the apostrophe of every text as its HTML reference;
  // texts shown as plain text get it back.
  const texto = (valor) =>
    String(valor === undefined || valor === null ? '' : valor).replace(/&#39;/g, "'");

  // Plain texts (what the author typed in a memo) arrive with each line
  // break written as "<br>"; the lines are shown as text, whatever else they
  // hold.
  const linhas = (valor) => texto(valor).split(/<br\s*\/?>/i);

  const QUEBRA = '<br\\s*\\/?>';
  const BLOQUE = '<\\/?(?:p|div|li|ul|ol|h[1-6]|table|thead|tbody|tfoot|tr|td|th|blockquote|center|pre)\\b[^>]*>';
  const FORMATOS = 'p|div|font|span|b|i|u|s|strong|em|small|big|sub|sup|center|blockquote|pre|ul|ol|table|h[1-6]';

  // A page text that the rich-text editor wrote, or that came from a web
  // page, begins with its paragraph, a block or a format; one typed in a
  // memo is plain text, "<" and all.
  const rico = (valor) => new RegExp(`^(?:\\s|${QUEBRA})*<(?:${FORMATOS})\\b`, 'i').test(texto(valor));

  // The export writes every line end of a page text as "<br>". The
  // rich-text editor ends its lines after its own breaks and after the
  // starts and ends of its paragraphs and list items, where a line end means
  // nothing to a browser: those breaks go, and a break of the editor keeps
  // only itself.
  const htmlrico = (valor) => texto(valor)
    .replace(new RegExp(`${QUEBRA}\\s*${QUEBRA}`, 'gi'), '<br>')
    .replace(new RegExp(`(${BLOQUE})(?:\\s*${QUEBRA})+`, 'gi'), '$1')
    .replace(new RegExp(`^(?:\\s*${QUEBRA})+`, 'i'), '');

  const ESQUEMA = /^[a-z][a-z0-9+.-]*:/i;

  // A name with a scheme is already an address; a file name of the book is
  // not, and may hold "#", "?" or "%" as part of the name.
  const esenderezo = (nome) => ESQUEMA.test(nome);

  const extension = (nome) => {
    const cru = texto(nome);
    const limpo = esenderezo(cru) ? cru.split(/[?#]/)[0] : cru;
    const punto = limpo.lastIndexOf('.');
    return punto < 0 || punto < limpo.lastIndexOf('/') ? '' : limpo.slice(punto + 1).toLowerCase();
  };

  const tipomedia = (nome) => {
    const ext = extension(nome);
    if (!ext) return '';
    if (IMAXES.includes(ext)) return 'imaxe';
    if (SONS.includes(ext)) return 'son';
    if (VIDEOS.includes(ext)) return 'video';
    if (FLASH.includes(ext)) return 'flash';
    return '';
  };

  // A file name of the book as an address: the export's apostrophe
  // reference undone, then every part of the path percent-encoded, so that
  // "'", "#", "?" and "%" stay part of the name.
  const enderezo = (nome) => {
    const cru = texto(nome);
    if (!cru || esenderezo(cru)) return cru;
    return cru.split('/').map(encodeURIComponent).join('/');
  };

  // The name a file is shown by: the last part of its name or address.
  const nomeficheiro = (nome) => {
    const cru = texto(nome);
    const ultimo = cru.split(/[?#]/)[0].split('/').pop();
    if (!esenderezo(cru)) return cru.split('/').pop();
    try {
      return decodeURIComponent(ultimo);
    } catch (e) {
      return ultimo;
    }
  };

  // Addresses a link or a picture of the book may lead to; any other scheme
  // (javascript:, data:, vbscript: ...) could run script in the page.
  // The URL parser decides the scheme, as the browser would: it drops tabs
  // and line breaks that would hide "javascript:" from a plain comparison.
  const PROTOCOLOS = ['http:', 'https:', 'mailto:', 'file:', 'ftp:'];
  const seguro = (valor) => {
    const cru = texto(valor).trim();
    if (!cru) return '';
    try {
      return PROTOCOLOS.includes(new URL(cru, 'file:///libro/').protocol) ? cru : '';
    } catch (e) {
      return '';
    }
  };

  // Names of the settings that the export writes bare (skins, bar image,
  // attachments) live in the resource folder; page media already carry it.
  const recurso = (conf, nome) => {
    if (!nome) return '';
    if (/^[a-z][a-z0-9+.-]*:/i.test(nome) || !conf.recursos) return nome;
    return conf.recursos + '/' + nome;
  };

  const numero = (valor, senvalor) => {
    const n = parseInt(valor, 10);
    return Number.isNaN(n) ? senvalor : n;
  };

  const esactividade = (tipo) => !PRESENTACION.has(tipo);

  // In a cycle (Sattolo's way) no item stays in its place.
  const barallar = (lista, aleatorio, ciclo = false) => {
    const copia = lista.slice();
    for (let i = copia.length - 1; i > 0; i--) {
      const j = Math.floor(aleatorio() * (ciclo ? i : i + 1));
      [copia[i], copia[j]] = [copia[j], copia[i]];
    }
    return copia;
  };

  // Numbers that follow from a text (FNV-1a, then mulberry32): the same text
  // gives the same numbers on every load.
  const aleatoriode = (semente) => {
    let estado = 2166136261;
    for (const c of String(semente)) estado = Math.imul(estado ^ c.codePointAt(0), 16777619);
    return () => {
      estado = (estado + 0x6d2b79f5) | 0;
      let t = Math.imul(estado ^ (estado >>> 15), 1 | estado);
      t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  };

  // Items whose authored order is their answer, in an order of their own
  // that the seed fixes: none in its place, and never reading as authored
  // (items that repeat could, in a cycle; then the list turns once more).
  const desordenar = (lista, semente) => {
    const copia = barallar(lista, aleatoriode(semente), true);
    const igual = copia.every((item, i) => JSON.stringify(item) === JSON.stringify(lista[i]));
    return igual ? [...copia.slice(1), ...copia.slice(0, 1)] : copia;
  };

  // The pages in the pupil's order and where the pupil is. A page marked
  // "dpasar" holds the pupil until it is answered right, but only when its
  // player can tell right from wrong; "ipasar" forbids going back from it.
  class Libro {
    constructor(conf, paxinas, opcions = {}) {
      this.conf = conf || {};
      this.paxinas = paxinas.slice().sort((a, b) => a.panel - b.panel);
      this.avaliable = opcions.avaliable || (() => false);
      const indices = this.paxinas.map((_, i) => i);
      this.orde = this.conf.desordenar === '1'
        ? barallar(indices, opcions.aleatorio || Math.random)
        : indices;
      this.estado = new Map();  // page id -> 'ben' | 'mal'
      this.pos = 0;
      const inicial = this.posicionde(numero(this.conf.npax, 0));
      if (inicial >= 0) this.pos = inicial;
    }

    get total() {
      return this.orde.length;
    }

    paxina(pos = this.pos) {
      return this.paxinas[this.orde[pos]];
    }

    posicionde(id) {
      return this.orde.findIndex((i) => numero(this.paxinas[i].props.id, -1) === id);
    }

    retida(pos) {
      const pax = this.paxina(pos);
      return pax.props.dpasar === '1' && this.avaliable(pax) &&
        this.estado.get(pax.props.id) !== 'ben';
    }

    podeir(destino) {
      if (destino < 0 || destino >= this.total || destino === this.pos) return false;
      if (destino < this.pos) return this.paxina().props.ipasar !== '1';
      for (let p = this.pos; p < destino; p++) {
        if (this.retida(p)) return false;
      }
      return true;
    }

    ir(destino) {
      if (!this.podeir(destino)) return false;
      this.pos = destino;
      return true;
    }

    // A page answered right stays right; returns whether the result counted.
    resultado(id, ben) {
      const clave = String(id);
      if (this.estado.get(clave) === 'ben') return false;
      this.estado.set(clave, ben ? 'ben' : 'mal');
      return true;
    }

    totalactividades() {
      return this.paxinas.filter((p) => esactividade(p.props.type)).length;
    }

    // Only activities count, so the score never passes its maximum.
    totalben() {
      return this.paxinas.filter((p) => esactividade(p.props.type) &&
        this.estado.get(p.props.id) === 'ben').length;
    }
  }

  return {
    partes, texto, linhas, rico, htmlrico, desordenar, extension, tipomedia, enderezo, nomeficheiro, seguro, recurso,
    numero, esactividade, Libro,
  };
})();
