// The editors of the maths pages.
#include <climits>

#include "editors/descricions.h"
#include "editors/tipos/grades.h"
#include "text/numeros.h"

namespace tovaru::editores {

namespace {

void seleccionar(Estado& estado, const std::vector<std::string>& botons, const std::string& escollido) {
  for (const auto& b : botons) estado[b] = b == escollido ? "1" : "0";
}

// How the pupil answers: column 26 read as a number, 0 when it is none.
void resposta(Descricion& d, const std::string& grupo,
              std::vector<std::pair<std::string, std::string>> botons) {
  d.radio(grupo, col::modo, std::move(botons)).porEnteiro = true;
}

Descricion reloxo() {
  Descricion d(Tipo::reloxo);
  d.rotulo("Label26", "Memo3");
  d.memo("Memo3", 1);
  d.texto("txthora1", 3);
  d.texto("txthora2", 2);
  // The fifth and sixth faces stand in the opposite order of their codes.
  Campo& forma = d.radio("GroupBox66", col::forma,
                         {{"chhora1", "1"}, {"chhora2", "2"}, {"chhora3", "3"}, {"chhora4", "4"},
                          {"chhora5", "6"}, {"chhora6", "5"}});
  forma.porEnteiro = true;
  forma.enteiro = 1;
  d.marca("chkhalea", 4);
  resposta(d, "GroupBox67", {{"chhoram1", "0"}, {"chhoram2", "1"}, {"chhoram3", "2"}});
  // Column 26 also says whether the time is random (3, 4, 5); column 4 is
  // not kept in the book file, so column 26 decides the box once it is
  // one of its six codes.
  static const std::vector<std::string> kTipos = {"chhoram1", "chhoram2", "chhoram3"};
  d.gancho(
      [](Contexto& x) {
        const int modo = enteiroAcoutado(x.fila[col::modo], INT_MIN, INT_MAX).value_or(0);
        if (modo >= 3 && modo <= 5) {
          seleccionar(x.estado, kTipos, kTipos[static_cast<size_t>((modo - 1) % 3)]);
          x.estado["chkhalea"] = "1";
        } else if (modo >= 0 && modo <= 2) {
          x.estado["chkhalea"] = "0";
        }
      },
      [](Contexto& x) {
        static const char* const kAleatorio[] = {"4", "5", "3"};
        if (x.estado["chkhalea"] != "1") return;
        for (size_t n = 0; n < kTipos.size(); ++n)
          if (x.estado[kTipos[n]] == "1") x.fila[col::modo] = kAleatorio[n];
      },
      {col::modo});
  return d;
}

// A written operation: its button, its code in column 8 and its operand
// edits on columns 2, 3 (4, 5).
struct Operacion {
  const char* boton;
  const char* codigo;
  std::vector<std::string> operandos;
};

const std::vector<Operacion>& operacions() {
  static const std::vector<Operacion> kOperacions = {
      {"chopera1", "+", {"txtsuma1", "txtsuma2", "txtsuma3", "txtsuma4"}},
      {"chopera2", "-", {"txtresta1", "txtresta2"}},
      {"chopera3", "x", {"txtmulti1", "txtmulti2"}},
      {"chopera4", "/", {"txtdivi1", "txtdivi2"}},
      {"chopera5", "d", {"txtdivd1", "txtdivd2"}},
  };
  return kOperacions;
}

Descricion opera() {
  Descricion d(Tipo::opera);
  std::vector<std::pair<std::string, std::string>> botons;
  for (const Operacion& o : operacions()) {
    botons.emplace_back(o.boton, o.codigo);
    for (size_t n = 0; n < o.operandos.size(); ++n) {
      // Bound to its control only: the hook below loads and stores it.
      Campo& operando = d.texto(o.operandos[n], 2 + static_cast<int>(n));
      operando.lonxitudeMaxima = o.operandos[n] == "txtsuma1" ? 9 : 10;
      operando.condicion = [](const paxina&) { return false; };
      operando.gardase = false;
    }
  }
  d.radio("", col::forma, botons);
  d.gancho(
      [](Contexto& x) {
        for (const Operacion& o : operacions())
          for (size_t n = 0; n < o.operandos.size(); ++n)
            x.estado[o.operandos[n]] = x.fila[col::forma] == o.codigo ? x.fila[2 + n] : "";
      },
      [](Contexto& x) {
        for (const Operacion& o : operacions()) {
          if (x.estado[o.boton] != "1") continue;
          for (size_t n = 0; n < o.operandos.size(); ++n) x.fila[2 + n] = x.estado[o.operandos[n]];
          // A division in the second layout leaves the other two as they were.
          if (o.operandos.size() == 2 && std::string(o.codigo) != "d") x.fila[4] = x.fila[5] = "";
        }
      },
      {2, 3, 4, 5});
  resposta(d, "GroupBox68", {{"chnumero1", "0"}, {"chnumero2", "1"}, {"chnumero3", "2"}});
  return d;
}

Descricion opera_alea() {
  Descricion d(Tipo::opera_alea);
  d.rotulo("Label52", "txalea");
  d.rotulo("Label62");
  d.texto("txalea1", 2).lonxitudeMaxima = 1;
  d.rotulo("Label63");
  d.texto("txalea2", 3).lonxitudeMaxima = 1;
  resposta(d, "GroupBox97", {{"chalea2", "0"}, {"chalea1", "1"}, {"chalea23", "2"}});
  d.radio("GroupBox98", col::forma,
          {{"chalea7", "0"}, {"chalea8", "1"}, {"chalea6", "3"}, {"chalea3", "4"}, {"chalea4", "5"},
           {"chalea5", "6"}, {"chalea9", "7"}, {"chalea10", "8"}, {"chalea11", "9"}});
  // An older code of the product: shown as the product, stored as "6".
  d.gancho(
      [](Contexto& x) {
        if (x.fila[col::forma] != "2") return;
        for (const char* b : {"chalea7", "chalea8", "chalea6", "chalea3", "chalea4", "chalea5",
                              "chalea9", "chalea10", "chalea11"})
          x.estado[b] = std::string(b) == "chalea5" ? "1" : "0";
      },
      {});
  return d;
}

Descricion cadros() {
  Descricion d(Tipo::cadros);
  std::vector<int> filas;
  for (int r = 1; r <= kCadrosAlto; ++r) filas.push_back(r);
  d.gancho(
      [](Contexto& x) {
        for (int r = 1; r <= kCadrosAlto; ++r)
          x.estado["pncadros" + std::to_string(r)] = filaCadros(x.fila[static_cast<size_t>(r)]);
      },
      [](Contexto& x) {
        // Random squares keep the rows the page holds.
        if (x.estado["chcadroalea"] == "1") return;
        for (int r = 1; r <= kCadrosAlto; ++r)
          x.fila[static_cast<size_t>(r)] = x.estado["pncadros" + std::to_string(r)];
      },
      filas);
  d.radio("GroupBox101", col::forma,
          {{"chcadro1", "0"}, {"chcadro2", "1"}, {"chcadro3", "2"}, {"chcadro4", "3"}});
  Campo& aleatorio = d.marca("chcadroalea", col::modo);
  aleatorio.marcadaSeIgual = false;
  aleatorio.siMarcada = "0";
  aleatorio.siNon = "1";
  d.marca("chcadroaleacor", col::valor);
  return d;
}

// The operations of the fraction lists.
const std::vector<std::string> kOperacionsFraccion = {"+", "-", "x", "/", "=", "r", "p"};

// An empty operation is a sum, written into the page as it is shown.
void operacionFraccion(Descricion& d, const std::string& lista) {
  d.gancho(
      [](Contexto& x) {
        if (x.fila[col::forma].empty()) x.fila[col::forma] = "+";
      },
      {}, {col::forma});
  d.lista(lista, col::forma, kOperacionsFraccion);
}

Descricion fraccion() {
  Descricion d(Tipo::fraccion);
  d.texto("editfrac1", 2).lonxitudeMaxima = 2;
  d.texto("editfrac2", 3).lonxitudeMaxima = 2;
  operacionFraccion(d, "modofrac1");
  d.texto("editfrac3", 4);
  d.texto("editfrac4", 5);
  d.texto("editfrac5", 6);
  d.texto("editfrac6", 7);
  d.rotulo("grFracciones", "editfrac");
  d.rotulo("grFracciones", "modofrac1");
  resposta(d, "grTipoFracciones", {{"chkfrac1", "0"}, {"chkfrac2", "1"}});
  d.imaxe("fracimaxe", "fractexto", col::imaxe, "fracquita");
  return d;
}

Descricion aleafrac() {
  Descricion d(Tipo::aleafrac);
  d.rotulo("fraleafracciones");
  d.rotulo("labelafrac", "editafrac");
  d.texto("editafrac1", 2).lonxitudeMaxima = 1;
  d.texto("editafrac2", 3).lonxitudeMaxima = 1;
  operacionFraccion(d, "modoafrac");
  resposta(d, "grtipoafrac", {{"chkalfrac1", "0"}, {"chkalfrac2", "1"}});
  d.marca("chkafracigualden", col::valor);
  return d;
}

Descricion formula() {
  Descricion d(Tipo::formula);
  std::vector<int> columnas;
  for (int r = 1; r <= kFormulaAlto; ++r)
    for (int c : {r, 6 + r, 18 + r}) columnas.push_back(c);
  // The rows are padded as soon as the page is shown; the grid's handlers
  // write them in place.
  d.gancho([](Contexto& x) { encherFormula(x.fila); }, {}, columnas);
  d.gancho({}, [](Contexto& x) { x.fila[col::modo] = modoFormula(x.fila); }, {col::modo});
  return d;
}

}  // namespace

void engadirMatematicas(Descricions& d) {
  for (auto describir : {reloxo, opera, opera_alea, cadros, fraccion, aleafrac, formula})
    d.push_back(describir());
}

}  // namespace tovaru::editores
