// The book's HTML (rich page texts, the menu page's entries, the pages the
// export writes as HTML) comes from whoever wrote the book file. A page's
// markup and each of its texts are read in an inert template of their own,
// where nothing loads or runs and whatever one leaves open ends with it, and
// only an allow-list of elements and attributes is copied into the page: the
// formatting the rich-text editor writes, lists, tables, links and pictures;
// no scripts, event handlers, frames or addresses of other schemes.
'use strict';

var QOB = window.QOB || {};
window.QOB = QOB;

QOB.html = (() => {
  const { enderezo, seguro } = QOB.datos;
  const HTML = 'http://www.w3.org/1999/xhtml';

  const COMUNS = ['class', 'style', 'title', 'align', 'dir', 'lang'];
  const ETIQUETAS = {
    a: ['href'],
    img: ['src', 'alt', 'width', 'height', 'border'],
    video: ['src', 'controls', 'width', 'height', 'poster'],
    audio: ['src', 'controls'],
    source: ['src', 'type'],
    font: ['color', 'face', 'size'],
    table: ['border', 'cellpadding', 'cellspacing', 'width'],
    td: ['colspan', 'rowspan', 'width', 'height', 'valign'],
    th: ['colspan', 'rowspan', 'width', 'height', 'valign'],
    ol: ['start', 'type'],
    li: ['value'],
  };
  ['abbr', 'b', 'big', 'blockquote', 'br', 'caption', 'center', 'code', 'del', 'div', 'em', 'h1', 'h2',
    'h3', 'h4', 'h5', 'h6', 'hr', 'i', 'ins', 'p', 'pre', 's', 'small', 'span', 'strike', 'strong', 'sub',
    'sup', 'tbody', 'tfoot', 'thead', 'tr', 'u', 'ul'].forEach((nome) => {
    ETIQUETAS[nome] = [];
  });
  const ENDEREZOS = new Set(['href', 'src', 'poster']);

  // Elements dropped with all they hold; any other element not listed above
  // leaves its content in its place.
  const FORA = new Set(['script', 'style', 'template', 'iframe', 'frame', 'frameset', 'object', 'embed',
    'applet', 'noscript', 'noembed', 'title', 'textarea', 'select', 'option', 'form', 'input', 'button',
    'link', 'meta', 'base', 'head', 'xmp', 'plaintext', 'noframes']);

  // Styles may place and colour, never fetch or run anything.
  const ESTILOPERIGOSO = /url\s*\(|expression\s*\(|@import|behaviou?r\s*:|-moz-binding|javascript:/i;

  // The media the export places (its cl...-im and cl...-vi boxes) name
  // resource files as they are; they become addresses here. Addresses the
  // author wrote stay as written.
  const daexport = (nodo) => [nodo, nodo.parentElement].some((n) =>
    n && [...n.classList].some((c) => /^cl[a-z]+-(im|vi)$/.test(c)));

  const atributo = (orixe, nome, valor) => {
    if (ENDEREZOS.has(nome)) {
      const enderezado = nome === 'src' && daexport(orixe) ? enderezo(valor) : valor;
      return seguro(enderezado) || null;
    }
    if (nome === 'style' && ESTILOPERIGOSO.test(valor)) return null;
    return valor;
  };

  // The rich-text editor writes a font's size in points, where browsers
  // read the 1-7 scale of old HTML and would show nearly every text at the
  // largest size. A relative size ("+1") was meant on that scale and stays.
  // The author's own style, placed after, still wins as it did over the
  // attribute.
  const enpuntos = (fonte) => {
    const tamano = (fonte.getAttribute('size') || '').trim();
    if (!/^\d+$/.test(tamano)) return;
    fonte.removeAttribute('size');
    fonte.setAttribute('style', `font-size:${Number(tamano)}pt;${fonte.getAttribute('style') || ''}`);
  };

  const copiar = (orixe, destino) => {
    orixe.childNodes.forEach((nodo) => {
      if (nodo.nodeType === Node.TEXT_NODE) {
        destino.appendChild(document.createTextNode(nodo.data));
        return;
      }
      if (nodo.nodeType !== Node.ELEMENT_NODE || nodo.namespaceURI !== HTML) return;
      const nome = nodo.localName;
      if (FORA.has(nome)) return;
      const permitidos = ETIQUETAS[nome];
      if (!permitidos) {
        copiar(nodo, destino);
        return;
      }
      const novo = document.createElement(nome);
      [...nodo.attributes].forEach(({ name, value }) => {
        if (!COMUNS.includes(name) && !permitidos.includes(name)) return;
        const limpo = atributo(nodo, name, value);
        if (limpo !== null) novo.setAttribute(name, limpo);
      });
      // A picture without a text alternative is named by its title, or
      // else marked as decoration.
      if (nome === 'img' && !novo.hasAttribute('alt')) novo.setAttribute('alt', novo.title);
      if (nome === 'font') enpuntos(novo);
      copiar(nodo, novo);
      destino.appendChild(novo);
    });
  };

  // HTML read on its own, in an inert template: whatever it leaves open ends
  // with it.
  const ler = (html) => {
    const modelo = document.createElement('template');
    modelo.innerHTML = html;
    return modelo.content;
  };

  // The book's HTML as nodes of this page, made safe. A page the export
  // writes comes as its markup, where each of the teacher's texts has only
  // its box (data-texto, its place among textos), and the texts apart: each
  // is read on its own before it goes to the start of its box, so that what
  // one leaves open swallows none of the tabs, captions and pictures after it.
  const limpar = (html, textos = []) => {
    const marcado = ler(html);
    marcado.querySelectorAll('[data-texto]').forEach((caixa) => {
      const texto = textos[Number(caixa.getAttribute('data-texto'))];
      if (typeof texto === 'string') caixa.prepend(ler(texto));
    });
    const saida = document.createDocumentFragment();
    copiar(marcado, saida);
    return saida;
  };

  return { limpar };
})();
