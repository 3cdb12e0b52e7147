#pragma once

#include <windows.h>

#include <map>
#include <optional>

#include "toolkit/front_end.h"
#include "toolkit/win32/native_control.h"
#include "toolkit/win32/system.h"

namespace toolkit::win32 {

class Win32Window final : public Window {
 public:
  Win32Window(const FormLayout& layout, WindowEvents& events, double scale);

  void Show() override;
  void Hide() override;
  std::string Text(ControlId text_box) const override;
  void SetText(ControlId text_box_or_label, std::string_view text) override;
  void SetChosen(ControlId option_button, bool chosen) override;
  void SetFocus(ControlId control) override;

 private:
  // The answer to a message, or none to leave the message to Windows.
  using Answer = std::optional<LRESULT>;

  static LRESULT CALLBACK Dispatch(HWND handle, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR id, DWORD_PTR self);
  void Listen(ControlId id);
  void PassOnFocus();
  Answer OnFormMessage(UINT message);
  Answer OnControlMessage(ControlId id, UINT message, WPARAM wparam, LPARAM lparam);
  Answer OnChildMessage(UINT message, WPARAM wparam, LPARAM lparam);
  Answer OnNotice(const NMHDR& notice) const;
  const NativeControl* Find(HWND handle) const;
  HWND Handle(ControlId id) const;

  WindowEvents& events_;
  std::map<ControlId, NativeControl> controls_;
  HWND focused_ = nullptr;  // Windows forgets this when the user switches to another window.
  bool taking_focus_ = false;
  Owned<HWND, DestroyWindow> form_;  // Last, since destroying it still sends messages here.
};

}  // namespace toolkit::win32
