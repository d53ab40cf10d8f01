// Reading a picture file: the one road by which every control that shows a
// picture from a file (the media slots, the gallery's preview, the book
// settings, the image adjuster) takes its bytes, so that a file the system
// refuses and a file cut short are told alike wherever it is shown.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

// Why a picture could not be read or written: the system's reason when the
// file itself could not be read or written; that it is damaged, when it
// holds a picture cut short; else the imaging library's own words on what
// it holds, and none of these when it holds no picture at all.
struct ErroImaxe {
  std::error_code motivo;
  bool danada = false;
  QString libraria;
};

// The bytes of the picture file arquivo, or nothing, saying why in erro.
// Only a regular file is read, as a fifo would hold the window for ever. A
// JPEG, PNG or GIF that ends before its picture does, or whose structure is
// broken where the decoders go on, is damaged: the decoders would show the
// part they read, and the rest grey or nothing, without a word.
std::optional<std::string> lerBytesImaxe(const QString& arquivo, ErroImaxe& erro);

// The picture arquivo holds, for showing, of the kind its bytes tell
// whatever its extension: decoded at the size amosado gives from its own
// size (whole without amosado), its own size in propio. A null
// picture, saying why in erro, when it cannot be read; what Qt cannot
// decode it words in erro.libraria.
QImage lerImaxe(const QString& arquivo, ErroImaxe& erro,
                const std::function<QSize(QSize)>& amosado = {}, QSize* propio = nullptr);
