#pragma once

#include <windows.h>

#include "toolkit/layout.h"
#include "toolkit/picture.h"
#include "toolkit/win32/system.h"

namespace toolkit::win32 {

// A window class that only fills itself with the form's colour. Forms and picture boxes use it.
inline constexpr const wchar_t* kPlainClass = L"TrigQuizWindow";

// One child window and its looks. Its messages are handled by Win32Window, and the window itself
// is destroyed with its parent.
class NativeControl {
 public:
  NativeControl(const Control& control, HWND parent, double scale);

  ControlId Id() const { return control_.id; }
  HWND Handle() const { return handle_; }

  template <typename Kind>
  bool Is() const {
    return control_.Is<Kind>();
  }

  // Sets the colours that the control is about to draw with, and returns its background brush.
  HBRUSH PrepareColours(HDC canvas) const;

  void PaintPicture(HDC canvas) const;
  void PaintOption(HDC canvas, bool pressed) const;

 private:
  void Create(const TextBox& box);
  void Create(const PushButton& button);
  void Create(const Label& label);
  void Create(const OptionButton& option);
  void Create(const PictureBox& box);
  void CreateChild(const wchar_t* window_class, std::string_view text, DWORD style, DWORD border);
  void SetFont(const Font& font);

  const Control& control_;
  HWND parent_;
  double scale_;
  HWND handle_ = nullptr;
  Colour background_ = kFormColour;
  Owned<HBRUSH, DeleteObject> brush_;
  Owned<HFONT, DeleteObject> font_;
  Bitmap bitmap_;
};

}  // namespace toolkit::win32
