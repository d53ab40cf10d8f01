// The baseline of start-up: the least a Qt Widgets program does to show a
// window, painted once and then closed when the event loop is first idle.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow xanela;
  xanela.resize(1024, 700);
  xanela.show();
  QTimer::singleShot(0, &app, [&] {
    xanela.grab();
    QCoreApplication::exit(0);
  });
  return app.exec();
}
