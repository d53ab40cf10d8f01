#include "shell/textos_xanela.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "languages/mensaxes.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"

namespace {

enum Onde { kCaption, kEtiqueta, kAxuda };

// Where a text goes: the tab named by its caption (nullptr: anywhere on the
// window outside the tabs), the control's name and which of its texts.
struct Destino {
  const char* pestana;
  const char* control;
  Onde onde;
};

// prefixo + caption n1 [+ medio + caption n2] + sufixo; -1 leaves a caption out.
struct Composicion {
  const char* prefixo;
  int n1;
  const char* medio;
  int n2;
  const char* sufixo;
};

struct Asignacion {
  Composicion texto;
  std::vector<Destino> destinos;
};

constexpr const char* kXanela = nullptr;

const std::vector<Asignacion>& asignacions() {
  static const std::vector<Asignacion> taboa = {
      {{"", 0, "", -1, ""}, {{kXanela, "SpeedButton137", kCaption}}},
      {{"", 1, "", -1, ""}, {{kXanela, "SpeedButton135", kCaption}}},
      {{"", 2, "", -1, "XML"},
       {{kXanela, "bgardar", kCaption}, {kXanela, "SpeedButton13", kAxuda}}},
      {{"", 3, "", -1, ""}, {{kXanela, "bgardarcomo", kCaption}}},
      {{"", 4, "", -1, ""}, {{kXanela, "bconf", kCaption}}},
      {{"", 5, "", -1, ""},
       {{kXanela, "bpaxinas", kCaption},
        {kXanela, "SpeedButton167", kAxuda},
        {"engadir", "labelinsertpaxinas", kCaption}}},
      {{"", 11, "", -1, ""}, {{"pregunta", "Label3", kCaption}}},
      {{"", 25, "", -1, ""}, {{"etiquetas", "GroupBox34", kCaption}}},
      {{"", 26, "", -1, ""}, {{"idensons", "op3sonid", kCaption}}},
      {{"", 28, "", -1, ""}, {{"segreda", "segpal", kEtiqueta}}},
      {{"", 29, "", -1, ""},
       {{"ligas2", "Label47", kCaption}, {"etiquetas", "modoetiq8", kCaption}}},
      {{"", 30, "", -1, ""},
       {{kXanela, "txgrson", kCaption},
        {"identif", "benson", kEtiqueta},
        {"identif", "malson", kEtiqueta},
        {"identif", "soncontinuo", kEtiqueta},
        {"frases", "txtfrson1", kEtiqueta},
        {"frases", "txtfrson2", kEtiqueta},
        {"frases", "txtfrson3", kEtiqueta},
        {"galeriasons", "txtson1", kEtiqueta},
        {"galeriasons", "txtson2", kEtiqueta},
        {"galeriasons", "txtson3", kEtiqueta},
        {"galeriasons", "txtson4", kEtiqueta},
        {"galeriasons", "txtson5", kEtiqueta},
        {"galeriasons", "txtson6", kEtiqueta},
        {"tabdictado", "son_dictado", kEtiqueta}}},
      {{"   ", 32, "", -1, ""}, {{kXanela, "precur", kCaption}}},
      {{"  ", 33, "", -1, ""}, {{kXanela, "ALIMAXES", kCaption}}},
      {{"  ", 34, "", -1, ""}, {{kXanela, "ALSONS", kCaption}}},
      {{"", 34, "", -1, ""}, {{"parellas2", "chparson", kCaption}}},
      {{"  ", 35, "", -1, ""}, {{kXanela, "ALANIMA", kCaption}}},
      {{"  ", 36, "", -1, ""}, {{kXanela, "ALTEXTOS", kCaption}}},
      {{"", 36, "", -1, ""}, {{"ligas2", "Label46", kCaption}}},
      {{"", 37, "", -1, ""},
       {{"identif", "txtdirrec", kEtiqueta}, {"exporta", "Label28", kCaption}}},
      {{"", 38, "", -1, ""},
       {{"identif", "txtlibro", kEtiqueta},
        {"exporta", "Label30", kCaption},
        {"engadir", "labelinsertlibro", kCaption}}},
      {{"", 39, "", -1, ""}, {{"identif", "txtlogo", kEtiqueta}}},
      {{"    ", 40, "", -1, ""}, {{"imaxetext", "ctfondo", kCaption}}},
      {{"", 40, "", -1, ""},
       {{"menu", "cboton", kCaption},
        {"puzle", "impfondo", kEtiqueta},
        {"puzle", "Panel26", kCaption},
        {"raios", "raitxtf", kEtiqueta},
        {"caras", "caracol", kCaption},
        {"imgarrastra", "bcarrastra", kCaption},
        {"textos", "Panel48", kCaption},
        {"plantilla", "corfondoplan", kCaption}}},
      {{"", 41, "", -1, ""}, {{"identif", "pel", kCaption}}},
      {{"", 42, "", -1, ""}, {{"identif", "axuda", kEtiqueta}}},
      {{"", 43, "", -1, ""},
       {{"identif", "GroupBox1", kCaption}, {"cadros", "chcadroaleacor", kCaption}}},
      {{"", 44, "", -1, ""},
       {{"identif", "Label21", kCaption},
        {"imgclasifica", "imcorfondo", kCaption},
        {"escoller", "bcescolle", kCaption},
        {"parellas2", "fondopar2", kCaption}}},
      {{"", 45, "", -1, ""}, {{"identif", "Label38", kCaption}}},
      {{"", 46, "", -1, ""},
       {{"identif", "Label39", kCaption}, {"identif", "nomimbarra", kEtiqueta}}},
      {{"", 47, "", -1, ""},
       {{"identif", "Label40", kCaption},
        {"identif", "Label50", kCaption},
        {"etiquetas", "modoetiq6", kCaption},
        {"textos", "Label48", kCaption},
        {"textos", "Panel56", kCaption},
        {"contar", "medirtx", kEtiqueta},
        {"contar", "immedir1tx", kEtiqueta},
        {"contar", "immedir2tx", kEtiqueta},
        {"contar", "immedir3tx", kEtiqueta},
        {"contar", "immedir4tx", kEtiqueta},
        {"ordea_tx", "txpalabra", kEtiqueta},
        {"piramide", "Label59", kCaption},
        {"plantilla", "labelplan", kCaption},
        {"plantilla", "cortexplan", kCaption},
        {"plantilla", "textobtplantilla", kCaption},
        {"tabortograf", "Label70", kCaption},
        {kXanela, "proppaxltxt", kEtiqueta}}},
      {{"", 48, "", -1, ""}, {{"identif", "txttitulo", kEtiqueta}}},
      {{"", 49, "", -1, ""}, {{"identif", "txtsub", kEtiqueta}}},
      {{"", 50, "", -1, ""}, {{"identif", "txtautor", kEtiqueta}}},
      {{"", 51, "", -1, ""}, {{"identif", "txtiden", kEtiqueta}}},
      {{"", 52, "", -1, ""},
       {{"identif", "GroupBox58", kCaption}, {kXanela, "labelmensa", kCaption}}},
      {{"", 53, "", -1, ""},
       {{"identif", "txtben", kEtiqueta},
        {"externa", "Label15", kCaption},
        {kXanela, "benpax", kEtiqueta}}},
      {{"", 54, "", -1, ""}, {{"identif", "txtmal", kEtiqueta}, {kXanela, "malpax", kEtiqueta}}},
      {{"", 55, "", -1, ""}, {{"exporta", "Label31", kCaption}}},
      {{"", 56, "", -1, ""}, {{"exporta", "Label29", kCaption}}},
      {{"", 57, "", -1, ""}, {{"exporta", "empa", kCaption}}},
      {{"", 58, "", -1, ""}, {{"exporta", "dirax", kEtiqueta}}},
      {{"", 59, "", -1, ""}, {{"exporta", "SpeedButton83", kCaption}}},
      {{"", 60, "", -1, ""}, {{"multiple", "correct", kCaption}}},
      {{"", 62, "", -1, ""},
       {{"exporta", "SpeedButton164", kCaption}, {kXanela, "btmirar", kAxuda}}},
      {{"", 63, "", -1, ""},
       {{"imaxetext", "Label9", kCaption},
        {"imaxetext", "cttexto", kCaption},
        {"menu", "cbtexto", kCaption},
        {"menu", "Label12", kCaption},
        {"segreda", "Label37", kCaption},
        {"idensons", "txtidrson1", kEtiqueta},
        {"idensons", "txtidrson2", kEtiqueta},
        {"idensons", "txtidrson3", kEtiqueta},
        {"idensons", "txtidrson4", kEtiqueta},
        {"idensons", "txtidrson5", kEtiqueta},
        {"idenimax", "txtridimx1", kEtiqueta},
        {"idenimax", "txtridimx2", kEtiqueta},
        {"idenimax", "txtridimx3", kEtiqueta},
        {"idenimax", "txtridimx4", kEtiqueta},
        {"idenimax", "txtridimx5", kEtiqueta},
        {"escoller", "txtescolle1", kEtiqueta},
        {"escoller", "txtescolle2", kEtiqueta},
        {"escoller", "txtescolle3", kEtiqueta},
        {"escoller", "txtescolle4", kEtiqueta},
        {"escoller", "txtescolle5", kEtiqueta},
        {"escoller", "txtescolle6", kEtiqueta},
        {"reloxo", "Label26", kCaption},
        {"imgarrastra", "txtarrastra1", kEtiqueta},
        {"imgarrastra", "txtarrastra2", kEtiqueta},
        {"imgarrastra", "txtarrastra3", kEtiqueta},
        {"liga", "SpeedButton163", kCaption}}},
      {{"", 64, "", -1, ""},
       {{"identif", "txtimaxe", kEtiqueta}, {"paneld", "labelimxfondo", kCaption}}},
      {{"", 65, "", -1, ""}, {{"puzle", "Label2", kCaption}}},
      {{"", 66, "", -1, ""}, {{"puzle", "Label13", kCaption}}},
      {{"", 67, "", -1, ""}, {{"puzle", "reixa", kCaption}}},
      {{"", 68, "", -1, ""},
       {{"identif", "trpf", kEtiqueta},
        {"puzle", "Label20", kCaption},
        {"imgclasifica", "trp3", kEtiqueta},
        {"imgclasifica", "trp4", kEtiqueta},
        {"txtclasifica", "trp1", kEtiqueta},
        {"txtclasifica", "trp2", kEtiqueta}}},
      {{"", 69, "", -1, ""}, {{"sopa", "Label22", kCaption}}},
      {{"", 70, "", -1, ""},
       {{"sopa", "Label5", kCaption},
        {"tabortograf", "palabra_ortograf", kEtiqueta},
        {"clasifica2", "palabras", kCaption}}},
      {{"", 71, "", -1, ""}, {{"sopa", "CheckBox1", kCaption}}},
      {{"", 72, "", -1, ""}, {{"sopa", "enuncia", kCaption}}},
      {{"", 73, "", -1, ""}, {{"sopa", "colorea", kCaption}}},
      {{"", 74, "", -1, ""},
       {{"sopa", "cadro", kCaption},
        {"Galeriaimax", "chvercimaxe", kCaption},
        {"galeriasons", "chvercsons", kCaption},
        {"imgclasifica", "chimxclac", kCaption}}},
      {{"", 75, "", -1, ""}, {{"raios", "Label32", kCaption}}},
      {{"", 76, "", -1, ""},
       {{"raios", "Label27", kCaption},
        {"pregunta", "Label4", kCaption},
        {"plantilla", "resplan", kEtiqueta}}},
      {{"", 77, "", -1, ""}, {{kXanela, "txtcabe", kAxuda}}},
      {{"", 78, "", -1, ""}, {{kXanela, "txtpe", kAxuda}}},
      {{"", 79, "", -1, ""},
       {{"txtclasifica", "GroupBox27", kCaption},
        {"imgclasifica", "GroupBox29", kCaption},
        {"imgclasifica", "checkbox17", kCaption},
        {"imgclasifica", "checkbox20", kCaption},
        {"imgclasifica", "checkbox22", kCaption},
        {"imgclasifica", "checkbox24", kCaption},
        {"imgclasifica", "checkbox26", kCaption},
        {"imgclasifica", "checkbox28", kCaption}}},
      {{"", 80, "", -1, ""},
       {{"txtclasifica", "GroupBox28", kCaption},
        {"imgclasifica", "GroupBox30", kCaption},
        {"imgclasifica", "checkbox18", kCaption},
        {"imgclasifica", "checkbox19", kCaption},
        {"imgclasifica", "checkbox21", kCaption},
        {"imgclasifica", "checkbox23", kCaption},
        {"imgclasifica", "checkbox25", kCaption},
        {"imgclasifica", "checkbox27", kCaption}}},
      {{"", 81, "", -1, ""}, {{kXanela, "SpeedButton11", kAxuda}}},
      {{"", 82, "", -1, ""}, {{kXanela, "SpeedButton10", kAxuda}}},
      {{"", 83, "", -1, ""}, {{kXanela, "SpeedButton9", kAxuda}}},
      {{"", 84, "", -1, ""}, {{kXanela, "SpeedButton7", kAxuda}}},
      {{"", 85, "", -1, ""},
       {{"frases", "grfrase1", kCaption},
        {"frases", "grfrase2", kCaption},
        {"frases", "grfrase3", kCaption}}},
      {{"", 86, "", -1, ""},
       {{"moveimx", "GroupBox69", kCaption},
        {"sopa", "GroupBox59", kCaption},
        {"segreda", "GroupBox102", kCaption}}},
      {{"", 87, "", -1, ""},
       {{"identif", "txtenlacefinal", kEtiqueta},
        {"identif", "Label51", kCaption},
        {"identif", "saltologo", kEtiqueta},
        {kXanela, "proppaxld", kEtiqueta}}},
      {{"", 88, "", -1, ""},
       {{"Galeriaimax", "txtimaxg1", kEtiqueta},
        {"Galeriaimax", "txtimaxg2", kEtiqueta},
        {"Galeriaimax", "txtimaxg3", kEtiqueta},
        {"Galeriaimax", "txtimaxg4", kEtiqueta},
        {"Galeriaimax", "txtimaxg5", kEtiqueta},
        {"Galeriaimax", "txtimaxg6", kEtiqueta}}},
      {{"", 89, "", -1, ""}, {{"txtarrastra", "GroupBox51", kCaption}}},
      {{"", 90, "", -1, ""}, {{"txtarrastra", "GroupBox52", kCaption}}},
      {{"", 91, "", -1, ""}, {{"imgarrastra", "GroupBox53", kCaption}}},
      {{"", 92, "", -1, ""}, {{"imgarrastra", "GroupBox38", kCaption}}},
      {{"", 93, "", -1, ""}, {{"menu", "Label7", kCaption}}},
      {{"", 94, "", -1, ""}, {{"menu", "Label11", kCaption}}},
      {{"", 95, "", -1, ""}, {{"externa", "GroupBox35", kCaption}}},
      {{"", 96, "", -1, ""}, {{"externa", "txtext", kEtiqueta}}},
      {{"", 97, "", -1, ""}, {{"externa", "Label14", kCaption}}},
      {{"", 98, "", -1, ""}, {{"txtclasifica", "Label25", kCaption}}},
      {{"", 99, "", -1, ""}, {{"externa", "Label16", kCaption}}},
      {{"", 100, "", -1, ""},
       {{"frases", "Label17", kCaption},
        {"frases", "Label23", kCaption},
        {"frases", "Label24", kCaption},
        {"cadros2", "cdr_visible", kCaption}}},
      {{"", 101, "", -1, ""}, {{"caras", "Label33", kCaption}, {"parellas2", "Label65", kCaption}}},
      {{"", 102, "", -1, ""}, {{"caras", "Label34", kCaption}}},
      {{"", 103, "", -1, ""},
       {{"raios", "raicol", kCaption},
        {"caras", "caratapa", kCaption},
        {"parellas2", "carapar2", kCaption}}},
      {{"", 104, "", -1, ""}, {{"rellena", "Label6", kCaption}}},
      {{"", 105, "", -1, ""},
       {{"rellena", "modorel1", kCaption}, {"etiquetas", "modoetiq2", kCaption}}},
      {{"", 106, "", -1, ""}, {{"rellena", "modorel2", kCaption}}},
      {{"", 107, "", -1, ""},
       {{"rellena", "modorel3", kCaption},
        {"opera", "chnumero2", kCaption},
        {"textos", "moddicta3", kCaption},
        {"etiquetas2", "chetiq22", kCaption},
        {"opera_alea", "chalea1", kCaption},
        {"ordea_tx", "labelordea", kCaption},
        {"idensons", "op2sonid", kCaption},
        {"idenimax", "op2imaxeid", kCaption}}},
      {{"", 108, "", -1, ""},
       {{"etiquetas", "modoetiq1", kCaption}, {"etiquetas2", "chetiq21", kCaption}}},
      {{"", 109, "", -1, ""}, {{"etiquetas", "modoetiq3", kCaption}}},
      {{"", 110, "", -1, ""}, {{"etiquetas", "modoetiq4", kCaption}}},
      {{"", 111, "", -1, ""}, {{"etiquetas", "modoetiq5", kCaption}}},
      {{"", 112, "", -1, ""},
       {{"moveimx", "movimxver", kCaption},
        {"imgclasifica", "chimxcla", kCaption},
        {"txtclasifica", "chtxtcla", kCaption}}},
      {{"", 113, "", -1, ""},
       {{"moveimx", "senorde", kCaption},
        {"pregunta", "pregch", kCaption},
        {"identif", "desordenpax", kCaption}}},
      {{"", 126, "", -1, ""},
       {{"multiple", "txtresp", kEtiqueta},
        {"imaxetext", "txtimtxt", kEtiqueta},
        {"puzle", "impuzle", kEtiqueta},
        {"puzle", "Panel25", kCaption},
        {"raios", "raitxt", kEtiqueta},
        {"caras", "cara1", kEtiqueta},
        {"caras", "cara2", kEtiqueta},
        {"caras", "cara3", kEtiqueta},
        {"caras", "cara4", kEtiqueta},
        {"caras", "cara5", kEtiqueta},
        {"caras", "cara6", kEtiqueta},
        {"segreda", "segnomimax", kEtiqueta},
        {"etiquetas", "nomimxetiq", kEtiqueta},
        {"moveimx", "imxmovnom", kEtiqueta},
        {"etiquetas2", "nomimxetiq2", kEtiqueta}}},
      {{"", 126, "", -1, "  1"}, {{"cadros2", "labelcadros2", kCaption}}},
      {{"", 126, "", -1, "  2"}, {{"cadros2", "labelcadros2c", kCaption}}},
      {{"", 127, "", -1, ""},
       {{"etiquetas", "GroupBox55", kCaption},
        {"opera", "GroupBox68", kCaption},
        {"reloxo", "GroupBox67", kCaption},
        {"opera_alea", "GroupBox97", kCaption},
        {"opera_alea", "GroupBox98", kCaption},
        {"etiquetas2", "GroupBox82", kCaption},
        {"textos", "GroupBox81", kCaption},
        {"ordea_tx", "GroupBox100", kCaption},
        {"cadros", "GroupBox101", kCaption},
        {"idensons", "boxsonid", kCaption},
        {"idenimax", "boximaxeid", kCaption},
        {"fraccion", "grTipoFracciones", kCaption},
        {"aleafrac", "grtipoafrac", kCaption}}},
      {{"", 128, "", -1, ""}, {{"imaxetext", "Image3", kAxuda}}},
      {{"", 130, "", -1, ""}, {{"inicio", "Label36", kCaption}}},
      {{"", 131, "", -1, ""}, {{"cambiarorde", "SpeedButton168", kCaption}}},
      {{"", 145, "", -1, ""}, {{"reloxo", "GroupBox66", kCaption}}},
      {{"", 146, "", -1, ""}, {{"reloxo", "txthora1", kEtiqueta}}},
      {{"", 147, "", -1, ""}, {{"reloxo", "txthora2", kEtiqueta}}},
      {{"", 148, "", -1, ""},
       {{"liga", "GroupBox71", kCaption}, {"ligas2", "GroupBox80", kCaption}}},
      {{"", 149, "", -1, ""}, {{"liga", "GroupBox70", kCaption}}},
      {{"", 154, "", -1, ""}, {{"textos", "moddicta1", kCaption}}},
      {{"", 155, "", -1, ""},
       {{"reloxo", "chhoram3", kCaption},
        {"moveimx", "libre", kCaption},
        {"ordea_tx", "modoordea", kCaption},
        {"ordea_imx", "modoordeaimx", kCaption}}},
      {{"", 156, "", -1, ""}, {{"reloxo", "chhoram2", kCaption}}},
      {{"", 157, "", -1, ""}, {{"paneld", "Label8", kCaption}}},
      {{"", 158, "", -1, ""},
       {{"reloxo", "chhoram1", kCaption},
        {"opera", "chnumero1", kCaption},
        {"textos", "moddicta2", kCaption},
        {"etiquetas2", "chetiq23", kCaption},
        {"opera_alea", "chalea2", kCaption},
        {"ordea_tx", "chordea2", kCaption},
        {"idensons", "op1sonid", kCaption},
        {"idenimax", "op1imaxeid", kCaption},
        {"aleafrac", "chkalfrac1", kCaption},
        {"fraccion", "chkfrac1", kCaption},
        {"frases2", "chfrases2", kCaption}}},
      {{"", 162, "", -1, ""}, {{"inicio", "Label45", kCaption}}},
      {{"", 167, "", -1, ""},
       {{"series_imx", "chserie", kCaption},
        {"cadros", "chcadroalea", kCaption},
        {"reloxo", "chkhalea", kCaption},
        {"cadros2", "chcadros2alea", kCaption}}},
      {{"", 168, "", -1, ""},
       {{"contar", "immedir1val", kEtiqueta},
        {"contar", "immedir2val", kEtiqueta},
        {"contar", "immedir3val", kEtiqueta},
        {"contar", "immedir4val", kEtiqueta}}},
      {{"", 169, "", -1, ""}, {{"contar", "medirtotal", kEtiqueta}}},
      {{"", 170, "", -1, ""}, {{"etiquetas", "modoetiq7", kCaption}}},
      {{"", 172, "", -1, ""}, {{"identif", "txtag", kEtiqueta}}},
      {{"", 173, "", -1, ""},
       {{"identif", "txcaracter", kEtiqueta},
        {"segreda", "labelsegreda", kCaption},
        {"sopa", "labelsopa", kCaption},
        {"tabortograf", "otras_ortograf", kEtiqueta}}},
      {{"", 175, "", -1, ""}, {{"cadros2", "cadros2txlabel", kCaption}}},
      {{"", 176, "", -1, ""},
       {{"opera_alea", "Label52", kCaption}, {"aleafrac", "labelafrac", kCaption}}},
      {{"", 177, "", -1, ""}, {{"opera_alea", "chalea3", kCaption}}},
      {{"", 177, " ", 182, ""}, {{"opera_alea", "chalea7", kCaption}}},
      {{"", 178, "", -1, ""}, {{"opera_alea", "chalea4", kCaption}}},
      {{"", 178, " ", 182, ""}, {{"opera_alea", "chalea8", kCaption}}},
      {{"", 179, "", -1, ""}, {{"opera_alea", "chalea5", kCaption}}},
      {{"", 180, "", -1, ""},
       {{"opera_alea", "chalea6", kCaption}, {"opera_alea", "chalea10", kCaption}}},
      {{"", 180, " ", 181, ""},
       {{"opera_alea", "chalea9", kCaption}, {"opera_alea", "chalea11", kCaption}}},
      {{"", 181, "", -1, ""}, {{"segreda", "chsegreda2", kCaption}}},
      {{"", 183, "", -1, ""}, {{"cadros", "chcadro1", kCaption}}},
      {{"", 184, "", -1, ""}, {{"cadros", "chcadro2", kCaption}}},
      {{"", 185, "", -1, ""}, {{"cadros", "chcadro3", kCaption}}},
      {{"", 186, "", -1, ""}, {{"cadros", "chcadro4", kCaption}}},
      {{"", 187, "", -1, ""}, {{"segreda", "chsegreda1", kCaption}}},
      {{"", 188, "", -1, ""}, {{"exporta", "Label61", kCaption}, {"externa", "Label75", kCaption}}},
      {{"", 190, "", -1, ""},
       {{"opera_alea", "chalea23", kCaption},
        {"opera", "chnumero3", kCaption},
        {"aleafrac", "chkalfrac2", kCaption},
        {"fraccion", "chkfrac2", kCaption}}},
      {{"", 191, "", -1, ""}, {{"fraccion", "grFracciones", kCaption}}},
      {{"", 192, "", -1, ""}, {{"aleafrac", "fraleafracciones", kCaption}}},
      {{"", 193, "", -1, ""}, {{"aleafrac", "chkafracigualden", kCaption}}},
      {{"", 194, "", -1, ""}, {{"esquema", "gresquema", kCaption}}},
      {{"", 196, "", -1, ""},
       {{"engadir", "labelinsert", kCaption},
        {"engadir", "btinserirxa", kCaption},
        {kXanela, "btinserir", kCaption}}},
      {{"", 200, "", -1, ""}, {{"tabdictado", "chktexto_dictado", kCaption}}},
      {{"", 201, "", -1, ""}, {{"tabdictado", "chkerros_dictado", kCaption}}},
      {{"", 210, "", -1, ""}, {{"cadros2", "chcadros2numeros", kCaption}}},
      {{"", 213, "", -1, ""},
       {{"plantilla", "labelboton", kCaption}, {kXanela, "labelliga", kCaption}}},
      {{"", 214, "", -1, ""}, {{"etiquetas", "modoetiq9", kCaption}}},
      {{"", 215, "", -1, ""}, {{"relaciona", "relacionadocon", kCaption}}},
      {{"", 216, "", -1, ""}, {{"clasifica2", "cajas", kCaption}}},
      {{"", 218, "", -1, ""}, {{"exporta", "lbadxuntos", kCaption}}},
      {{"", 219, "", -1, ""}, {{"exporta", "labellicencia", kCaption}}},
      {{" 1 ", -1, "", -1, ""}, {{"opera_alea", "Label62", kCaption}}},
      {{" 2 ", -1, "", -1, ""}, {{"opera_alea", "Label63", kCaption}}},
  };
  return taboa;
}

// The controls the program added captions, labels or hints to that no caption
// of the language table names: their texts come from the message table.
struct Propia {
  tovaru::Mensaxe texto;
  std::vector<Destino> destinos;
};

const std::vector<Propia>& propias() {
  using tovaru::Mensaxe;
  static const std::vector<Propia> taboa = {
      {Mensaxe::tamanoReal, {{"imaxetext", "autoimx", kCaption}}},
      {Mensaxe::tamanoLetra, {{"textos", "tamtextos", kEtiqueta}}},
      {Mensaxe::lendaElemento,
       {{"Galeriaimax", "txtgimax1", kEtiqueta},
        {"Galeriaimax", "txtgimax2", kEtiqueta},
        {"Galeriaimax", "txtgimax3", kEtiqueta},
        {"Galeriaimax", "txtgimax4", kEtiqueta},
        {"Galeriaimax", "txtgimax5", kEtiqueta},
        {"Galeriaimax", "txtgimax6", kEtiqueta},
        {"galeriasons", "txtsonimx1", kEtiqueta},
        {"galeriasons", "txtsonimx2", kEtiqueta},
        {"galeriasons", "txtsonimx3", kEtiqueta},
        {"galeriasons", "txtsonimx4", kEtiqueta},
        {"galeriasons", "txtsonimx5", kEtiqueta},
        {"galeriasons", "txtsonimx6", kEtiqueta}}},
      {Mensaxe::modoLibro, {{"identif", "tipolibro", kEtiqueta}}},
      {Mensaxe::aspectoSuperior, {{"identif", "skin1", kEtiqueta}}},
      {Mensaxe::aspectoInferior, {{"identif", "skin2", kEtiqueta}}},
      {Mensaxe::informe, {{"identif", "binfor", kCaption}}},
      {Mensaxe::maximizar, {{"identif", "bmaxi", kCaption}}},
      {Mensaxe::botonSon, {{"identif", "bson", kCaption}}},
      {Mensaxe::repetirSon, {{"identif", "chkrepiteson", kCaption}}},
      {Mensaxe::menuHorizontal, {{"identif", "chhorizontal", kCaption}}},
      {Mensaxe::menuDereita, {{"identif", "chdereita", kCaption}}},
      {Mensaxe::axustarImaxe, {{kXanela, "SpeedButton2", kAxuda}}},
      {Mensaxe::actualizarListas, {{kXanela, "SpeedButton3", kAxuda}}},
      {Mensaxe::borrarArquivo, {{kXanela, "SpeedButton4", kAxuda}}},
      {Mensaxe::importarArquivo, {{kXanela, "btraer", kAxuda}}},
  };
  return taboa;
}

QString compor(const Composicion& c, const std::function<QString(int)>& textos) {
  QString s = QString::fromUtf8(c.prefixo);
  if (c.n1 >= 0) s += textos(c.n1);
  if (c.n2 >= 0) s += QString::fromUtf8(c.medio) + textos(c.n2);
  return s + QString::fromUtf8(c.sufixo);
}

void ponerCaption(QWidget* control, const QString& texto) {
  if (auto* l = qobject_cast<QLabel*>(control))
    l->setText(texto);
  else if (auto* b = qobject_cast<QAbstractButton*>(control))
    b->setText(texto);
  else if (auto* g = qobject_cast<QGroupBox*>(control))
    g->setTitle(texto);
  else
    control->setProperty("text", texto);
}

// The control named nome, outside the tabs when pestana is null, else on the
// tab of that caption. "escoller" captions both the chooser and the editor
// of type 24, so every tab of the caption is searched.
QWidget* buscarControl(QWidget* xanela, const Pestanas& tipaxinas, const char* pestana,
                       const char* nome) {
  const QString control = QString::fromUtf8(nome);
  if (!pestana) return xanela->findChild<QWidget*>(control);
  for (int i = 0; i < tipaxinas.count(); ++i) {
    if (tipaxinas.caption(i) != QString::fromUtf8(pestana)) continue;
    if (auto* atopado = tipaxinas.widget(i)->findChild<QWidget*>(control)) return atopado;
  }
  return nullptr;
}

// The control a target names, when it is of a kind that takes its text.
QWidget* resolver(QWidget* xanela, const Pestanas& tipaxinas, const Destino& d) {
  QWidget* control = buscarControl(xanela, tipaxinas, d.pestana, d.control);
  if (d.onde == kEtiqueta && !qobject_cast<EditEtiquetada*>(control)) return nullptr;
  return control;
}

// Puts texto on every target.
void poner(QWidget* xanela, const Pestanas& tipaxinas, const std::vector<Destino>& destinos,
           const QString& texto) {
  for (const Destino& d : destinos) {
    QWidget* control = resolver(xanela, tipaxinas, d);
    // destinosSenControl lists these: controls of editors not built yet.
    if (!control) continue;
    switch (d.onde) {
      case kCaption:
        ponerCaption(control, texto);
        break;
      case kAxuda:
        control->setToolTip(texto);
        break;
      case kEtiqueta:
        qobject_cast<EditEtiquetada*>(control)->ponerEtiqueta(texto);
        break;
    }
  }
}

}  // namespace

std::vector<DestinoTexto> destinosSenControl(QWidget* xanela, const Pestanas& tipaxinas) {
  std::vector<DestinoTexto> sen;
  const auto buscar = [&](const std::vector<Destino>& destinos) {
    for (const Destino& d : destinos)
      if (!resolver(xanela, tipaxinas, d))
        sen.push_back({d.pestana ? QString::fromUtf8(d.pestana) : QString(),
                       QString::fromUtf8(d.control)});
  };
  for (const Asignacion& a : asignacions()) buscar(a.destinos);
  for (const Propia& p : propias()) buscar(p.destinos);
  return sen;
}

void ponerTextosXanela(QWidget* xanela, const Pestanas& tipaxinas,
                       const std::function<QString(int)>& textos,
                       const std::function<QString(tovaru::Mensaxe)>& mensaxes) {
  for (const Asignacion& a : asignacions())
    poner(xanela, tipaxinas, a.destinos, compor(a.texto, textos));
  for (const Propia& p : propias()) poner(xanela, tipaxinas, p.destinos, mensaxes(p.texto));
}
