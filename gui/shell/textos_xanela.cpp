#include "shell/textos_xanela.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "languages/lendas_xanela.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"

namespace {

using tovaru::Destino;
using tovaru::Onde;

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
  if (d.onde == Onde::etiqueta && !qobject_cast<EditEtiquetada*>(control)) return nullptr;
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
      case Onde::caption:
        ponerCaption(control, texto);
        break;
      case Onde::axuda:
        control->setToolTip(texto);
        break;
      case Onde::etiqueta:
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
  for (const tovaru::Asignacion& a : tovaru::asignacions()) buscar(a.destinos);
  for (const tovaru::Propia& p : tovaru::propias()) buscar(p.destinos);
  return sen;
}

void ponerTextosXanela(QWidget* xanela, const Pestanas& tipaxinas,
                       const std::function<QString(int)>& textos,
                       const std::function<QString(tovaru::Mensaxe)>& mensaxes) {
  const auto texto = [&](int n) { return textos(n).toStdString(); };
  for (const tovaru::Asignacion& a : tovaru::asignacions())
    poner(xanela, tipaxinas, a.destinos, QString::fromStdString(tovaru::compor(a.texto, texto)));
  for (const tovaru::Propia& p : tovaru::propias())
    poner(xanela, tipaxinas, p.destinos, mensaxes(p.texto));
}
