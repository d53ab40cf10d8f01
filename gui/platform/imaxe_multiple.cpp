#include "platform/imaxe_multiple.h"

#include <Magick++.h>

#include <QFile>
#include <QFileInfo>
#include <list>
#include <mutex>
#include <optional>
#include <string>

#include "media/imaxe_cortada.h"
#include "text/substitucion.h"

struct ImaxeMultiple::Cadros {
  std::list<Magick::Image> lista;
};

namespace {

void iniciar() {
  static std::once_flag feito;
  std::call_once(feito, [] { Magick::InitializeMagick(nullptr); });
}

// The library's name of the kind of file arquivo names by its extension.
std::string formato(const QString& arquivo) {
  const QString extension = QFileInfo(arquivo).suffix().toUpper();
  return extension == "JPG" ? std::string("JPEG") : extension.toStdString();
}

}  // namespace

ImaxeMultiple::ImaxeMultiple() : cadros_(std::make_unique<Cadros>()) {
  iniciar();
}

ImaxeMultiple::~ImaxeMultiple() = default;

ImaxeMultiple::ImaxeMultiple(const ImaxeMultiple& outra)
    : cadros_(std::make_unique<Cadros>(*outra.cadros_)) {}

ImaxeMultiple& ImaxeMultiple::operator=(const ImaxeMultiple& outra) {
  *cadros_ = *outra.cadros_;
  return *this;
}

bool ImaxeMultiple::cargar(const QString& arquivo, ErroImaxe& erro) {
  cadros_->lista.clear();
  const std::optional<std::string> bytes = lerBytesImaxe(arquivo, erro);
  // An empty file holds no picture.
  if (!bytes || bytes->empty()) return false;
  try {
    std::list<Magick::Image> lidos;
    try {
      Magick::readImages(&lidos, Magick::Blob(bytes->data(), bytes->size()));
    } catch (const Magick::Warning&) {
      // A remark on a picture read all the same, such as a JPEG's missing
      // end marker: whether the file holds its whole picture, lerBytesImaxe
      // told.
      if (lidos.empty()) throw;
    }
    // Frames of an animation may be pieces drawn over the one before:
    // each becomes a whole picture, so that they resize alike.
    if (lidos.size() > 1)
      Magick::coalesceImages(&cadros_->lista, lidos.begin(), lidos.end());
    else
      cadros_->lista = std::move(lidos);
  } catch (const std::exception& e) {
    cadros_->lista.clear();
    // The library refuses some files that stop short of their end mark and
    // that the other decoders show whole: they are cut short all the same.
    if (tovaru::remateimaxe(*bytes) == tovaru::Remate::senPeche)
      erro.danada = true;
    else
      erro.libraria = QString::fromLocal8Bit(e.what());
    return false;
  }
  return !cadros_->lista.empty();
}

bool ImaxeMultiple::baleira() const {
  return cadros_->lista.empty();
}

int ImaxeMultiple::ancho() const {
  return baleira() ? 0 : static_cast<int>(cadros_->lista.front().columns());
}

int ImaxeMultiple::alto() const {
  return baleira() ? 0 : static_cast<int>(cadros_->lista.front().rows());
}

int ImaxeMultiple::cadros() const {
  return static_cast<int>(cadros_->lista.size());
}

ImaxeMultiple ImaxeMultiple::redimensionada(int ancho, int alto) const {
  ImaxeMultiple copia(*this);
  Magick::Geometry xeometria(static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
  xeometria.aspect(true);  // the size asked for, whatever the proportions
  for (Magick::Image& cadro : copia.cadros_->lista) {
    cadro.resize(xeometria, Magick::CubicFilter);
    cadro.page(Magick::Geometry(static_cast<unsigned>(ancho), static_cast<unsigned>(alto)));
  }
  return copia;
}

bool ImaxeMultiple::gardar(const QString& arquivo, ErroImaxe& erro) const {
  erro = {};
  if (baleira()) return false;
  Magick::Blob blob;
  try {
    const std::string kind = formato(arquivo);
    if (kind == "GIF") {
      std::list<Magick::Image> cadros = cadros_->lista;
      for (Magick::Image& cadro : cadros) cadro.magick(kind);
      Magick::writeImages(cadros.begin(), cadros.end(), &blob, true);
    } else {
      Magick::Image primeiro = cadros_->lista.front();
      primeiro.magick(kind);
      primeiro.write(&blob);
    }
  } catch (const std::exception& e) {
    erro.libraria = QString::fromLocal8Bit(e.what());
    return false;
  }
  const std::string bytes(static_cast<const char*>(blob.data()), blob.length());
  if (!tovaru::substituirarquivo(QFile::encodeName(arquivo).toStdString(), bytes, erro.motivo)) {
    if (!erro.motivo) erro.motivo = std::make_error_code(std::errc::io_error);
    return false;
  }
  return true;
}

QImage ImaxeMultiple::primeiro() const {
  if (baleira()) return {};
  try {
    Magick::Image cadro = cadros_->lista.front();
    cadro.magick("PNG");
    Magick::Blob blob;
    cadro.write(&blob);
    return QImage::fromData(static_cast<const uchar*>(blob.data()),
                            static_cast<int>(blob.length()));
  } catch (const std::exception&) {
    return {};
  }
}
