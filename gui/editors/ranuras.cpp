/*
 * Ranuras fills and empties the picture and sound slots of the editors from the current resource
 * selection. Picture slots store their file in column n of the current page row, and sound slots
 * store it either there or in a string the caller gives. mostrar loads a file into an Imaxe,
 * showing nojpg_ in place of an animation.
 */
#include "editors/ranuras.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <filesystem>
#include <stdexcept>

#include "editors/imaxe.h"
#include "platform/mensaxes.h"
#include "platform/poner_texto.h"
#include "text/arquivos.h"

QString nomeArquivo(const std::string& camino) {
  // Only the last path component is kept; an empty path gives an empty name.
  return QString::fromStdString(std::filesystem::path(camino).filename().string());
}

Ranuras::Ranuras(tovaru::Libro& libro, const tovaru::SeleccionRecurso& seleccion, QPixmap nojpg,
                 const Mensaxes& mensaxes)
    : libro_(libro), seleccion_(seleccion), nojpg_(std::move(nojpg)), mensaxes_(mensaxes) {}

std::string& Ranuras::columna(int n) {
  return libro_.paxinas[static_cast<size_t>(libro_.paxactual)][static_cast<size_t>(n)];
}

bool Ranuras::mostrar(Imaxe* imaxe, const std::string& arquivo, QString* erro) const {
  if (tovaru::tipoarquivo(arquivo) == tovaru::kArquivoAnimacion) {
    imaxe->setPicture(nojpg_);
    return true;
  }
  const QString camino = QString::fromStdString(arquivo);
  ErroImaxe motivo;
  if (imaxe->cargar(camino, &motivo)) return true;
  // The error message combines the path with porqueNonSeVe's reason.
  if (erro) *erro = falloArquivo({}, camino, porqueNonSeVe(motivo, mensaxes_));
  return false;
}

void Ranuras::ponerim(Imaxe* imaxe, QLineEdit* nome, int n) {
  const int tipo = seleccion_.tiporecursosel;
  if (tipo != tovaru::kArquivoImaxe && tipo != tovaru::kArquivoAnimacion) return;
  const std::string arquivo = seleccion_.recursosel;
  QString erro;
  // A failed load throws before the name or the column change.
  if (!mostrar(imaxe, arquivo, &erro)) throw std::runtime_error(erro.toStdString());
  ponerTexto(nome, nomeArquivo(arquivo));
  columna(n) = arquivo;
}

void Ranuras::quitarim(Imaxe* imaxe, QLineEdit* nome, int n, int amosar) {
  imaxe->clear();
  ponerTexto(nome, QString());
  // n = 0 stands for no page column, so only the control and its name are emptied.
  if (n == 0) return;
  // amosar 0 empties the column. Any other value shows the file the column already names.
  if (amosar == 0) {
    columna(n).clear();
    return;
  }
  const std::string arquivo = columna(n);
  if (arquivo.empty()) return;
  ponerTexto(nome, nomeArquivo(arquivo));
  // A missing file still shows its name: the author sees what the page names.
  if (tovaru::esrecurso(arquivo)) mostrar(imaxe, arquivo);
}

void Ranuras::ponerson(QAbstractButton* tocar, QLineEdit* nome, const std::string& arquivo, int n) {
  ponerson(tocar, nome, arquivo, columna(n));
}

void Ranuras::ponerson(QAbstractButton* tocar, QLineEdit* nome, const std::string& arquivo,
                       std::string& destino) {
  // Both the selection's type and the file's own type must be sound, or nothing changes.
  if (seleccion_.tiporecursosel != tovaru::kArquivoSon ||
      tovaru::tipoarquivo(seleccion_.recursosel) != tovaru::kArquivoSon)
    return;
  tocar->setEnabled(true);
  ponerTexto(nome, nomeArquivo(arquivo));
  destino = arquivo;
}

void Ranuras::quitarson(QAbstractButton* tocar, QLineEdit* nome, int n, int amosar) {
  quitarson(tocar, nome, columna(n), amosar);
}

void Ranuras::quitarson(QAbstractButton* tocar, QLineEdit* nome, std::string& destino, int amosar) {
  tocar->setEnabled(false);
  // amosar 1 keeps the stored sound, shows its name and enables play only when a name is stored.
  // Any other value empties both the name and the stored sound.
  if (amosar == 1) {
    ponerTexto(nome, nomeArquivo(destino));
    tocar->setEnabled(!destino.empty());
    return;
  }
  ponerTexto(nome, QString());
  destino.clear();
}
