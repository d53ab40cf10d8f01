/*
 * Builds every page type's tab once, at construction, and registers each type's load and store
 * with CargaPaxina. The group functions fill one Comportamentos map. Then each catalogue entry
 * gets a title label and either a bare stretch, when it has no description, or an EditorTipo. That
 * editor is built in a fixed order: the type's own controls, the description's form, slot wiring,
 * input limits, then the type's own handlers.
 */
#include "editors/fabrica_editores.h"

#include <QLabel>
#include <QVBoxLayout>

#include "editors/carga_paxina.h"
#include "editors/descricions.h"
#include "editors/editor_tipo.h"
#include "editors/formulario.h"
#include "editors/titulos.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"

FabricaEditores::FabricaEditores(ContextoEditores contexto, Pestanas& tipaxinas,
                                 CargaPaxina& carga, QObject* parent)
    : QObject(parent), c_(contexto), tipaxinas_(tipaxinas), carga_(carga) {
  // The name edit of slots that show no name of their own.
  QWidget* xanela = tipaxinas.window();
  // The edit is created only when the window lacks one, so a second factory on the same window
  // adds no duplicate.
  if (!xanela->findChild<QWidget*>("etiquetaoculta")) {
    auto* oculta = new EditEtiquetada(xanela);
    oculta->setObjectName("etiquetaoculta");
    oculta->hide();
  }
  Comportamentos comportamentos;
  for (auto engadir : {comportamentoEleccion, comportamentoTextos, comportamentoLigas,
                       comportamentoGalerias, comportamentoClasificar, comportamentoImaxes,
                       comportamentoPalabras, comportamentoEtiquetas, comportamentoMatematicas})
    engadir(comportamentos);
  for (const tovaru::TipoPaxina& t : tovaru::catalogo()) crear(t, comportamentos);
}

EditorTipo* FabricaEditores::editor(int tipo) const {
  return tovaru::tipopaxina(tipo) ? editores_[static_cast<size_t>(tipo)] : nullptr;
}

void FabricaEditores::crear(const tovaru::TipoPaxina& t, const Comportamentos& comportamentos) {
  QWidget* pestana = tipaxinas_.widget(t.tab);
  auto* disposicion = new QVBoxLayout(pestana);
  auto* titulo = new QLabel(pestana);
  titulo->setObjectName(QString("titulo") + t.nome.data());
  titulo->setFont(QFont("Verdana", 16, QFont::Bold));
  disposicion->addWidget(titulo);

  const int tipo = t.tipo;
  auto textos = c_.textos;
  auto ponerTitulo = [titulo, tipo, textos] { titulo->setText(tituloTipo(tipo, textos)); };
  const auto* descricion = tovaru::editores::descricion(tipo);
  // A type without a description gets a title-only load branch and no store branch, and editor()
  // keeps returning nullptr for it.
  if (!descricion) {
    disposicion->addStretch(1);
    carga_.ponerRama(tipo, {ponerTitulo, {}});
    return;
  }
  // The editor's QObject parent is the tab, so the tab owns it. editores_ only keeps the pointer.
  auto* editor = new EditorTipo(*descricion, pestana, c_);
  editores_[static_cast<size_t>(tipo)] = editor;
  const auto comportamento = comportamentos.find(static_cast<tovaru::Tipo>(tipo));
  // The type's own controls are laid out before the form, which builds the controls a type lays
  // out none of.
  if (comportamento != comportamentos.end() && comportamento->second.construir)
    comportamento->second.construir(*editor, disposicion);
  construirFormulario(*editor, disposicion);
  // Slot wiring and limits look controls up by name, so they must follow both construir and the
  // form. The type's handlers connect last, once everything exists.
  editor->conectarRanuras();
  editor->ponerLimites();
  if (comportamento != comportamentos.end() && comportamento->second.conectar)
    comportamento->second.conectar(*editor);
  // Each load writes the caption first and then fills the editor.
  carga_.ponerRama(tipo, {[ponerTitulo, editor] {
                            ponerTitulo();
                            editor->cargar();
                          },
                          [editor] { editor->gardar(); }});
}
