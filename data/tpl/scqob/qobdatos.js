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

  // Values of several parts are joined with "||" by the export, which
  // writes every "|" of a text as "&#124;" (texto gives it back): each "|"
  // of a value is the export's.
  const partes = (valor) => String(valor === undefined || valor === null ? '' : valor).split('||');

  // The export writes the apostrophe and the "|" of every text as their HTML
  // references, and a run "&#39;", "&amp;#39;", "&#124;"... that the text
  // holds itself with one "amp;" more; texts shown as plain text get them
  // all back as typed.
  const LETRAS = { 39: "'", 124: '|' };
  const texto = (valor) => String(valor === undefined || valor === null ? '' : valor)
    .replace(/&((?:amp;)*)#(39|124);/g, (_, amps, n) => (amps ? `&${amps.slice(4)}#${n};` : LETRAS[n]));

  // Plain texts (what the author typed in a memo) arrive with each line
  // break written as "<br>"; the lines are shown as text, whatever else they
  // hold.
  const linhas = (valor) => texto(valor).split(/<br\s*\/?>/i);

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

  // Pages drawn at random take what they show from their settings and from
  // aleatorio, which gives numbers in [0, 1): the question, never its result.
  const entre = (min, max, aleatorio) => min + Math.floor(aleatorio() * (max - min + 1));

  // A number of a page's digits, 1 to 9 (an edit of one character).
  const cifras = (valor) => Math.min(9, Math.max(1, numero(valor, 1)));

  // A whole number of that many digits, none of them a leading zero.
  const cifrado = (n, aleatorio, minimo = 1) => entre(Math.max(minimo, 10 ** (n - 1)), 10 ** n - 1, aleatorio);

  // Rules of a column of digits that both numbers of an operation have.
  const SENLEVAR = (x, y) => x + y <= 9;
  const LEVANDO = (x, y) => x + y >= 10;
  const SENPRESTAR = (x, y) => x >= y;
  const PRESTANDO = (x, y) => x < y;
  const MAIOR = (x, y) => x > y;
  const CALQUERA = () => true;

  // The kinds of a random operation, by the page's "forma": the sign shown;
  // the rule every shared column keeps, or the one that a column chosen at
  // random must keep (carrying, borrowing); whether the first number is not
  // less than the second; whether it divides exactly. A kind the page does
  // not name is a sum, the editor's first choice.
  const OPERACIONS = {
    0: { forma: '+', forzada: LEVANDO },
    1: { forma: '-', forzada: PRESTANDO, maior: true },
    2: { forma: 'x' },
    3: { forma: '/', maior: true },
    4: { forma: '+', columna: SENLEVAR },
    5: { forma: '-', columna: SENPRESTAR, maior: true },
    6: { forma: 'x' },
    7: { forma: '/', exacta: true },
    8: { forma: 'd', maior: true },
    9: { forma: 'd', exacta: true },
  };

  // A pair of digits that keeps the rule; zeros only where the digit is
  // not the first of its number.
  const dixitos = (regra, cero1, cero2, aleatorio) => {
    const pares = [];
    for (let x = cero1 ? 0 : 1; x <= 9; x++) {
      for (let y = cero2 ? 0 : 1; y <= 9; y++) if (regra(x, y)) pares.push([x, y]);
    }
    return pares[entre(0, pares.length - 1, aleatorio)];
  };

  // Two numbers of c1 and c2 digits, drawn column by column from the units.
  // Of two numbers of as many digits the first is the larger by its highest
  // column, and a column that must borrow stands below that one.
  const columnas = (c1, c2, aleatorio, { columna, forzada, maior }) => {
    const comuns = Math.min(c1, c2);
    const alta = maior && c1 === c2 ? comuns - 1 : -1;
    const libres = alta < 0 ? comuns : alta;
    const forzar = forzada && libres > 0 ? entre(0, libres - 1, aleatorio) : -1;
    const numeros = ['', ''];
    for (let i = 0; i < Math.max(c1, c2); i++) {
      const cero = [i < c1 - 1, i < c2 - 1];
      if (i < comuns) {
        let regra = (i === forzar ? forzada : columna) || CALQUERA;
        if (i === alta) regra = columna || MAIOR;
        dixitos(regra, cero[0], cero[1], aleatorio).forEach((d, n) => {
          numeros[n] = d + numeros[n];
        });
      } else {
        const n = i < c1 ? 0 : 1;
        numeros[n] = entre(cero[n] ? 0 : 1, 9, aleatorio) + numeros[n];
      }
    }
    return numeros;
  };

  // A random operation: the page's "forma" says its kind, its "numeros" the
  // digits of its two numbers. Gives the two numbers and the sign between.
  // Where the order decides whether the pupil's result is a whole number of
  // at least zero (a difference) or one (a quotient), the number of more
  // digits comes first, whichever the page names first.
  const sortearoperacion = (forma, [digitos1, digitos2] = [], aleatorio) => {
    const clase = OPERACIONS[forma] || OPERACIONS[4];
    const cifrasdadas = [cifras(digitos1), cifras(digitos2)];
    const [c1, c2] = clase.maior || clase.exacta ? cifrasdadas.sort((a, b) => b - a) : cifrasdadas;
    if (!clase.exacta) return { numeros: columnas(c1, c2, aleatorio, clase), forma: clase.forma };
    // Some multiple of any divisor has the dividend's digits.
    const divisor = cifrado(c2, aleatorio);
    const cociente = entre(Math.ceil(10 ** (c1 - 1) / divisor), Math.floor((10 ** c1 - 1) / divisor), aleatorio);
    return { numeros: [String(divisor * cociente), String(divisor)], forma: clase.forma };
  };

  // Random fractions: the page's "numeros" give the digits of numerators and
  // of denominators (at least 2). An operation between fractions has two,
  // of one denominator when the page says so ("valor"), the larger first in
  // a difference; any other kind of page shows one.
  const ENTREFRACCIONS = ['+', '-', 'x', '/'];
  const sortearfraccions = (forma, [digitos1, digitos2] = [], mesmo, aleatorio) => {
    const [c1, c2] = [cifras(digitos1), cifras(digitos2)];
    const fraccion = (denominador = cifrado(c2, aleatorio, 2)) => [cifrado(c1, aleatorio), denominador];
    const primeira = fraccion();
    if (!ENTREFRACCIONS.includes(forma)) return primeira.map(String);
    const segunda = fraccion(mesmo ? primeira[1] : undefined);
    const [a, b] = forma === '-' && primeira[0] * segunda[1] < segunda[0] * primeira[1]
      ? [segunda, primeira] : [primeira, segunda];
    return [...a, ...b].map(String);
  };

  // A time for the clock, "h:mm", in steps of five minutes.
  const sortearhora = (aleatorio) => {
    const hora = entre(1, 12, aleatorio);
    return `${hora}:${String(5 * entre(0, 11, aleatorio)).padStart(2, '0')}`;
  };

  // A random pattern for the squares' grid of 8 x 7: about a third of it
  // painted, in one colour or, with random colours, in several; never in
  // white, which reads as empty.
  const CORESALEA = ['1', '2', '3', '4', '5', '6', '8'];
  const sortearcadros = (variascores, aleatorio) => {
    const cor = () => CORESALEA[entre(0, CORESALEA.length - 1, aleatorio)];
    const unha = cor();
    return [...Array(7)].map(() => [...Array(8)]
      .map(() => (aleatorio() < 1 / 3 ? (variascores ? cor() : unha) : '0')).join(''));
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
    partes, texto, linhas, desordenar, aleatoriode, sortearoperacion, sortearfraccions, sortearhora, sortearcadros,
    extension, tipomedia, enderezo, esenderezo, nomeficheiro, seguro, recurso, numero, esactividade, Libro,
  };
})();
