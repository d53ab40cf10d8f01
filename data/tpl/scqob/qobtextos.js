// Captions of the player in the book's player language ("idioma" of the
// settings); Spanish when the code is unknown.
'use strict';

var QOB = window.QOB || {};
window.QOB = QOB;

QOB.textos = (() => {
  const CLAVES = ['anterior', 'seguinte', 'paxina', 'paxinas', 'axuda', 'son', 'fin', 'adxuntos', 'correcto', 'incorrecto', 'menu', 'externa', 'reloxo', 'cadros'];
  const TABLA = {
    ESP: ['Anterior', 'Siguiente', 'Página', 'Páginas', 'Ayuda', 'Sonido', 'Fin', 'Archivos adjuntos', 'Correcto', 'Incorrecto', 'Menú', 'Actividad externa', 'Reloj', 'Cuadros'],
    GAL: ['Anterior', 'Seguinte', 'Páxina', 'Páxinas', 'Axuda', 'Son', 'Fin', 'Arquivos adxuntos', 'Correcto', 'Incorrecto', 'Menú', 'Actividade externa', 'Reloxo', 'Cadros'],
    CAT: ['Anterior', 'Següent', 'Pàgina', 'Pàgines', 'Ajuda', 'So', 'Fi', 'Fitxers adjunts', 'Correcte', 'Incorrecte', 'Menú', 'Activitat externa', 'Rellotge', 'Quadres'],
    EUS: ['Aurrekoa', 'Hurrengoa', 'Orria', 'Orriak', 'Laguntza', 'Soinua', 'Amaiera', 'Erantsitako fitxategiak', 'Zuzena', 'Okerra', 'Menua', 'Kanpoko jarduera', 'Erlojua', 'Laukiak'],
    POR: ['Anterior', 'Seguinte', 'Página', 'Páginas', 'Ajuda', 'Som', 'Fim', 'Ficheiros anexos', 'Correto', 'Incorreto', 'Menu', 'Atividade externa', 'Relógio', 'Quadrados'],
    ENG: ['Previous', 'Next', 'Page', 'Pages', 'Help', 'Sound', 'End', 'Attached files', 'Right', 'Wrong', 'Menu', 'External activity', 'Clock', 'Squares'],
    AST: ['Anterior', 'Siguiente', 'Páxina', 'Páxines', 'Ayuda', 'Soníu', 'Fin', 'Ficheros axuntos', 'Correutu', 'Incorreutu', 'Menú', 'Actividá esterna', 'Reló', 'Cuadros'],
    VAL: ['Anterior', 'Següent', 'Pàgina', 'Pàgines', 'Ajuda', 'So', 'Fi', 'Fitxers adjunts', 'Correcte', 'Incorrecte', 'Menú', 'Activitat externa', 'Rellotge', 'Quadres'],
  };

  // The language tag of each code, for the page's "lang".
  const LINGUAS = { ESP: 'es', GAL: 'gl', CAT: 'ca', EUS: 'eu', POR: 'pt', ENG: 'en', AST: 'ast', VAL: 'ca-valencia' };

  const lingua = (idioma) => LINGUAS[idioma] || LINGUAS.ESP;

  const para = (idioma) => {
    const fila = TABLA[idioma] || TABLA.ESP;
    const textos = {};
    CLAVES.forEach((clave, i) => {
      textos[clave] = fila[i];
    });
    return textos;
  };

  return { para, lingua };
})();
