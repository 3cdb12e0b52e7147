#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/front_end.h"
#include "toolkit/layout.h"

namespace toolkit {

// A window of controls, and the rules that hold for it on every platform: loading at first use,
// the tab order, option groups, and which keys do nothing. A screen derives from it and handles
// Load and Click.
//
// Using any control loads the form, without showing it. Once loaded it stays so, hidden or not.
class Form : private WindowEvents {
 public:
  Form(FrontEnd& front_end, FormLayout layout);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  void Show();
  void Hide();
  bool Visible() const { return visible_; }

  std::string Text(ControlId text_box);
  void SetText(ControlId text_box, std::string_view text);
  std::string Caption(ControlId label);
  void SetCaption(ControlId label, std::string_view caption);
  bool Value(ControlId option_button);
  void SetFocus(ControlId control);

 protected:
  // Ends the program, with every form in it.
  void End();

 private:
  // Runs once, before the form's first use completes.
  virtual void Load() = 0;

  // Runs when the form's push button is pressed.
  virtual void Click() = 0;

  void OnClick(ControlId button) override;
  bool OnKey(ControlId focused, Key key) override;
  void OnClose() override;

  Window& LoadedWindow();
  const Control& Find(ControlId id) const;
  std::vector<ControlId> OptionGroup(ControlId option_button) const;
  void Choose(ControlId option_button);
  void MoveChoice(ControlId option_button, int step);

  FrontEnd& front_end_;
  const FormLayout layout_;
  bool visible_ = false;
  std::map<ControlId, std::string> captions_;
  std::map<ControlId, bool> values_;
  std::unique_ptr<Window> window_;
};

}  // namespace toolkit
