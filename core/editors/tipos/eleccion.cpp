// The editors of the pages that ask the pupil to choose, answer or
// complete texts.
#include "editors/descricions.h"

namespace tovaru::editores {

namespace {

Descricion multiple() {
  Descricion d(Tipo::multiple);
  d.memo("memult", 1);
  d.rotulo("labelrespostas", "txtmult");
  d.rotulo("labelcomentarios", "txtmulta");
  d.rotulo("correct", "chktest");
  d.textos("txtmult", 4, 2);
  d.textos("txtmulta", 4, 6);
  d.marcas("chktest", 4, 19);
  d.texto("altimxtest", col::imaxealt);
  d.imaxe("Image4", "txtresp", col::imaxe, "SpeedButton24");
  d.lendas({{"altimxtest", "Alt"}});
  return d;
}

Descricion pregunta() {
  Descricion d(Tipo::pregunta);
  d.rotulo("Label3", "txtpreg");
  d.rotulo("Label4", "txtresp");
  d.textos("txtpreg", 4, 1);
  d.textos("txtresp", 4, 5);
  // Ticked: the answers may come in any order, which the page keeps as an
  // empty column 26; "1" asks for them in order.
  Campo& senorde = d.marca("pregch", col::modo);
  senorde.marcadaSeIgual = false;
  senorde.siMarcada = "";
  senorde.siNon = "1";
  d.imaxe("Image12", "txtpregim", col::imaxe, "SpeedButton70");
  d.lendas({{"pregch", "Sen orde"}});
  return d;
}

Descricion rellena() {
  Descricion d(Tipo::rellena);
  // Each line reads as the pupil's sentence: the text before, the word to
  // supply, the text after; the page keeps the word first.
  d.rotulo("labelcompletan", "completan");
  d.rotulo("Label6", "completa");
  d.rotulo("labelcompletap", "completap");
  d.textos("completan", 6, 7);
  d.textos("completa", 6, 1);
  d.textos("completap", 6, 19);
  d.radio("", col::modo, {{"modorel1", "1"}, {"modorel2", "2"}, {"modorel3", "3"}});
  d.lendas({{"modorel1", "Escribir textos"},
            {"modorel2", " Escribir con axuda"},
            {"modorel3", " Arrastrar"}});
  return d;
}

Descricion segreda() {
  Descricion d(Tipo::segreda);
  d.imaxe("segimax", "segnomimax", col::imaxe, "SpeedButton23");
  d.texto("segpal", 2);
  d.rotulo("Label37", "segtext");
  d.memo("segtext", 1);
  d.marca("chsegreda1", col::modo);
  d.marca("chsegreda2", 8);
  d.texto("altimsegreda", col::imaxealt);
  d.rotulo("labelsegreda", "tecladosegreda");
  d.texto("tecladosegreda", 6).lonxitudeMaxima = 40;
  d.lendas({{"chsegreda1", "Non mostrar imaxe"}, {"chsegreda2", "Exacto"}, {"altimsegreda", "Alt"}});
  return d;
}

Descricion escoller() {
  Descricion d(Tipo::escoller);
  d.marcas("chescolle", 6, 1);
  d.textos("txtescolle", 6, 7);
  // With column 26 "2" the items are texts only: the pictures are not
  // loaded and the slots are emptied (the window's part), never the columns.
  static const char* const kImaxes[] = {"Image2", "Image19", "Image20",
                                        "Image21", "Image23", "Image24"};
  static const char* const kBorrar[] = {"SpeedButton106", "SpeedButton126", "SpeedButton144",
                                        "SpeedButton147", "SpeedButton150", "SpeedButton153"};
  for (int n = 1; n <= 6; ++n) {
    Campo& slot = d.imaxe(kImaxes[n - 1], "imescolle" + std::to_string(n), 18 + n, kBorrar[n - 1]);
    slot.condicion = [](const paxina& p) { return p[col::modo] != "2"; };
  }
  Campo& fondo = d.cor("bcescolle", col::cfondo, "83FE8C");
  fondo.corInicial = CorInicial::actual;
  d.lendas({{"bcescolle", "Cor de fondo"}});
  return d;
}

Descricion ordea_tx() {
  Descricion d(Tipo::ordea_tx);
  d.texto("txpalabra", 1);
  d.radio("GroupBox100", col::modo, {{"chordea0", "1"}, {"chordea1", "2"}});
  // Ticked: the pupil writes; the page keeps "0" for it in column 8.
  Campo& escribir = d.marca("chordea2", col::forma);
  escribir.clave = "0";
  escribir.siMarcada = "0";
  escribir.siNon = "1";
  d.rotulo("labelordea");
  d.imaxe("Image61", "LabeledEdit8", col::imaxe, "SpeedButton198");
  d.lendas({{"chordea2", "Escribir"}, {"labelordea", "Arrastrar"}});
  return d;
}

Descricion piramide() {
  Descricion d(Tipo::piramide);
  d.rotulo("Label59", "textopir");
  d.memo("textopir", 1);
  for (int n = 1; n <= 6; ++n) d.texto("txpira" + std::to_string(n), n).lonxitudeMaxima = 20;
  return d;
}

Descricion relaciona() {
  Descricion d(Tipo::relaciona);
  d.rotulo("labelrelaciona1", "relacionatx");
  d.rotulo("labelrelaciona2", "relaciona2tx");
  d.textos("relacionatx", 6, 1);
  d.textos("relaciona2tx", 6, 7);
  d.textos("relaciona3tx", 6, 19);
  d.rotulo("relacionadocon", "relaciona3tx");
  return d;
}

}  // namespace

void engadirEleccion(Descricions& d) {
  for (auto describir : {multiple, pregunta, rellena, segreda, escoller, ordea_tx, piramide,
                         relaciona})
    d.push_back(describir());
}

}  // namespace tovaru::editores
