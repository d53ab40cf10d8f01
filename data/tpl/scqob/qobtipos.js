// How each kind of page shows its content, one entry per page type name of
// the page data. Most entries list the members to show and how; the pages
// whose HTML the export writes itself need none. An activity that learns to
// play registers its own entry with QOB.tipos.rexistrar(name, {mostrar,
// avalia: true}) and reports with ctx.resultado(right).
'use strict';

var QOB = window.QOB || {};
window.QOB = QOB;

QOB.tipos = (() => {
  const { partes, texto, linhas, tipomedia, enderezo, nomeficheiro, seguro, numero } = QOB.datos;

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

  // A button that follows a link of the book (a page number or an address).
  const botonliga = (caption, destino, salto, clase = 'qob-boton-liga') => {
    const boton = el('button', { type: 'button', class: clase, texto: texto(caption) });
    boton.addEventListener('click', () => salto(destino || ''));
    return boton;
  };

  // A list of rows with no row arrives as "]".
  const lista = (valor) => (Array.isArray(valor) ? valor : valor && valor !== ']' ? [valor] : []);

  // How one member is shown.
  const XEITOS = {
    texto: (v) => textoplano('p', v, { class: 'qob-enunciado' }),
    media: (v) => el('div', { class: 'qob-medias' }, [media(v)]),
    lista: (v) => el('ul', { class: 'qob-lista' }, lista(v).map((x) => el('li', {}, [media(x)]))),
    // A row names the same picture twice when it has no enlarged version.
    filas: (v) => el('ul', { class: 'qob-filas' }, lista(v).map((fila) =>
      el('li', { class: 'qob-fila' }, [...new Set(partes(fila).filter((c) => c !== ''))].map((c) => media(c)))
    )),
    // An outline: one line per "|" of the text.
    esquema: (v) => el('ul', { class: 'qob-esquema' },
      texto(v).split('|').filter((l) => l.trim() !== '').map((l) => el('li', { texto: l }))),
  };

  const campos = (...lista) => ({
    avalia: false,
    mostrar(props) {
      const caixa = el('div', { class: 'qob-contido' });
      lista.forEach(([clave, xeito]) => {
        if (props[clave] !== undefined && props[clave] !== '') {
          caixa.appendChild(XEITOS[xeito](props[clave]));
        }
      });
      return caixa;
    },
  });

  // Link buttons: captions in "liga", targets in "ir", in the same order.
  const ligas = {
    avalia: false,
    mostrar(props, ctx) {
      const caixa = el('div', { class: 'qob-contido' });
      if (props.texto) caixa.appendChild(XEITOS.texto(props.texto));
      const ir = lista(props.ir);
      const botons = lista(props.liga).map((caption, i) => botonliga(caption, ir[i], ctx.salto));
      caixa.appendChild(el('div', { class: 'qob-ligas' }, botons));
      return caixa;
    },
  };

  // An external activity: embedding code is the author's HTML and plays as
  // written, but in a sandboxed frame of no origin, where it cannot reach
  // the player's page; an address opens in its own window so nothing is
  // fetched until the pupil asks.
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
      const destino = seguro(valor);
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
    imaxepropia,
    mostrar(props, ctx) {
      if (!props.boton) return null;
      const [caption, destino] = partes(props.boton);
      return el('div', { class: 'qob-contido' }, [botonliga(caption, destino, ctx.salto)]);
    },
  });

  const taboa = new Map(Object.entries({
    test: campos(['texto', 'texto'], ['respuestas', 'lista']),
    imaxetexto: fragmento(true),
    puzzle: campos(['imfondo', 'media']),
    sopa: campos(['enunciado', 'texto'], ['enunciados', 'lista'], ['palabras', 'lista']),
    raiosx: campos(['texto', 'texto'], ['imfondo', 'media']),
    clasificar: campos(['txcaixas', 'lista'], ['textos', 'lista'], ['imfondo', 'lista']),
    clasificarimx: campos(['txcaixas', 'lista'], ['imaxes', 'lista'], ['imfondo', 'lista']),
    frases: campos(['imaxes', 'lista'], ['textos', 'lista'], ['sons', 'lista']),
    liga: ligas,
    preguntas: campos(['preguntas', 'lista']),
    identificarimx: campos(['etiquetas', 'filas']),
    galeriaimx: campos(['etiquetas', 'filas']),
    unir: campos(['textos', 'lista'], ['unir', 'lista']),
    unirimx: campos(['etiquetas', 'filas']),
    menu: fragmento(false),
    externa,
    parellas: campos(['imaxes', 'filas'], ['sons', 'lista'], ['etiquetas', 'filas']),
    completar: campos(['textos', 'filas']),
    secreta: campos(['texto', 'texto']),
    etiquetas: campos(['etiquetas', 'filas']),
    galeriasons: campos(['etiquetas', 'filas']),
    moverimx: campos(['etiquetas', 'filas']),
    seleccionar: campos(['etiquetas', 'filas']),
    reloxo: campos(['texto', 'texto']),
    operacion: campos(['numeros', 'lista']),
    paneldeb: campos(['etiquetas', 'lista']),
    texto: campos(['texto', 'texto']),
    // Its "posx" and "posy" place the page picture; other types use the
    // same names for their own things.
    etiquetastxt: { ...campos(['etiquetas', 'filas']), imaxesituada: true },
    medidas: campos(['texto', 'texto'], ['etiquetas', 'filas']),
    serie: campos(['etiquetas', 'lista']),
    ordenar: campos(['texto', 'texto']),
    ordenarimx: campos(['imaxes', 'lista']),
    cuadros: campos(['cadros', 'lista']),
    piramide: campos(['texto', 'texto'], ['palabras', 'lista']),
    plantilla: fragmento(true),
    fraccion: campos(['numeros', 'lista']),
    esquema: campos(['texto', 'esquema']),
    letras: campos(['texto', 'texto'], ['imaxes', 'lista'], ['sons', 'lista'], ['palabras', 'lista']),
    dictado: campos(['son', 'media']),
    relacionar: campos(['palabras', 'filas'], ['etiquetas', 'lista']),
    formulas: campos(['etiquetas', 'filas']),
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
