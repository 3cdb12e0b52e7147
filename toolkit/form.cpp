/*
 * Holds a form's state and decides what clicks and keys do to it. Each access to a control goes
 * through LoadedWindow, which makes the window and runs Load at first use. Captions and option
 * values are kept here in maps, while the contents of text boxes live in the window alone. Input
 * comes back from the window through OnClick, OnKey and OnClose, and ends in a choice, a move of
 * the focus, Click or End.
 */
#include "toolkit/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace toolkit {
namespace {

// The control one step forward (1) or back (-1) in a ring.
ControlId Neighbour(const std::vector<ControlId>& ring, ControlId from, int step) {
  // Adding the size keeps the remainder from going negative: in a ring of 3, a step back from
  // index 0 gives (0 - 1 + 3) % 3 = 2. The ring must not be empty.
  const auto index = std::ranges::find(ring, from) - ring.begin();
  return ring[(index + step + std::ssize(ring)) % std::ssize(ring)];
}

}  // namespace

Form::Form(FrontEnd& front_end, FormLayout layout)
    : front_end_(front_end), layout_(std::move(layout)) {
  // The maps get their keys here and nowhere else, so a later at() with the id of another kind of
  // control throws instead of adding an entry.
  for (const Control& control : layout_.controls) {
    if (const auto* label = std::get_if<Label>(&control.kind)) {
      captions_[control.id] = label->caption;
    } else if (control.Is<OptionButton>()) {
      values_[control.id] = false;
    }
  }
}

void Form::Show() {
  LoadedWindow().Show();
  visible_ = true;
}

void Form::Hide() {
  LoadedWindow().Hide();
  visible_ = false;
}

std::string Form::Text(ControlId text_box) {
  return LoadedWindow().Text(text_box);
}

void Form::SetText(ControlId text_box, std::string_view text) {
  LoadedWindow().SetText(text_box, text);
}

std::string Form::Caption(ControlId label) {
  // Called for its effect: Load may set the very caption that is about to be read.
  LoadedWindow();
  return captions_.at(label);
}

void Form::SetCaption(ControlId label, std::string_view caption) {
  LoadedWindow().SetText(label, caption);
  captions_.at(label) = caption;
}

bool Form::Value(ControlId option_button) {
  LoadedWindow();
  return values_.at(option_button);
}

void Form::SetFocus(ControlId control) {
  LoadedWindow().SetFocus(control);
}

void Form::End() {
  front_end_.End();
}

void Form::OnClick(ControlId button) {
  // A click can still be on its way when the form hides.
  if (!Visible()) {
    return;
  }
  if (Find(button).Is<OptionButton>()) {
    Choose(button);
  } else {
    Click();
  }
}

bool Form::OnKey(ControlId focused, Key key) {
  switch (key) {
    case Key::kTab:
    case Key::kShiftTab:
      SetFocus(Neighbour(layout_.tab_order, focused, key == Key::kTab ? 1 : -1));
      return true;
    case Key::kLeftOrUp:
    case Key::kRightOrDown:
      if (Find(focused).Is<OptionButton>()) {
        MoveChoice(focused, key == Key::kRightOrDown ? 1 : -1);
      }
      // An arrow in a text box is left to the control, which moves its caret. Anywhere else it
      // ends here.
      return !Find(focused).Is<TextBox>();
    case Key::kEnter:
    case Key::kEscape:
      break;
  }
  return true;
}

void Form::OnClose() {
  End();
}

Window& Form::LoadedWindow() {
  // The window is stored before Load runs, so Load can use the controls without coming back into
  // this branch. The focus is set first too, which lets Load move it.
  if (!window_) {
    window_ = front_end_.MakeWindow(layout_, *this);
    window_->SetFocus(layout_.tab_order.at(0));
    Load();
  }
  return *window_;
}

const Control& Form::Find(ControlId id) const {
  const auto control = std::ranges::find(layout_.controls, id, &Control::id);
  if (control == layout_.controls.end()) {
    throw std::logic_error("В окне нет нужного элемента.");
  }
  return *control;
}

std::vector<ControlId> Form::OptionGroup(ControlId option_button) const {
  std::vector<ControlId> group;
  for (const ControlId id : layout_.tab_order) {
    // The walk follows the tab order, so the arrows step through a group in that order, and an
    // option missing from it belongs to no group.
    if (Find(id).Is<OptionButton>() && Find(id).container == Find(option_button).container) {
      group.push_back(id);
    }
  }
  return group;
}

void Form::Choose(ControlId option_button) {
  for (const ControlId id : OptionGroup(option_button)) {
    values_.at(id) = id == option_button;
    window_->SetChosen(id, id == option_button);
  }
}

void Form::MoveChoice(ControlId option_button, int step) {
  // A button alone in its group could never be cleared again, so a stray arrow leaves it be.
  const ControlId next = Neighbour(OptionGroup(option_button), option_button, step);
  if (next != option_button) {
    SetFocus(next);
    Choose(next);
  }
}

}  // namespace toolkit
