// The front end for Linux, on Qt 6 Widgets.

#include "toolkit/front_end.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <array>
#include <cstdio>

#include "toolkit/failure.h"
#include "toolkit/qt/widgets.h"
#include "toolkit/qt/window.h"

namespace toolkit {
namespace {

bool HasDisplay() {
  return QGuiApplication::primaryScreen() != nullptr;
}

// Qt would abort after a fatal message, which is what a missing display comes to. Its warnings
// would bury that message and are dropped, but for the one that explains Qt's own exit with
// status 1 when the display goes away.
void OnQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  if (type == QtFatalMsg) {
    Fail(HasDisplay() ? qUtf8Printable(text)
                      : "Не удалось открыть окно: графический дисплей недоступен.");
  }
  if (text.startsWith("The X11 connection broke")) {
    std::fprintf(stderr, "trig-quiz: %s\n", qUtf8Printable(text));
  }
}

QPalette LightPalette() {
  QPalette palette(qt::ToQt(kFormColour), qt::ToQt(kFormColour));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, qt::ToQt(kTextColour));
  }
  palette.setColor(QPalette::Highlight, QColor(0, 100, 190));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

class QtFrontEnd final : public FrontEnd {
 public:
  QtFrontEnd() {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(LightPalette());
    QApplication::setWindowIcon(QIcon(":/icon.png"));
  }

  std::unique_ptr<Window> MakeWindow(const FormLayout& layout, WindowEvents& events) override {
    return std::make_unique<qt::QtWindow>(layout, events);
  }

  void Run() override { QApplication::exec(); }
  void End() override { QApplication::exit(); }

 private:
  // Qt would act on the real command line, so it is given one with no arguments.
  std::string name_ = "trig-quiz";
  std::array<char*, 2> argv_{name_.data(), nullptr};
  int argc_ = 1;
  QApplication application_{argc_, argv_.data()};
};

}  // namespace

std::unique_ptr<FrontEnd> OpenFrontEnd() {
  qInstallMessageHandler(OnQtMessage);
  QApplication::setDesktopSettingsAware(false);
  return std::make_unique<QtFrontEnd>();
}

void ShowFailureDialog(const char* message) {
  if (HasDisplay()) {
    QMessageBox dialog(QMessageBox::Critical, kFailureCaption, message);
    dialog.addButton("Закрыть", QMessageBox::AcceptRole);
    dialog.exec();
  }
}

}  // namespace toolkit
