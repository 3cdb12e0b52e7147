/*
 * Creates one child window for a control of the layout and draws the parts that Windows does not
 * draw as wanted. The constructor picks the Create overload for the control's kind, which sets the
 * background, makes the window through CreateChild and, where there is text, gives it a font.
 * Later, Win32Window calls the painting methods as messages arrive, and they draw from the brush,
 * bitmap and handle made at construction.
 */
#include "toolkit/win32/native_control.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>

namespace toolkit::win32 {
namespace {

bool IsInstalled(const char* face) {
  // Windows calls this for a font of the family it finds, so the flag stays false when the face is
  // missing.
  const auto stop = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *FromParam<bool*>(found) = true;
    // Zero stops the enumeration, as one match is enough.
    return 0;
  };
  bool found = false;
  const Owned<HDC, DeleteDC> canvas(Check(CreateCompatibleDC(nullptr)));
  EnumFontFamiliesW(canvas.get(), ToWide(face).c_str(), stop, reinterpret_cast<LPARAM>(&found));
  return found;
}

// With none of the faces installed, Windows takes another of the roman family.
std::wstring FontFace() {
  // Static, so the installed fonts are searched once and the result serves later controls too.
  static const auto* const face = std::ranges::find_if(kFontFaces, IsInstalled);
  return ToWide(face != kFontFaces.end() ? *face : kFontFaces.front());
}

DWORD AlignmentStyle(Alignment alignment) {
  switch (alignment) {
    case Alignment::kCentre:
      return ES_CENTER;
    case Alignment::kRight:
      return ES_RIGHT;
    case Alignment::kLeft:
      break;
  }
  return ES_LEFT;
}

}  // namespace

NativeControl::NativeControl(const Control& control, HWND parent, double scale)
    : control_(control), parent_(parent), scale_(scale) {
  // Must come before the brush is made, because the overloads for text boxes and option buttons
  // replace the default background.
  std::visit([this](const auto& kind) { Create(kind); }, control.kind);
  brush_.reset(Check(CreateSolidBrush(ToColorRef(background_))));
}

HBRUSH NativeControl::PrepareColours(HDC canvas) const {
  SetTextColor(canvas, ToColorRef(kTextColour));
  SetBkColor(canvas, ToColorRef(background_));
  return brush_.get();
}

void NativeControl::PaintPicture(HDC canvas) const {
  const auto [width, height] = bitmap_.size;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // Negative for rows that run from the top.
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  SetDIBitsToDevice(canvas, 0, 0, width, height, 0, 0, 0, height, bitmap_.pixels.data(), &format,
                    DIB_RGB_COLORS);

  // No pixel is painted twice, so nothing flickers.
  ExcludeClipRect(canvas, 0, 0, width, height);
  RECT client;
  GetClientRect(handle_, &client);
  // With the picture's area excluded, this fills just what the box has left over to the right and
  // below.
  FillRect(canvas, &client, brush_.get());
}

// Windows would show the focus around the caption, and there is none, so the mark gets the frame.
void NativeControl::PaintOption(HDC canvas, bool pressed) const {
  RECT client;
  GetClientRect(handle_, &client);
  FillRect(canvas, &client, brush_.get());

  RECT mark = client;
  // At a scale of 1.5 the mark is drawn 3 pixels in from each edge, which leaves room for the
  // focus frame.
  const int margin = static_cast<int>(2 * scale_);
  InflateRect(&mark, -margin, -margin);
  // The button itself holds the chosen state, so it is asked at each painting and no copy can go
  // stale.
  const bool chosen = SendMessageW(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  // There is no theme when visual styles are off, and the classic drawing takes over.
  if (HTHEME theme = GetWindowTheme(handle_)) {
    const int at_rest = chosen ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL;
    const int held = chosen ? RBS_CHECKEDPRESSED : RBS_UNCHECKEDPRESSED;
    DrawThemeBackground(theme, canvas, BP_RADIOBUTTON, pressed ? held : at_rest, &mark, nullptr);
  } else {
    DrawFrameControl(canvas, &mark, DFC_BUTTON,
                     DFCS_BUTTONRADIO | (chosen ? DFCS_CHECKED : 0) | (pressed ? DFCS_PUSHED : 0));
  }

  if (GetFocus() == handle_) {
    // The look of the focus frame depends on the canvas's text and background colours, so they are
    // set first.
    PrepareColours(canvas);
    DrawFocusRect(canvas, &client);
  }
}

void NativeControl::Create(const TextBox& box) {
  background_ = box.background;
  CreateChild(WC_EDITW, "", ES_AUTOHSCROLL | AlignmentStyle(box.alignment), WS_EX_CLIENTEDGE);
  SetFont(box.font);
  // The margins that come with the font would leave a small box no room for two digits.
  const int margin = static_cast<int>(scale_);
  SendMessageW(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
}

void NativeControl::Create(const PushButton& button) {
  CreateChild(WC_BUTTONW, button.caption, BS_PUSHBUTTON, 0);
  SetFont(button.font);
}

void NativeControl::Create(const Label& label) {
  // Without SS_NOPREFIX an ampersand in the caption would vanish and underline the next character.
  CreateChild(WC_STATICW, label.caption, SS_CENTER | SS_NOPREFIX, 0);
  SetFont(label.font);
}

void NativeControl::Create(const OptionButton& option) {
  background_ = option.background;
  // Not the automatic style, so a click does not move the mark; it changes when SetChosen sends
  // BM_SETCHECK.
  CreateChild(WC_BUTTONW, "", BS_RADIOBUTTON, 0);
}

void NativeControl::Create(const PictureBox& box) {
  bitmap_ = RenderPicture(box.picture, scale_);
  // WS_CLIPCHILDREN keeps the picture from being painted over controls that lie inside the box.
  CreateChild(kPlainClass, "", WS_CLIPCHILDREN, box.sunken_border ? WS_EX_CLIENTEDGE : 0);
}

// Windows puts a new child beneath its siblings, which is the order that a layout gives.
void NativeControl::CreateChild(const wchar_t* window_class, std::string_view text, DWORD style,
                                DWORD border) {
  const Rect bounds = ToPixels(control_.bounds, scale_);
  // The child gets no numeric id of its own, so Win32Window recognises it by its handle.
  handle_ = Check(CreateWindowExW(border, window_class, ToWide(text).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, bounds.left,
                                  bounds.top, bounds.width, bounds.height, parent_, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
}

void NativeControl::SetFont(const Font& font) {
  LOGFONTW wanted{};
  wanted.lfHeight = -ToPixels(font, scale_);  // Negative for the height of the em square.
  wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  wanted.lfCharSet = RUSSIAN_CHARSET;
  wanted.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
  // Copies at most 31 characters; the structure was zeroed, so a terminator remains even after a
  // name that is cut short.
  FontFace().copy(wanted.lfFaceName, LF_FACESIZE - 1);
  font_.reset(Check(CreateFontIndirectW(&wanted)));
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

}  // namespace toolkit::win32
