// The page-type editors: one factory fills every type's tab and registers
// the type's load and store with the page loader. A type whose editor is
// only a table gets the form its description gives; a type with behaviour
// of its own adds it in its group's file in tipos/.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <map>

#include "book/catalogo.h"
#include "editors/contexto.h"

class CargaPaxina;
class EditorTipo;
class Pestanas;
class QVBoxLayout;

// What a type adds to the form its description gives.
struct ComportamentoTipo {
  // Lays out the type's own controls before the form builds the others.
  std::function<void(EditorTipo&, QVBoxLayout*)> construir;
  // Connects the tab's own handlers once every control exists.
  std::function<void(EditorTipo&)> conectar;
};
using Comportamentos = std::map<tovaru::Tipo, ComportamentoTipo>;

// Each group of editors adds its types; one file a group, in tipos/.
void comportamentoEleccion(Comportamentos& c);
void comportamentoTextos(Comportamentos& c);
void comportamentoLigas(Comportamentos& c);
void comportamentoGalerias(Comportamentos& c);
void comportamentoClasificar(Comportamentos& c);
void comportamentoImaxes(Comportamentos& c);
void comportamentoPalabras(Comportamentos& c);
void comportamentoEtiquetas(Comportamentos& c);
void comportamentoMatematicas(Comportamentos& c);

class FabricaEditores : public QObject {
  Q_OBJECT
 public:
  FabricaEditores(ContextoEditores contexto, Pestanas& tipaxinas, CargaPaxina& carga,
                  QObject* parent = nullptr);

  // The editor of type 1..51, or nullptr while it is not built.
  EditorTipo* editor(int tipo) const;

 private:
  void crear(const tovaru::TipoPaxina& tipo, const Comportamentos& comportamentos);

  ContextoEditores c_;
  Pestanas& tipaxinas_;
  CargaPaxina& carga_;
  std::array<EditorTipo*, tovaru::kNumTipos + 1> editores_{};
};
