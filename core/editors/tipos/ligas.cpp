// The editors of the pages that lead somewhere or show several pictures:
// the link page, the menu, the picture panel and the list of links.
#include "editors/tipos/ligas.h"

#include "editors/descricions.h"
#include "text/numeros.h"

namespace tovaru::editores {

namespace {

Descricion liga() {
  Descricion d(Tipo::liga);
  d.memo("rtliga", 1);
  d.imaxe("Image35", "txtimliga", col::imaxe, "SpeedButton154");
  d.imaxe("Image25", "etiquetaoculta", col::forma, "SpeedButton155");
  d.rotulo("GroupBox71", "Image25");
  // Buttons 1..3 are named 1, 2 and 4 on the window.
  struct Boton {
    const char* numero;
    const char* panel;
    int x;
    int defectoX;
  };
  const Boton botons[] = {{"1", "Panel42", 9, 50}, {"2", "Panel43", 10, 225},
                          {"4", "Panel44", 11, 400}};
  for (int i = 0; i < 3; ++i) {
    const Boton& b = botons[i];
    d.texto(std::string("txtliga") + b.numero, 2 + i);
    d.texto(std::string("txtenla") + b.numero, 5 + i);
    d.posicion(b.panel, Eixo::Left, b.x, b.defectoX);
    d.posicion(b.panel, Eixo::Top, 19 + i, 300);
  }
  d.lendas({{"txtenla1", "1"}, {"txtenla2", "2"}, {"txtenla4", "3"}});
  d.rotulo("GroupBox70", "txtenla");
  return d;
}

Descricion menu() {
  Descricion d(Tipo::menu);
  // The viewer shows the selected entry's text; each load selects entry 1.
  std::vector<int> textos;
  for (int n = 1; n <= kEntradasMenu; ++n) textos.push_back(-n);
  d.gancho(
      [](Contexto& x) {
        x.estado[kBotonMenu] = "1";
        x.estado[kVisorMenu] = x.textos[1];
      },
      [](Contexto& x) {
        if (const int n = botonmenu(x.estado)) x.textos[static_cast<size_t>(n)] = x.estado[kVisorMenu];
      },
      textos);
  d.textos("txtmenu", kEntradasMenu, columnaLendaMenu(1));
  // A new page starts with the colours of the last menu page shown, or
  // those a new book gives the panels.
  d.cor("cboton", col::cfondo, kCorBotonNovo).corInicial = CorInicial::actual;
  d.cor("cbtexto", col::ctexto, "000000").corInicial = CorInicial::actual;
  Campo& html = d.marca("mhtml", col::chtml);
  html.clave = "0";
  html.marcadaSeIgual = false;
  // The entries' images are written by the slot of the selected entry.
  std::vector<int> imaxes;
  for (int n = 1; n <= kEntradasMenu; ++n) imaxes.push_back(columnaImaxeMenu(n));
  d.columnasManexadores(imaxes);
  d.lendas({{"mhtml", "HTML"}});
  return d;
}

Descricion paneld() {
  Descricion d(Tipo::paneld);
  struct Ranura {
    const char* imaxe;
    const char* nome;
    const char* borrar;
    int columna;
  };
  const Ranura ranuras[] = {
      {"Image36", "impanel1", "SpeedButton128", 1}, {"Image37", "impanel2", "SpeedButton143", 2},
      {"Image38", "impanel3", "SpeedButton145", 3}, {"Image39", "impanel4", "SpeedButton146", 4},
      {"Image40", "impanel5", "SpeedButton148", 5}, {"Image41", "impanel6", "SpeedButton149", 6},
      {"Image43", "impanel7", "SpeedButton151", 7}, {"Image47", "impanel8", "SpeedButton152", 8},
      {"Image71", "imxfondopalneltx", "SpeedButton95", col::imaxe}};
  for (const Ranura& r : ranuras) d.imaxe(r.imaxe, r.nome, r.columna, r.borrar);
  return d;
}

Descricion ligas2() {
  Descricion d(Tipo::ligas2);
  // Row n: caption in column 19 + n, target in column 2 + n.
  static const char* const kLendas[] = {"Edit4",  "Edit7",  "Edit11", "Edit13", "Edit15",
                                        "Edit32", "Edit31", "Edit30", "Edit29", "Edit17"};
  static const char* const kDestinos[] = {"Edit2",  "Edit10", "Edit12", "Edit14", "Edit16",
                                          "Edit28", "Edit27", "Edit26", "Edit25", "Edit24"};
  for (int n = 1; n <= 10; ++n) {
    d.texto(kLendas[n - 1], 19 + n);
    d.texto(kDestinos[n - 1], 2 + n);
    // Headed by their columns' labels.
    d.rotulo("Label46", kLendas[n - 1]);
    d.rotulo("Label47", kDestinos[n - 1]);
  }
  d.imaxe("imxboton", "nomimxboton", col::imaxe, "SpeedButton172");
  d.rotulo("GroupBox80", "imxboton");
  return d;
}

}  // namespace

int botonmenu(const Estado& estado) {
  const auto boton = estado.find(kBotonMenu);
  if (boton == estado.end()) return 0;
  return enteiroEntre(boton->second, 1, kEntradasMenu).value_or(0);
}

void escollerEntrada(std::array<std::string, kTextos + 1>& textos, Estado& estado, int n) {
  if (n < 1 || n > kEntradasMenu) return;
  if (const int deixada = botonmenu(estado)) textos[static_cast<size_t>(deixada)] = estado[kVisorMenu];
  estado[kBotonMenu] = std::to_string(n);
  estado[kVisorMenu] = textos[static_cast<size_t>(n)];
}

void engadirLigas(Descricions& d) {
  for (auto describir : {liga, menu, paneld, ligas2}) d.push_back(describir());
}

}  // namespace tovaru::editores
