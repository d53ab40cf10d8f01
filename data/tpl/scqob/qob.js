// The player: reads the settings and page data that the published page
// hands to QOB, builds the book's frame (titles, menu, navigation, footer)
// and shows one page at a time, reporting visits and results to the SCORM
// script when the page carries one.
'use strict';

var QOB = window.QOB || {};
window.QOB = QOB;

(() => {
  const { partes, texto, tipomedia, enderezo, nomeficheiro, seguro, recurso, numero, Libro } = QOB.datos;
  const { el, media, botonliga } = QOB.tipos;

  const paxinas = [];  // {panel, props, html, textos}, in the order of the page data
  let conf = {};
  let libro = null;
  let textos = QOB.textos.para('ESP');

  const porid = (id) => document.getElementById(id);

  // Whatever the learning platform does, the book goes on.
  const scorm = (variable, valor) => {
    try {
      if (typeof window.qob_sc === 'function') window.qob_sc(variable, valor);
    } catch (e) {
      // the platform keeps no record of this step
    }
  };

  // A learning platform opens the page in a frame or in a window of its
  // own; the page opened from the published folder, where the SCORM script
  // is not, does not ask for it.
  const cargarscorm = (seguir) => {
    const modelo = porid('qob-scorm');
    const script = modelo && modelo.content.querySelector('script[src]');
    let enplataforma = true;
    try {
      enplataforma = window.parent !== window || Boolean(window.opener);
    } catch (e) {
      // a parent of another origin: a platform's frame
    }
    if (!script || !enplataforma) {
      seguir();
      return;
    }
    const cargado = el('script', { src: script.getAttribute('src') });
    cargado.addEventListener('load', seguir);
    cargado.addEventListener('error', seguir);
    document.head.appendChild(cargado);
  };

  QOB.configurar = (datos) => {
    conf = datos || {};
  };

  // The page's HTML comes as data, so that it is read apart from the rest
  // of the book: whatever it leaves open ends with it. The export gives its
  // markup and the teacher's texts apart ({html, textos}); a page without
  // texts of its own may come as the markup alone.
  QOB.engadirpaxina = (panel, datos, html) => {
    const { html: marcado, textos } = typeof html === 'string' ? { html } : html || {};
    paxinas.push({
      panel,
      props: (datos && datos.properties) || {},
      html: typeof marcado === 'string' ? marcado : '',
      textos: Array.isArray(textos) ? textos : [],
    });
  };

  // What the SCORM script asks of the player.
  QOB.qob_dat = (nome, valor) => {
    if (nome === 'get' && valor === 'total_activ') return libro ? libro.totalactividades() : 0;
    if (nome === 'get' && valor === 'total_ben') return libro ? libro.totalben() : 0;
    if (nome === 'nome_usuario' && porid('qob-usuario')) porid('qob-usuario').textContent = valor || '';
    return undefined;
  };

  // A link of the book: a page number jumps to that page, anything else is
  // an address opened in its own window, unless it would run script.
  QOB.salto = (destino) => {
    const alvo = texto(destino).trim();
    if (!alvo) return;
    if (/^\d+$/.test(alvo)) {
      if (libro) ir(libro.posicionde(parseInt(alvo, 10)));
      return;
    }
    if (seguro(alvo)) window.open(alvo, '_blank', 'noopener');
  };

  // Activities report here whether the pupil got the page right. The SCORM
  // script numbers its interactions like the page panels, without the gaps
  // that pages without a type leave in the ids.
  QOB.resultado = (id, ben) => {
    const pax = paxinas.find((p) => p.props.id === String(id));
    if (!libro || !pax || !libro.resultado(id, ben)) return;
    scorm(ben ? 'avben' : 'avmal', pax.panel + 1);
    const mensaxe = ben ? pax.props.mensaben || conf.ben || textos.correcto
      : pax.props.mensamal || conf.mal || textos.incorrecto;
    amosarmensaxe(mensaxe, ben);
    const son = ben ? conf.sonben : conf.sonmal;
    if (son) tocar(new Audio(enderezo(son)));
    actualizarbarra();
  };

  const tocar = (audio) => {
    const promesa = audio.play();
    // Browsers refuse sound before the pupil has touched the page.
    if (promesa && promesa.catch) promesa.catch(() => {});
  };

  const amosarmensaxe = (mensaxe, ben) => {
    const caixa = porid('qob-mensaxe');
    if (!caixa) return;
    caixa.textContent = texto(mensaxe);
    caixa.className = ben ? 'qob-ben' : 'qob-mal';
    caixa.hidden = false;
  };

  const cor = (valor) => (/^[0-9a-f]{6}$/i.test(valor || '') ? '#' + valor : '');

  const ponertexto = (id, valor) => {
    const caixa = porid(id);
    if (!caixa) return;
    caixa.textContent = texto(valor);
    caixa.hidden = !valor;
  };

  const aspecto = () => {
    const raiz = document.documentElement.style;
    [['corfondo', '--qob-fondo'], ['corbanda', '--qob-banda'], ['cornavega', '--qob-navega'],
      ['cormensaxes', '--qob-mensaxes'], ['cortexto', '--qob-texto']].forEach(([clave, variable]) => {
      if (cor(conf[clave])) raiz.setProperty(variable, cor(conf[clave]));
    });
    const imaxe = (id, nome) => {
      const caixa = porid(id);
      if (caixa && nome) caixa.style.backgroundImage = `url("${enderezo(nome)}")`;
    };
    imaxe('qob-barra', recurso(conf, conf.imbarra));
    imaxe('qob-cabeceira', recurso(conf, conf.aspectosup));
    imaxe('qob-pe', recurso(conf, conf.aspectoinf));
    const fondo = conf.imaxefondo;
    if (fondo && fondo.nome) {
      const capa = porid('qob-fondo');
      capa.style.backgroundImage = `url("${enderezo(fondo.nome)}")`;
      capa.style.backgroundPosition = `${numero(fondo.posx, 0)}px ${numero(fondo.posy, 0)}px`;
      capa.style.opacity = String(Math.min(100, Math.max(0, numero(fondo.trans, 100))) / 100);
      capa.hidden = false;
    }
    if (conf.modomenu === '1') document.body.classList.add('qob-menu-arriba');
    if (conf.modomenu === '2') document.body.classList.add('qob-menu-dereita');
  };

  // The page's title texts come from the settings, where they are escaped;
  // the template does not take the same texts raw.
  const cabeceira = () => {
    ponertexto('qob-titulo', conf.titulo);
    ponertexto('qob-subtitulo', conf.subtitulo);
    ponertexto('qob-autor', conf.autor);
    // The template's title stays for a book without one.
    if (texto(conf.titulo).trim()) document.title = texto(conf.titulo);
    const claves = document.querySelector('meta[name="keywords"]');
    if (claves) claves.content = texto(conf.tag);
    if (conf.logo) {
      const ligalogo = seguro(conf.lnklogo);
      // A linked logo is named by where it leads.
      const alt = ligalogo ? texto(conf.lnklogo) : '';
      const imaxe = el('img', { src: enderezo(conf.logo), alt, class: 'qob-logo' });
      const logo = ligalogo ? el('a', { href: ligalogo, target: '_blank', rel: 'noopener' }, [imaxe]) : imaxe;
      porid('qob-logo').appendChild(logo);
    }
  };

  // The book menu is built from the settings' list, "caption||target" per
  // entry, so that its texts stay text.
  const menu = () => {
    const nav = porid('qob-menu');
    nav.setAttribute('aria-label', textos.menu);
    const entradas = Array.isArray(conf.menu) ? conf.menu : [];
    if (entradas.length) {
      const items = entradas.map((entrada) => {
        const [caption, destino] = partes(entrada);
        return el('li', {}, [botonliga(caption, destino, QOB.salto, 'qob-boton-menu')]);
      });
      nav.appendChild(el('ul', conf.modomenu === '1' ? { class: 'qob-menu-horizontal' } : {}, items));
    }
    nav.hidden = !entradas.length;
  };

  const pe = () => {
    ponertexto('qob-licencia', conf.licencia);
    ponertexto('qob-iden', conf.iden);
    const adxuntos = (conf.adxuntos || '').split(',').filter((n) => n);
    const caixa = porid('qob-adxuntos');
    adxuntos.forEach((nome) => caixa.appendChild(el('a', {
      href: enderezo(recurso(conf, nome)), target: '_blank', rel: 'noopener', texto: nomeficheiro(nome),
    })));
    if (adxuntos.length) caixa.prepend(el('span', { texto: textos.adxuntos + ': ' }));
    caixa.hidden = !adxuntos.length;
  };

  const barra = () => {
    porid('qob-anterior').textContent = textos.anterior;
    porid('qob-seguinte').textContent = textos.seguinte;
    porid('qob-anterior').addEventListener('click', () => ir(libro.pos - 1));
    porid('qob-seguinte').addEventListener('click', () => ir(libro.pos + 1));
    porid('qob-barra').setAttribute('aria-label', textos.paxinas);
    const lista = porid('qob-lista');
    lista.setAttribute('aria-label', textos.paxinas);
    for (let pos = 0; pos < libro.total; pos++) {
      const props = libro.paxina(pos).props;
      const nome = `${pos + 1}. ${texto(props.txcabe) || textos.paxina + ' ' + (pos + 1)}`;
      lista.appendChild(el('option', { value: String(pos), texto: nome }));
    }
    lista.addEventListener('change', () => {
      if (!ir(parseInt(lista.value, 10))) lista.value = String(libro.pos);
    });
    const axuda = seguro(enderezo(conf.axuda));
    if (axuda) {
      porid('qob-botonson').before(el('a', {
        id: 'qob-axuda', href: axuda, target: '_blank', rel: 'noopener', texto: textos.axuda,
      }));
    }
    const final = porid('qob-final');
    final.textContent = textos.fin;
    final.addEventListener('click', () => QOB.salto(conf.final));
    sonfondo();
  };

  // The book's background sound: "file||volume||repeat".
  const sonfondo = () => {
    if (!conf.sonido) return;
    const [nome, volume, repite] = partes(conf.sonido);
    const audio = new Audio(enderezo(nome));
    const v = parseFloat(volume);
    if (!Number.isNaN(v)) audio.volume = Math.min(1, Math.max(0, v > 1 ? v / 100 : v));
    audio.loop = repite === '1';
    const boton = porid('qob-botonson');
    boton.textContent = textos.son;
    boton.hidden = false;
    boton.addEventListener('click', () => (audio.paused ? tocar(audio) : audio.pause()));
    tocar(audio);
  };

  const actualizarbarra = () => {
    porid('qob-anterior').disabled = !libro.podeir(libro.pos - 1);
    porid('qob-seguinte').disabled = !libro.podeir(libro.pos + 1);
    porid('qob-lista').value = String(libro.pos);
    porid('qob-posicion').textContent = `${libro.pos + 1} / ${libro.total}`;
    porid('qob-final').hidden = !conf.final || libro.pos !== libro.total - 1;
  };

  // The common parts every page may have, around what its type shows.
  const construir = (pax, seccion) => {
    const props = pax.props;
    const renderer = QOB.tipos.renderer(props.type);
    // The stage scrolls when the author's layout is wider or taller than the
    // window: it takes the keyboard's focus so it can be scrolled without a mouse.
    const escena = el('div', { class: 'qob-escena', tabindex: '0' });
    if (cor(props.cfondo)) escena.style.backgroundColor = cor(props.cfondo);
    if (cor(props.ctexto)) escena.style.color = cor(props.ctexto);
    // Not where the type's own HTML holds the page picture, nor where the
    // picture is the answer.
    const conimaxe = typeof renderer.imaxe === 'function' ? renderer.imaxe(props) : renderer.imaxe !== false;
    if (props.imaxe && conimaxe) {
      const imaxe = el('div', { class: 'qob-imaxe-paxina' }, [media(props.imaxe, props.altim)]);
      if (renderer.imaxesituada && (props.posx || props.posy)) {
        imaxe.classList.add('qob-situada');
        imaxe.style.left = numero(props.posx, 0) + 'px';
        imaxe.style.top = numero(props.posy, 0) + 'px';
      }
      escena.appendChild(imaxe);
    }
    if (pax.html) {
      const html = el('div', { class: 'qob-html' });
      html.appendChild(QOB.html.limpar(pax.html, pax.textos));
      ligasdohtml(html);
      html.querySelectorAll('.cltexto-tx').forEach((caixa) => caixa.setAttribute('tabindex', '0'));
      escena.appendChild(html);
    }
    const ctx = {
      conf,
      textos,
      salto: QOB.salto,
      resultado: (ben) => QOB.resultado(props.id, ben),
    };
    const contido = renderer.mostrar(props, ctx);
    if (contido) escena.appendChild(contido);
    activarmenupaxina(escena);

    const partesda = [];
    if (props.txcabe) partesda.push(el('h2', { class: 'qob-txcabe', texto: texto(props.txcabe) }));
    partesda.push(escena);
    if (props.ison) {
      const son = media(props.ison);
      son.classList.add('qob-son-paxina');
      partesda.push(son);
    }
    if (props.txpe) partesda.push(el('p', { class: 'qob-txpe', texto: texto(props.txpe) }));
    if (props.pxliga) {
      const [caption, destino] = partes(props.pxliga);
      partesda.push(botonliga(caption, destino, QOB.salto, 'qob-mais'));
    }
    partesda.forEach((p) => seccion.appendChild(p));
    seccion.dataset.construida = '1';
  };

  // Links of the book's HTML follow the book's links: a page number jumps,
  // an address opens in its own window.
  const ligasdohtml = (html) => {
    html.querySelectorAll('a[href]').forEach((liga) => liga.addEventListener('click', (evento) => {
      evento.preventDefault();
      QOB.salto(liga.getAttribute('href'));
    }));
  };

  // The menu page's tabs: one entry open at a time, the first at the start.
  // The export writes each tab as a link that leads nowhere: it becomes a
  // button, and the entry's picture is named by the entry's caption.
  const activarmenupaxina = (escena) => {
    escena.querySelectorAll('.clmenu-tab').forEach((tab) => {
      const items = [...tab.children].filter((n) => n.tagName === 'LI');
      const botons = items.map((item) => {
        const liga = item.querySelector('.clmenu-bottab');
        if (!liga) return null;
        const boton = el('button', { type: 'button', class: 'clmenu-bottab' });
        boton.append(...liga.childNodes);
        liga.replaceWith(boton);
        item.querySelectorAll('img').forEach((imaxe) => {
          if (!imaxe.alt) imaxe.alt = boton.textContent.trim();
        });
        boton.addEventListener('click', () => abrir(item));
        return boton;
      });
      const abrir = (aberto) => items.forEach((item, n) => {
        item.classList.toggle('qob-aberto', item === aberto);
        if (botons[n]) botons[n].setAttribute('aria-expanded', String(item === aberto));
      });
      if (items.length) abrir(items[0]);
    });
  };

  const seccionde = (pax) => porid('qob-paxina-' + pax.panel);

  const amosar = () => {
    document.querySelectorAll('.qob-paxina').forEach((s) => {
      if (!s.hidden) s.querySelectorAll('audio, video').forEach((m) => m.pause());
      s.hidden = true;
    });
    const pax = libro.paxina();
    const seccion = seccionde(pax);
    if (seccion.dataset.construida !== '1') construir(pax, seccion);
    seccion.hidden = false;
    porid('qob-mensaxe').hidden = true;
    actualizarbarra();
    const son = seccion.querySelector('.qob-son-paxina');
    if (son && pax.props.autoson === '1' && tipomedia(pax.props.ison)) tocar(son);
    // The position in the pupil's order, so the last page seen completes the
    // lesson also in a book shown in random order.
    scorm('paxina', libro.pos + 1);
    window.scrollTo(0, 0);
  };

  const ir = (destino) => {
    if (!libro.ir(destino)) return false;
    amosar();
    return true;
  };

  const iniciar = () => {
    textos = QOB.textos.para(conf.idioma);
    document.documentElement.lang = QOB.textos.lingua(conf.idioma);
    libro = new Libro(conf, paxinas, {
      avaliable: (pax) => QOB.tipos.renderer(pax.props.type).avalia === true,
    });
    aspecto();
    cabeceira();
    menu();
    pe();
    if (!libro.total) {
      porid('qob-barra').hidden = true;
      return;
    }
    barra();
    scorm('totalp', libro.total);
    amosar();
  };

  window.addEventListener('load', () => cargarscorm(iniciar));
})();
