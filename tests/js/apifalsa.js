// A SCORM 1.2 API object of a learning platform that keeps what it is told
// and answers from a starting data model.
'use strict';

function novaapi(datos = {}) {
  const valores = {
    'cmi.core.lesson_status': 'not attempted',
    'cmi.core.score.max': '',
    'cmi.core.student_name': 'Pupil, Ana',
    'cmi.comments': '',
    ...datos,
  };
  const chamadas = [];
  const rexeitados = [];  // keys set to a value that is not a text
  return {
    valores,
    chamadas,
    rexeitados,
    escrito: (clave) => chamadas.filter((c) => c[0] === 'LMSSetValue' && c[1] === clave).map((c) => c[2]),
    LMSInitialize(arg) {
      chamadas.push(['LMSInitialize', arg]);
      return 'true';
    },
    LMSGetValue(clave) {
      chamadas.push(['LMSGetValue', clave]);
      return valores[clave] === undefined ? '' : valores[clave];
    },
    LMSSetValue(clave, valor) {
      chamadas.push(['LMSSetValue', clave, valor]);
      if (typeof valor !== 'string') {
        rexeitados.push(clave);
        throw new Error(`${clave} set to a ${typeof valor}`);
      }
      valores[clave] = valor;
      return 'true';
    },
    LMSFinish(arg) {
      chamadas.push(['LMSFinish', arg]);
      return 'true';
    },
    LMSCommit: () => 'true',
    LMSGetLastError: () => '0',
  };
}

module.exports = { novaapi };
