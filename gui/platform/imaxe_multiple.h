// Our layer over the imaging library (GraphicsMagick): a picture with all
// its frames (an animated GIF keeps them), resized with a bicubic filter and
// written in the kind its file name's extension names, which Qt cannot do
// for GIF.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "platform/ler_imaxe.h"

class ImaxeMultiple {
 public:
  ImaxeMultiple();
  ~ImaxeMultiple();
  ImaxeMultiple(const ImaxeMultiple& outra);
  ImaxeMultiple& operator=(const ImaxeMultiple& outra);

  // Reads every frame of arquivo; false, saying why in erro, when it cannot
  // be read (the picture is then empty). The file is read by lerBytesImaxe
  // and its bytes handed to the library, so that what the system refused
  // and a file cut short are told apart from what the library cannot
  // decode.
  bool cargar(const QString& arquivo, ErroImaxe& erro);
  bool baleira() const;
  int ancho() const;
  int alto() const;
  int cadros() const;

  // A copy with every frame resized to ancho x alto (both above 0).
  ImaxeMultiple redimensionada(int ancho, int alto) const;

  // Writes the picture to arquivo in the kind of its extension (only GIF
  // keeps more than the first frame), as the book file is written: a new
  // file beside arquivo takes its name once whole, so a failed write leaves
  // an existing arquivo as it was. False, saying why in erro.
  bool gardar(const QString& arquivo, ErroImaxe& erro) const;

  // The first frame, for showing.
  QImage primeiro() const;

 private:
  struct Cadros;
  std::unique_ptr<Cadros> cadros_;
};
