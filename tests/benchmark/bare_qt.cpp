// The benchmark's yardstick on Linux: a window with one box and one button.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("1");
  window.setGeometry(600, 480, 382, 229);
  QLineEdit box(&window);
  box.setGeometry(144, 96, 89, 33);
  QPushButton button("Далее", &window);
  button.setGeometry(200, 192, 81, 33);
  window.show();
  return QApplication::exec();
}
