// The editors of sound and word activities.
#include "editors/descricions.h"

namespace tovaru::editores {

namespace {

// Text clue n (1..8) goes to column kPistas - 1 + n and picture slot n (0..7) to kPistas + n, so
// both kinds share columns 18..25; clue 1 and the first picture are each column 18.
constexpr int kPistas = 18;  // first of the eight clue columns of a word search

Descricion sopa() {
  Descricion d(Tipo::sopa);
  // The eight grid words sopa1..sopa8 take columns 1..8, at most 11 characters each.
  for (int n = 1; n <= 8; ++n) d.texto("sopa" + std::to_string(n), n).lonxitudeMaxima = 11;
  // The clue columns hold texts or picture paths: the text edits are emptied
  // first and read them only on a page of text clues.
  d.gancho(
      [](Contexto& x) {
        // On a picture page the edits' condition keeps them from loading, so this clearing is what
        // they start from.
        for (int n = 1; n <= 8; ++n) x.estado["sopae" + std::to_string(n)].clear();
      },
      {});
  for (int n = 1; n <= 8; ++n) {
    Campo& pista = d.texto("sopae" + std::to_string(n), kPistas - 1 + n);
    pista.lonxitudeMaxima = 40;
    // Shown for any mode but "2", the complement of the picture slots' condition below.
    pista.condicion = [](const paxina& p) { return p[col::modo] != "2"; };
    // The save hook below writes these columns, and only on a text page, so a picture page's paths
    // are not overwritten by the edits.
    pista.gardase = false;
  }
  // Sets the mode column: ticked writes "2" (picture clues), unticked "1" (text clues).
  Campo& imaxes = d.marca("CheckBox1", col::modo);
  imaxes.clave = "2";
  imaxes.siMarcada = "2";
  imaxes.siNon = "1";
  // Stored after column 26: only a page of text clues takes the edits.
  d.gancho({}, [](Contexto& x) {
    // Any mode other than "1", "2" included, leaves columns 18..25 to the picture slots.
    if (x.fila[col::modo] != "1") return;
    for (int n = 1; n <= 8; ++n)
      x.fila[static_cast<size_t>(kPistas - 1 + n)] = x.estado["sopae" + std::to_string(n)];
  });
  // Matched by index: slot n shows kImaxes[n], is cleared by kBorrar[n] and keeps column 18 + n.
  static const char* const kImaxes[] = {"Image31", "Image32", "Image33", "Image34",
                                        "Image27", "Image28", "Image29", "Image30"};
  static const char* const kBorrar[] = {"SpeedButton139", "SpeedButton140", "SpeedButton141",
                                        "SpeedButton142", "SpeedButton132", "SpeedButton134",
                                        "SpeedButton136", "SpeedButton138"};
  for (int n = 0; n < 8; ++n) {
    Campo& slot = d.imaxe(kImaxes[n], "etiquetaoculta", kPistas + n, kBorrar[n]);
    slot.condicion = [](const paxina& p) { return p[col::modo] == "2"; };
  }
  d.marca("enuncia", 9);
  d.marca("colorea", 10);
  d.marca("cadro", 11);
  d.rotulo("Label5", "sopa");
  d.rotulo("Label22", "sopae");
  d.rotulo("labelsopa", "fondosopa");
  d.texto("fondosopa", 28).lonxitudeMaxima = 40;
  return d;
}

Descricion frases() {
  Descricion d(Tipo::frases);
  static const char* const kFrases[] = {"Edit5", "Edit6", "Edit9"};
  static const char* const kVisibles[] = {"Edit1", "Edit3", "Edit8"};
  static const char* const kRotulosVisibles[] = {"Label17", "Label23", "Label24"};
  static const char* const kBorrar[] = {"SpeedButton25", "SpeedButton26", "SpeedButton27"};
  // Phrase n takes column n, its visible text 3 + n and its sound 6 + n; for n = 2 that is Edit6
  // in 2, Edit3 in 5 and the sound of plson3 in 8.
  for (int n = 1; n <= 3; ++n) {
    d.texto(kFrases[n - 1], n);
    d.rotulo("grfrase" + std::to_string(n), kFrases[n - 1]);
    d.texto(kVisibles[n - 1], 3 + n);
    d.rotulo(kRotulosVisibles[n - 1], kVisibles[n - 1]);
    d.son("plson" + std::to_string(n + 1), "txtfrson" + std::to_string(n), 6 + n, kBorrar[n - 1]);
  }
  return d;
}

Descricion idensons() {
  Descricion d(Tipo::idensons);
  static const char* const kImaxes[] = {"Image22", "Image10", "Image11", "Image14", "Image13"};
  static const char* const kBorrarImaxe[] = {"SpeedButton66", "SpeedButton50", "SpeedButton68",
                                             "SpeedButton77", "SpeedButton74"};
  static const char* const kTocar[] = {"SpeedButton65", "SpeedButton49", "SpeedButton67",
                                       "SpeedButton76", "SpeedButton73"};
  static const char* const kBorrarSon[] = {"SpeedButton64", "SpeedButton48", "SpeedButton51",
                                           "SpeedButton75", "SpeedButton72"};
  // Item n keeps its picture in column n, its sound in 17 + n and its text in 5 + n; n = 5 gives
  // 5, 22 and 10.
  for (int n = 1; n <= 5; ++n) {
    const std::string numero = std::to_string(n);
    d.imaxe(kImaxes[n - 1], "txtidsonimx" + numero, n, kBorrarImaxe[n - 1]);
    d.son(kTocar[n - 1], "txtidson" + numero, 17 + n, kBorrarSon[n - 1]);
    d.texto("txtidrson" + numero, 5 + n);
  }
  d.radio("boxsonid", col::modo, {{"op1sonid", "2"}, {"op2sonid", "4"}, {"op3sonid", "5"}});
  // Writing is also what every code but "4" and "5" loads as.
  d.gancho(
      [](Contexto& x) {
        const std::string& modo = x.fila[col::modo];
        if (modo == "4" || modo == "5") return;
        x.estado["op1sonid"] = "1";
        x.estado["op2sonid"] = x.estado["op3sonid"] = "0";
      },
      {});
  return d;
}

Descricion tabortograf() {
  Descricion d(Tipo::tabortograf);
  d.rotulo("Label70", "texto_ortograf");
  // This memo and the word edit below both use column 1.
  d.memo("texto_ortograf", 1);
  d.texto("palabra_ortograf", 1);
  d.texto("otras_ortograf", 19).lonxitudeMaxima = 6;
  d.imaxe("imxortograf", "tximxortograf", col::imaxe, "SpeedButton201");
  return d;
}

Descricion tabidentif2() {
  Descricion d(Tipo::tabidentif2);
  for (int n = 1; n <= 3; ++n) {
    const std::string numero = std::to_string(n);
    // Set n: picture in column n, text in 5 + n, sound in 17 + n; for n = 3 that is 3, 8 and 20.
    d.imaxe("imx" + numero + "_arrastra2", "tximx" + numero + "_arrastra2", n, "noimx" + numero);
    d.memoColumna("texto" + numero + "_arrastra2", 5 + n);
    d.son("iden2sonar" + numero, "txarr2son" + numero, 17 + n, "iden2sonbt" + numero);
  }
  return d;
}

Descricion tabdictado() {
  Descricion d(Tipo::tabdictado);
  d.memo("texto_dictado", 1);
  d.son("playson_dictado", "son_dictado", 9, "noson_dictado");
  d.imaxe("imxdicta", "tximxdicta", col::imaxe, "btimxdicta");
  d.marca("chktexto_dictado", 8);
  d.marca("chkerros_dictado", col::modo);
  return d;
}

Descricion frases2() {
  Descricion d(Tipo::frases2);
  for (int n = 1; n <= 5; ++n) {
    const std::string numero = std::to_string(n);
    d.texto("frases2tx" + numero, n);
    // Row n: text in column n, sound in 6 + n, picture in 18 + n; n = 1 gives 1, 7 and 19.
    d.son("frases2sonbt" + numero, "frases2sontx" + numero, 6 + n, "frases2nosonbt" + numero);
    d.imaxe("frases2imx" + numero, "frases2imxtx" + numero, 18 + n, "frases2noimxbt" + numero);
  }
  d.marca("chfrases2", col::modo);
  return d;
}

Descricion letras() {
  Descricion d(Tipo::letras);
  for (int n = 1; n <= 3; ++n) {
    const std::string numero = std::to_string(n);
    d.texto("letrastx" + numero, n);
    // Letter n: text in column n, picture in 3 + n, sound in 9 + n, so columns 1..3, 4..6 and
    // 10..12.
    d.imaxe("letrasuimx" + numero, "letrasimxtx" + numero, 3 + n, "letrasimxbt" + numero);
    d.son("letrasusonar" + numero, "letrasusontx" + numero, 9 + n, "letrasusonbt" + numero);
  }
  return d;
}

}  // namespace

void engadirPalabras(Descricions& d) {
  // Each builder runs once, and its description is appended in this order.
  for (auto describir : {sopa, frases, idensons, tabortograf, tabidentif2, tabdictado, frases2,
                         letras})
    d.push_back(describir());
}

}  // namespace tovaru::editores
