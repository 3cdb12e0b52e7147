// All that a platform must supply. A front end makes real controls from a layout, gets and sets
// their state and reports input; what the input means is decided by Form. Texts are UTF-8, and a
// call that fails throws.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/layout.h"

namespace toolkit {

// The keys that platforms would each treat in their own way.
enum class Key { kTab, kShiftTab, kLeftOrUp, kRightOrDown, kEnter, kEscape };

// What a window reports. The calls may throw, so a front end makes them inside Guarded.
class WindowEvents {
 public:
  // A push button or an option button was clicked, with the mouse or with Space. An option
  // button never changes its own mark: it waits for SetChosen.
  virtual void OnClick(ControlId button) = 0;

  // Returns true if the key is dealt with, and the focused control must not see it.
  virtual bool OnKey(ControlId focused, Key key) = 0;

  virtual void OnClose() = 0;

 protected:
  ~WindowEvents() = default;
};

// A resizable top-level window, hidden at first. Its controls stay put when it is resized.
class Window {
 public:
  virtual ~Window() = default;

  // Brings the window up in front, holding the keyboard, and returns at once.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  virtual std::string Text(ControlId text_box) const = 0;
  virtual void SetText(ControlId text_box_or_label, std::string_view text) = 0;
  virtual void SetChosen(ControlId option_button, bool chosen) = 0;

  // The control has the keyboard whenever the window does. A text box selects its text.
  virtual void SetFocus(ControlId control) = 0;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // The layout and the receiver of the events outlive the window.
  virtual std::unique_ptr<Window> MakeWindow(const FormLayout& layout, WindowEvents& events) = 0;

  // Delivers events, one at a time, until End is called.
  virtual void Run() = 0;
  virtual void End() = 0;
};

// The build links exactly one front end, which defines these two functions.
std::unique_ptr<FrontEnd> OpenFrontEnd();

// Waits until the user dismisses the message. Does nothing where no dialog can be shown.
void ShowFailureDialog(const char* message);

}  // namespace toolkit
