// An owner-drawn grid of square cells: each cell holds a text and the type
// draws it; a click selects a cell, arrow keys move the selection, a typed
// key and a double click are handed to the type. Cells are numbered from 1,
// column c and row r, as the page columns count them.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class Grade : public QWidget {
  Q_OBJECT
 public:
  Grade(int columnas, int filas, int lado, QWidget* pai = nullptr);

  int columnas() const { return columnas_; }
  int filas() const { return filas_; }
  QString texto(int c, int r) const;
  void ponerTexto(int c, int r, const QString& texto);
  int columnaSeleccionada() const { return c_; }
  int filaSeleccionada() const { return r_; }
  void seleccionar(int c, int r);
  // The rectangle of cell (c, r).
  QRect cela(int c, int r) const;

  // Draws cell (c, r) into its rectangle; the selection frame comes after.
  std::function<void(QPainter&, const QRect&, int c, int r)> pintar;

  QSize sizeHint() const override;

 signals:
  void premida(int c, int r);
  void dobreClic(int c, int r);
  // A typed character; a backspace comes as "\b".
  void tecla(int c, int r, const QString& texto);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  bool celaEn(const QPoint& punto, int& c, int& r) const;

  int columnas_;
  int filas_;
  int lado_;
  int c_ = 1;
  int r_ = 1;
  QVector<QString> textos_;
};
