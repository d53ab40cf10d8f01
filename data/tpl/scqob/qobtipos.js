// How each kind of page shows its content, one entry per page type name of
// the page data. Most entries list the members to show and how; the pages
// whose HTML the export writes itself need none. An activity that learns to
// play registers its own entry with QOB.tipos.rexistrar(name, {mostrar,
// avalia: true}) and reports with ctx.resultado(right).
'use strict';

var QOB = window.QOB || {};
window.QOB = QOB;

QOB.tipos = (() => {
  const {
    partes, texto, linhas, desordenar, aleatoriode, sortearoperacion, sortearfraccions, sortearhora, sortearcadros,
    tipomedia, enderezo, nomeficheiro, seguro, esenderezo, numero,
  } = QOB.datos;

  const el = (etiqueta, atributos = {}, fillos = []) => {
    const nodo = document.createElement(etiqueta);
    Object.entries(atributos).forEach(([clave, valor]) => {
      if (clave === 'texto') nodo.textContent = valor;
      else nodo.setAttribute(clave, valor);
    });
    fillos.forEach((f) => f && nodo.appendChild(f));
    return nodo;
  };

  // An author's plain text: its lines as text nodes, never parsed as markup.
  const textoplano = (etiqueta, valor, atributos = {}) => {
    const nodo = el(etiqueta, atributos);
    linhas(valor).forEach((linha, i) => {
      if (i) nodo.appendChild(document.createElement('br'));
      nodo.appendChild(document.createTextNode(linha));
    });
    return nodo;
  };

  // A value that names a picture, sound or video becomes that element; any
  // other value is shown as text.
  const media = (valor, alt = '') => {
    switch (tipomedia(valor)) {
      case 'imaxe':
        return el('img', { src: enderezo(valor), alt: texto(alt), title: texto(alt), class: 'qob-imaxe' });
      case 'son':
        return el('audio', { src: enderezo(valor), controls: '', preload: 'none', class: 'qob-son' });
      case 'video':
        return el('video', { src: enderezo(valor), controls: '', preload: 'none', class: 'qob-video' });
      case 'flash':
        return el('span', { class: 'qob-flash', texto: nomeficheiro(valor) });
      default:
        return textoplano('span', valor, { class: 'qob-texto' });
    }
  };

  // A button that follows a link of the book (a page number or an address),
  // with its caption over the author's picture for it, when it has one.
  const botonliga = (caption, destino, salto, clase = 'qob-boton-liga', imaxe = '') => {
    const boton = el('button', { type: 'button', class: clase, texto: texto(caption) });
    if (tipomedia(imaxe) === 'imaxe') {
      boton.classList.add('qob-con-imaxe');
      boton.prepend(el('img', { src: enderezo(imaxe), alt: '', class: 'qob-imaxe-boton' }));
    }
    boton.addEventListener('click', () => salto(destino || ''));
    return boton;
  };

  // A list of rows with no row arrives as "]".
  const lista = (valor) => (Array.isArray(valor) ? valor : valor && valor !== ']' ? [valor] : []);

  // The seed of a page's items: the same page shows them the same way on
  // every load, and two lists of a page each their own way.
  const semente = (props, clave) => `${props.id}|${props.type}|${clave}`;

  // The rows of a member, each with the parts the pupil reads (all, unless
  // partes picks them by position), without empty parts or rows; where the
  // authored order is the answer (barallar), in an order of their own.
  const filasde = (valor, props, { clave, partes: escollidas, barallar = false, separador }) => {
    const items = typeof valor === 'string' && separador ? valor.split(separador) : lista(valor);
    const filas = items.map((item) => {
      const todas = partes(item);
      const vistas = escollidas ? escollidas.map((i) => todas[i]) : todas;
      // A row names the same picture twice when it has no enlarged version.
      return [...new Set(vistas.filter((c) => c !== undefined && c !== ''))];
    }).filter((fila) => fila.length);
    return barallar ? desordenar(filas, semente(props, clave)) : filas;
  };

  const listade = (clase, filas, cadafila, li = {}) =>
    el('ul', { class: clase }, filas.map((fila) => el('li', li, cadafila(fila))));

  const medias = (fila) => fila.map((c) => media(c));

  // A word to find, as one empty box per letter.
  const ocos = (palabra) => el('span', { class: 'qob-ocos' },
    Array.from(texto(palabra)).map((letra) => el('span', { class: letra.trim() ? 'qob-oco-letra' : 'qob-espazo' })));

  const SVG = 'http://www.w3.org/2000/svg';
  const svg = (etiqueta, atributos = {}, fillos = []) => {
    const nodo = document.createElementNS(SVG, etiqueta);
    Object.entries(atributos).forEach(([clave, valor]) => nodo.setAttribute(clave, String(valor)));
    fillos.forEach((f) => nodo.appendChild(f));
    return nodo;
  };

  // From the centre of a 100 x 100 face, towards a fraction of a turn.
  const raio = (volta, dende, ata, atributos) => {
    const angulo = volta * 2 * Math.PI;
    const punto = (r) => [50 + r * Math.sin(angulo), 50 - r * Math.cos(angulo)].map((n) => n.toFixed(2));
    const [[x1, y1], [x2, y2]] = [punto(dende), punto(ata)];
    return svg('line', { x1, y1, x2, y2, ...atributos });
  };

  // A clock face with its hands at the time "h:mm".
  const reloxo = (valor, props, ctx) => {
    const hora = /^\s*(\d{1,2})\s*[:.hH]\s*(\d{1,2})\s*$/.exec(texto(valor));
    if (!hora) return null;
    const [h, m] = [Number(hora[1]) % 12, Number(hora[2])];
    const marcas = [...Array(12).keys()].map((n) => raio(n / 12, 40, 46, { 'stroke-width': 2 }));
    return svg('svg', {
      viewBox: '0 0 100 100', class: 'qob-reloxo', role: 'img', 'aria-label': ctx.textos.reloxo,
      stroke: 'currentColor', 'stroke-linecap': 'round',
    }, [
      svg('circle', { cx: 50, cy: 50, r: 48, fill: 'none', 'stroke-width': 2 }),
      ...marcas,
      raio((h * 60 + m) / 720, 0, 26, { 'stroke-width': 5 }),
      raio(m / 60, 0, 38, { 'stroke-width': 3 }),
      svg('circle', { cx: 50, cy: 50, r: 3, fill: 'currentColor' }),
    ]);
  };

  // The colours of the squares' digits; an empty square, "0" or another
  // character is white.
  const CORESCADROS = ['', '#ff0000', '#00ff00', '#0000ff', '#ff8000', '#ffff00', '#c8a2c8', '#ffffff', '#000000'];

  // The model of a grid of squares: one row per value, one digit per square.
  const cadros = (valor, props, ctx) => {
    const filas = lista(valor).map((fila) => Array.from(texto(fila)).slice(0, 8));
    const cadro = (digito, x, y) => svg('rect', {
      x: x * 20, y: y * 20, width: 20, height: 20, fill: CORESCADROS[Number(digito)] || '#ffffff',
    });
    return svg('svg', {
      viewBox: `0 0 160 ${filas.length * 20}`, class: 'qob-cadros', role: 'img', 'aria-label': ctx.textos.cadros,
      stroke: '#808080',
    }, filas.flatMap((fila, y) => [...Array(8).keys()].map((x) => cadro(fila[x], x, y))));
  };

  // The signs of the operations; a sign not listed is not shown.
  const SINAIS = { '+': '+', '-': '\u2212', x: '\u00d7', '/': '\u00f7', d: '\u00f7', '=': '=' };
  const sinal = (forma) => (SINAIS[forma] ? el('span', { class: 'qob-sinal', texto: SINAIS[forma] }) : null);

  const fraccion = (numerador, denominador) => el('span', { class: 'qob-fraccion' },
    [el('span', { texto: texto(numerador) }), el('span', { texto: texto(denominador) })]);

  // How one member is shown: (value, page, ctx, the member's options).
  const XEITOS = {
    // Every page text of the page data is a memo's, shown as typed: the
    // rich-text editor writes only the texts of the pages whose HTML the
    // export makes.
    texto: (v) => textoplano('p', v, { class: 'qob-enunciado' }),
    media: (v) => el('div', { class: 'qob-medias' }, [media(v)]),
    lista: (v, props, ctx, o) => listade('qob-lista', filasde(v, props, o), medias),
    filas: (v, props, ctx, o) => listade('qob-filas', filasde(v, props, o), medias, { class: 'qob-fila' }),
    // The words or, in a single word, the letters of a text to put in order.
    pezas: (v, props, ctx, { clave }) => {
      const todo = texto(v).trim();
      const pezas = /\s/.test(todo) ? todo.split(/\s+/) : Array.from(todo);
      return listade('qob-pezas', desordenar(pezas, semente(props, clave)), (peza) => [document.createTextNode(peza)]);
    },
    ocos: (v, props, ctx, o) => listade('qob-palabras', filasde(v, props, o), ([palabra]) => [ocos(palabra)]),
    // Lines of a text to complete: the text before and after, a gap between.
    completar: (v) => listade('qob-lista', lista(v).map(partes),
      ([antes, , despois]) => [media(antes), el('span', { class: 'qob-oco' }), media(despois)]),
    ligas: (v, props, ctx, { imaxe }) => {
      const ir = lista(props.ir);
      return el('div', { class: 'qob-ligas' },
        lista(v).map((caption, i) => botonliga(caption, ir[i], ctx.salto, 'qob-boton-liga', imaxe(props))));
    },
    reloxo,
    cadros,
    operacion: (v, props) => el('p', { class: 'qob-operacion' },
      lista(v).flatMap((n, i) => [i ? sinal(props.forma) : null, el('span', { texto: texto(n) })])),
    // A drawn operation brings its own sign.
    operacionsorteada: ({ numeros, forma }, props, ctx) => XEITOS.operacion(numeros, { forma }, ctx),
    // Two fractions, "numerator, denominator" each, and their operation.
    fraccion: (v, props) => {
      const [n1, d1, n2, d2] = lista(v);
      return el('p', { class: 'qob-operacion' },
        [fraccion(n1, d1), ...(n2 === undefined ? [] : [sinal(props.forma), fraccion(n2, d2)])]);
    },
    // A formula's rows: each character with its sign (subscript "i",
    // superscript "s"), and a gap where its flag is "0", the learner's to fill.
    formula: (v) => el('div', { class: 'qob-formula' }, lista(v).map((fila) => {
      const [caracteres, sinais = '', marcas = ''] = partes(fila);
      if (!texto(caracteres).trim()) return null;
      return el('p', {}, Array.from(texto(caracteres)).map((c, i) => {
        if (marcas[i] === '0') return el('span', { class: 'qob-oco-letra' });
        if (sinais[i] === 'i' || sinais[i] === 's') return el(sinais[i] === 'i' ? 'sub' : 'sup', { texto: c });
        return document.createTextNode(c);
      }));
    })),
    // An outline: one line per "|" of the text.
    esquema: (v) => el('ul', { class: 'qob-esquema' },
      texto(v).split('|').filter((l) => l.trim() !== '').map((l) => el('li', { texto: l }))),
  };

  // A page shown by its members: [key, way, options] each, in the order
  // listed; options.cando(page) says whether the page shows that member, and
  // options.sorteo(page, aleatorio) draws it where the page has it drawn at
  // random. The page's draws follow from its seed, so a member drawn twice
  // shows the same.
  const campos = (...membros) => ({
    avalia: false,
    mostrar(props, ctx) {
      const caixa = el('div', { class: 'qob-contido' });
      membros.forEach(([clave, xeito, opcions = {}]) => {
        if (opcions.cando && !opcions.cando(props)) return;
        const valor = opcions.sorteo ? opcions.sorteo(props, aleatoriode(semente(props, clave))) : props[clave];
        if (valor === undefined || valor === '') return;
        const nodo = XEITOS[xeito](valor, props, ctx, { ...opcions, clave });
        if (nodo) caixa.appendChild(nodo);
      });
      return caixa;
    },
  });

  // Whether the page is in one of the modes given.
  const enmodo = (...modos) => (props) => modos.includes(props.modo || '');
  const senmodo = (...modos) => (props) => !modos.includes(props.modo || '');

  // An external activity: embedding code is the author's HTML and plays as
  // written, but in a sandboxed frame of no origin, where it cannot reach
  // the player's page; an address opens in its own window so nothing is
  // fetched until the pupil asks; any other text is a sentence to read, not
  // the name of a file of the book.
  const externa = {
    avalia: false,
    mostrar(props, ctx) {
      const valor = texto(props.externa);
      if (valor.trim().startsWith('<')) {
        const marco = el('iframe', {
          sandbox: 'allow-scripts allow-forms allow-popups allow-popups-to-escape-sandbox',
          srcdoc: valor, title: ctx.textos.externa, class: 'qob-marco',
        });
        if (numero(props.dimx, 0) > 0) marco.width = String(numero(props.dimx, 0));
        if (numero(props.dimy, 0) > 0) marco.height = String(numero(props.dimy, 0));
        return el('div', { class: 'qob-contido qob-externa' }, [marco]);
      }
      const destino = esenderezo(valor.trim()) ? seguro(valor) : '';
      const liga = destino ? el('a', { href: destino, target: '_blank', rel: 'noopener', texto: valor })
        : el('span', { texto: valor });
      return el('div', { class: 'qob-contido qob-externa' }, [liga]);
    },
  };

  // The export writes these pages as HTML of their own, which holds the page
  // picture on text and template pages but not on menu pages; a template
  // page may add a button, "caption||target".
  const fragmento = (imaxepropia) => ({
    avalia: false,
    imaxe: !imaxepropia,
    mostrar(props, ctx) {
      if (!props.boton) return null;
      const [caption, destino] = partes(props.boton);
      return el('div', { class: 'qob-contido' }, [botonliga(caption, destino, ctx.salto)]);
    },
  });

  const BARALLADOS = { barallar: true };
  // One part of each row offered apart from the rows, in an order of its own.
  const aparte = (parte, cando) => ({ partes: [parte], barallar: true, cando });
  // Random operations and fractions have no numbers of their own: the
  // page's numbers are the digits of those drawn.
  const propias = (p) => p.alea !== '1';
  const sorteadas = (p) => p.alea === '1';
  // A link page names its buttons' picture in "forma"; a list of links (its
  // "modo" 1) has its buttons' picture where other pages have their own.
  const imaxeboton = (p) => (p.modo === '1' ? p.imaxe : p.forma);
  const horasorteada = (p, aleatorio) => sortearhora(aleatorio);

  // What each kind of page puts before the pupil, by the keys of its page
  // data. The other keys are its answer or the activity's settings (right
  // answers, words to find, positions, modes, sizes, colours) and are not
  // shown; items whose authored order is their answer come in another.
  // "imaxe" says whether the page picture is shown (by default it is).
  const taboa = new Map(Object.entries({
    test: campos(['texto', 'texto'], ['respuestas', 'lista']),
    imaxetexto: fragmento(true),
    puzzle: campos(['imfondo', 'media']),
    // The clues when the page shows them, else the words to find.
    sopa: campos(['enunciados', 'lista', { cando: (p) => p.enunciado === '1' }],
      ['palabras', 'lista', { cando: (p) => p.enunciado !== '1' }]),
    // Its page picture is the one hidden under the cover.
    raiosx: { ...campos(['texto', 'texto'], ['imfondo', 'media']), imaxe: false },
    // The box names come as a list, or as one text with commas.
    clasificar: campos(['txcaixas', 'lista', { separador: ',' }], ['textos', 'lista'], ['imfondo', 'lista']),
    clasificarimx: campos(['txcaixas', 'lista'], ['imaxes', 'lista'], ['imfondo', 'lista']),
    // Its "respuestas" are the sentences the pupil writes.
    frases: campos(['imaxes', 'lista'], ['textos', 'lista'], ['sons', 'lista']),
    liga: { ...campos(['texto', 'texto'], ['liga', 'ligas', { imaxe: imaxeboton }]), imaxe: (p) => p.modo !== '1' },
    preguntas: campos(['preguntas', 'lista']),
    // Picture and sound of each item; the names are offered apart only to
    // drag them (2) or to move the pictures to them (3).
    identificarimx: campos(['etiquetas', 'filas', { partes: [0, 1] }],
      ['etiquetas', 'lista', aparte(2, enmodo('2', '3'))]),
    galeriaimx: campos(['etiquetas', 'filas']),
    unir: campos(['textos', 'lista'], ['unir', 'lista', BARALLADOS]),
    // Each fixed picture with its sound and text; the pictures to drag apart.
    unirimx: campos(['etiquetas', 'filas', { partes: [0, 1, 3] }], ['etiquetas', 'lista', aparte(2)]),
    menu: fragmento(false),
    externa,
    // The first of each pair in order, their partners in another.
    parellas: campos(['imaxes', 'filas'], ['etiquetas', 'filas', BARALLADOS], ['sons', 'lista', BARALLADOS]),
    // The words are offered apart only to drag them (3).
    completar: campos(['textos', 'completar'], ['textos', 'lista', aparte(1, enmodo('3'))]),
    // Mode 1: the author asked not to show the picture.
    secreta: {
      ...campos(['texto', 'texto'], ['palabras', 'ocos'], ['letras', 'texto']),
      imaxe: (p) => p.modo !== '1',
    },
    // Mode 2 has the pupil write the labels.
    etiquetas: campos(['etiquetas', 'filas', { partes: [0], cando: senmodo('2') }]),
    galeriasons: campos(['etiquetas', 'filas']),
    moverimx: campos(['etiquetas', 'filas', { partes: [0] }]),
    seleccionar: campos(['etiquetas', 'filas', { partes: [1, 2] }]),
    // The clock to read (mode 0), the time to set it to (1), both in free
    // play (2); the same at a random time (4, 5, 3).
    reloxo: campos(['texto', 'texto'], ['hora', 'reloxo', { cando: enmodo('', '0', '2') }],
      ['reloxo', 'texto', { cando: enmodo('1', '2') }],
      ['hora', 'texto', { cando: (p) => p.modo === '1' && !p.reloxo }],
      ['hora', 'reloxo', { cando: enmodo('3', '4'), sorteo: horasorteada }],
      ['hora', 'texto', { cando: enmodo('3', '5'), sorteo: horasorteada }]),
    operacion: campos(['numeros', 'operacion', { cando: propias }], ['numeros', 'operacionsorteada', {
      cando: sorteadas, sorteo: (p, aleatorio) => sortearoperacion(p.forma, lista(p.numeros), aleatorio),
    }]),
    paneldeb: campos(['etiquetas', 'lista']),
    texto: campos(['texto', 'texto']),
    // Mode 1 has the pupil write the labels. Its "posx" and "posy" place the
    // page picture; other types use the same names for their own things.
    etiquetastxt: { ...campos(['etiquetas', 'filas', { partes: [0], cando: senmodo('1') }]), imaxesituada: true },
    medidas: campos(['texto', 'texto'], ['etiquetas', 'filas', { partes: [1, 2] }]),
    serie: campos(['etiquetas', 'lista', BARALLADOS]),
    ordenar: campos(['texto', 'pezas']),
    ordenarimx: campos(['imaxes', 'lista', BARALLADOS]),
    // The author's pattern (mode 1), else one drawn, in random colours when
    // the page asks ("valor").
    cuadros: campos(['cadros', 'cadros'], ['cadros', 'cadros', {
      cando: (p) => p.modo !== '1', sorteo: (p, aleatorio) => sortearcadros(p.valor === '1', aleatorio),
    }]),
    piramide: campos(['texto', 'texto'], ['palabras', 'ocos']),
    plantilla: fragmento(true),
    // Drawn fractions of one denominator when the page says so ("valor").
    fraccion: campos(['numeros', 'fraccion', { cando: propias }], ['numeros', 'fraccion', {
      cando: sorteadas,
      sorteo: (p, aleatorio) => sortearfraccions(p.forma, lista(p.numeros), p.valor === '1', aleatorio),
    }]),
    esquema: campos(['texto', 'esquema']),
    letras: campos(['texto', 'texto'], ['imaxes', 'lista'], ['sons', 'lista'], ['palabras', 'ocos'],
      ['letras', 'texto']),
    // Its text is what the pupil writes from the sound: shown only when the
    // page asks ("forma").
    dictado: campos(['son', 'media'], ['texto', 'texto', { cando: (p) => p.forma === '1' }]),
    // The first column in order, the second in another; the third is the key.
    relacionar: campos(['palabras', 'filas', { partes: [0] }], ['etiquetas', 'lista', BARALLADOS]),
    formulas: campos(['etiquetas', 'formula']),
    memoria: campos(['imaxes', 'lista']),
  }));

  // A page of a kind this player does not know still shows its texts.
  const sentipo = campos(['texto', 'texto']);

  return {
    el,
    media,
    botonliga,
    rexistrar: (nome, renderer) => taboa.set(nome, renderer),
    renderer: (nome) => taboa.get(nome) || sentipo,
  };
})();
