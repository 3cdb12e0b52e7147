/*
 * A Window built on a privately inherited QWidget, so callers reach the widget through the Window
 * interface alone. Control events come in through eventFilter, and closing through closeEvent.
 */
#pragma once

#include <QWidget>
#include <map>

#include "toolkit/front_end.h"

namespace toolkit::qt {

class QtWindow final : public Window, private QWidget {
 public:
  QtWindow(const FormLayout& layout, WindowEvents& events);

  void Show() override;
  void Hide() override;
  std::string Text(ControlId text_box) const override;
  void SetText(ControlId text_box_or_label, std::string_view text) override;
  void SetChosen(ControlId option_button, bool chosen) override;
  void SetFocus(ControlId control) override;

 private:
  void Add(const Control& control);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  WindowEvents& events_;
  // Plain pointers, so the map never deletes a widget.
  std::map<ControlId, QWidget*> widgets_;
};

}  // namespace toolkit::qt
