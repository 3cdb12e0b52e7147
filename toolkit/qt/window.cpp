/*
 * Turns a form's layout into a Qt window and links it to the form's event receiver. widgets_ leads
 * from an id to its widget, with kForm standing for the window itself, and a property on each
 * widget leads back to the id. Calls from the form look up the widget and set it; clicks, keys and
 * closing go out to the receiver inside Guarded.
 */
#include "toolkit/qt/window.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScreen>
#include <optional>

#include "toolkit/failure.h"
#include "toolkit/qt/widgets.h"

namespace toolkit::qt {
namespace {

// The property in which a widget keeps its ControlId.
constexpr const char* kIdProperty = "controlId";

std::optional<Key> ToKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Shift decides, not the key code, since Qt usually reports Shift+Tab as Key_Backtab.
      return event.modifiers().testFlag(Qt::ShiftModifier) ? Key::kShiftTab : Key::kTab;
    case Qt::Key_Left:
    case Qt::Key_Up:
      return Key::kLeftOrUp;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return Key::kRightOrDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kEnter;
    case Qt::Key_Escape:
      return Key::kEscape;
    default:
      return std::nullopt;
  }
}

}  // namespace

QtWindow::QtWindow(const FormLayout& layout, WindowEvents& events)
    : events_(events), widgets_{{kForm, this}} {
  setWindowTitle(ToQt(layout.caption));
  const QRect display = screen()->geometry();
  const Rect area = ClientArea(layout, {display.width(), display.height()}, 1);
  // ClientArea counts from the display's own corner, which on a second monitor is not at 0, 0,
  // hence the shift.
  setGeometry(ToQt(area).translated(display.topLeft()));
  for (const Control& control : layout.controls) {
    Add(control);
  }
}

void QtWindow::Show() {
  show();
  activateWindow();
  // Without this, a button shows that it has the focus only after the first Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void QtWindow::Hide() {
  hide();
}

std::string QtWindow::Text(ControlId text_box) const {
  // Reading the property by name serves every widget that has a text, without a cast to its class.
  return widgets_.at(text_box)->property("text").toString().toStdString();
}

void QtWindow::SetText(ControlId text_box_or_label, std::string_view text) {
  widgets_.at(text_box_or_label)->setProperty("text", ToQt(text));
}

void QtWindow::SetChosen(ControlId option_button, bool chosen) {
  // Setting the mark from code does not emit clicked, so it does not come back as OnClick.
  widgets_.at(option_button)->setProperty("checked", chosen);
}

void QtWindow::SetFocus(ControlId control) {
  // With this reason a line edit selects all its text, as it does when reached by Tab.
  widgets_.at(control)->setFocus(Qt::TabFocusReason);
}

void QtWindow::Add(const Control& control) {
  // The container's widget must exist by now, or at() throws; this is why the layout lists a
  // container before its contents.
  QWidget* widget = MakeWidget(control, widgets_.at(control.container));
  widgets_[control.id] = widget;
  // Each new widget goes beneath its siblings, so the first in the layout ends up on top.
  widget->lower();
  widget->setProperty(kIdProperty, static_cast<int>(control.id));
  widget->installEventFilter(this);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this,
            [this, id = control.id] { Guarded([&] { events_.OnClick(id); }); });
  }
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
  // Qt offers an unused key to the parent widget next, and containers carry this filter too.
  // Without the focus test one press could be handled twice.
  if (event->type() != QEvent::KeyPress || watched != focusWidget()) {
    return false;
  }
  const std::optional<Key> key = ToKey(*static_cast<QKeyEvent*>(event));
  const ControlId focused{watched->property(kIdProperty).toInt()};
  // A key that ToKey does not know gives false and goes on to the control, without OnKey being
  // asked.
  return key && Guarded([&] { return events_.OnKey(focused, *key); });
}

void QtWindow::closeEvent(QCloseEvent* /*event*/) {
  Guarded([this] { events_.OnClose(); });
}

}  // namespace toolkit::qt
