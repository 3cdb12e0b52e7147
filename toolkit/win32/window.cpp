/*
 * Runs a form and its controls by subclassing their windows. The constructor creates the form,
 * then the controls, then hooks each of them to Dispatch, which offers a message first as one sent
 * by a child to its container and then as one for the receiver itself. A handler that returns an
 * answer ends the matter, and an empty one passes the message on to Windows. Keys, clicks and
 * closing go out through WindowEvents, while focused_ remembers where the focus belongs when the
 * form is not active.
 */
#include "toolkit/win32/window.h"

#include <commctrl.h>

#include "toolkit/failure.h"

namespace toolkit::win32 {
namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

HWND CreateForm(const FormLayout& layout, double scale) {
  const Size display{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const Rect area = ClientArea(layout, display, scale);
  RECT frame{area.left, area.top, area.left + area.width, area.top + area.height};
  // Grows the wanted client area by the borders and caption, so that the area inside keeps the
  // layout's size. The style must be the one the form is created with, and FALSE says there is no
  // menu.
  Check(AdjustWindowRect(&frame, kFormStyle, FALSE));
  return Check(CreateWindowExW(0, kPlainClass, ToWide(layout.caption).c_str(), kFormStyle,
                               frame.left, frame.top, frame.right - frame.left,
                               frame.bottom - frame.top, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr));
}

std::optional<Key> ToKey(WPARAM virtual_key) {
  switch (virtual_key) {
    case VK_TAB:
      // GetKeyState gives a negative value while the key is held down.
      return GetKeyState(VK_SHIFT) < 0 ? Key::kShiftTab : Key::kTab;
    case VK_LEFT:
    case VK_UP:
      return Key::kLeftOrUp;
    case VK_RIGHT:
    case VK_DOWN:
      return Key::kRightOrDown;
    case VK_RETURN:
      return Key::kEnter;
    case VK_ESCAPE:
      return Key::kEscape;
    default:
      return std::nullopt;
  }
}

// Tab, Enter and Escape also arrive as characters, at which an edit box would beep.
bool Beeps(WPARAM character) {
  return character == L'\t' || character == L'\r' || character == L'\n' || character == VK_ESCAPE;
}

}  // namespace

Win32Window::Win32Window(const FormLayout& layout, WindowEvents& events, double scale)
    : events_(events), form_(CreateForm(layout, scale)) {
  // A container has to stand before its contents in the layout, since Handle throws for an id that
  // is not in the map yet. Each NativeControl keeps a reference to its Control, so the layout must
  // outlive this window.
  for (const Control& control : layout.controls) {
    controls_.try_emplace(control.id, control, Handle(control.container), scale);
  }
  // Hooking starts once the map is complete, so no handler meets a half-built set of controls.
  Listen(kForm);
  for (const Control& control : layout.controls) {
    Listen(control.id);
  }
  // Without this, a button may not show that it has the focus.
  SendMessageW(form_.get(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void Win32Window::Show() {
  ShowWindow(form_.get(), SW_SHOW);
  SetForegroundWindow(form_.get());
}

void Win32Window::Hide() {
  ShowWindow(form_.get(), SW_HIDE);
}

std::string Win32Window::Text(ControlId text_box) const {
  // One more than the length, for the terminator that GetWindowTextW writes. For "12" the buffer
  // holds 3 units, the call returns 2, and the resize drops the terminator.
  std::wstring text(GetWindowTextLengthW(Handle(text_box)) + 1, L'\0');
  text.resize(GetWindowTextW(Handle(text_box), text.data(), static_cast<int>(text.size())));
  return ToUtf8(text);
}

void Win32Window::SetText(ControlId text_box_or_label, std::string_view text) {
  SetWindowTextW(Handle(text_box_or_label), ToWide(text).c_str());
}

void Win32Window::SetChosen(ControlId option_button, bool chosen) {
  // Sets this one button and leaves its neighbours alone, so the caller has to clear the one
  // chosen before.
  SendMessageW(Handle(option_button), BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Window::SetFocus(ControlId control) {
  // Stored even when the form is inactive, so that PassOnFocus can apply it once the form gets the
  // focus.
  focused_ = Handle(control);
  if (controls_.at(control).Is<TextBox>()) {
    // From 0 to -1 selects the whole text, so typing replaces it.
    SendMessageW(focused_, EM_SETSEL, 0, -1);
  }
  PassOnFocus();
}

// Only while the form is the active window, since focusing a control would make it so.
void Win32Window::PassOnFocus() {
  if (GetActiveWindow() == form_.get() && IsIconic(form_.get()) == FALSE) {
    ::SetFocus(focused_);
  }
}

// The id and self are the values that Listen registered, which is how a static function finds its
// window and the receiving control.
LRESULT Win32Window::Dispatch(HWND handle, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR self) {
  Win32Window& window = *FromParam<Win32Window*>(self);
  const auto receiver = static_cast<ControlId>(id);
  const Answer answer = Guarded([&] {
    // Tried for each receiver, because a picture box can be a container just as the form can.
    if (const Answer to_child = window.OnChildMessage(message, wparam, lparam)) {
      return to_child;
    }
    return receiver == kForm ? window.OnFormMessage(message)
                             : window.OnControlMessage(receiver, message, wparam, lparam);
  });
  return answer ? *answer : DefSubclassProc(handle, message, wparam, lparam);
}

void Win32Window::Listen(ControlId id) {
  Check(SetWindowSubclass(Handle(id), Dispatch, static_cast<UINT_PTR>(id),
                          reinterpret_cast<DWORD_PTR>(this)));
}

Win32Window::Answer Win32Window::OnFormMessage(UINT message) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_SIZE:  // A form that was activated while minimised is not sent WM_SETFOCUS.
      PassOnFocus();
      return 0;
    case WM_CLOSE:
      // Answering here keeps Windows from destroying the form by default; what closing means is
      // left to the events object.
      events_.OnClose();
      return 0;
    default:
      return std::nullopt;
  }
}

Win32Window::Answer Win32Window::OnControlMessage(ControlId id, UINT message, WPARAM wparam,
                                                  LPARAM lparam) {
  const NativeControl& control = controls_.at(id);
  switch (message) {
    case WM_KEYDOWN: {
      const std::optional<Key> key = ToKey(wparam);
      // A key that OnKey does not take goes on to the control, so an arrow can still move the
      // caret in a text box.
      return key && events_.OnKey(id, *key) ? Answer(0) : std::nullopt;
    }
    case WM_CHAR:
      return Beeps(wparam) ? Answer(0) : std::nullopt;
    case WM_CONTEXTMENU:
      // Answering the message keeps the edit box's own menu from opening.
      return 0;
    case WM_SETFOCUS:
      // An option button reports a click when it merely takes the focus.
      focused_ = control.Handle();
      taking_focus_ = true;
      // Called here instead of returning no answer, because the click is reported during this call
      // and the flag must be up just for that time. OnChildMessage ignores clicks while it is set.
      DefSubclassProc(control.Handle(), message, wparam, lparam);
      taking_focus_ = false;
      return 0;
    case WM_ERASEBKGND:
      // PaintPicture covers the whole client area, so erasing first would only cause flicker.
      return control.Is<PictureBox>() ? Answer(TRUE) : std::nullopt;
    case WM_PAINT:
      if (control.Is<PictureBox>()) {
        PAINTSTRUCT paint;
        // BeginPaint also marks the area as painted; without it Windows would go on sending
        // WM_PAINT.
        control.PaintPicture(BeginPaint(control.Handle(), &paint));
        EndPaint(control.Handle(), &paint);
        return 0;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// What a control sends to its container, be that the form or a picture box.
Win32Window::Answer Win32Window::OnChildMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // The message carries the sender's handle in lparam. A command that comes from no control
      // has zero there, and Find returns null for it.
      if (const NativeControl* child = Find(FromParam<HWND>(lparam));
          child != nullptr && HIWORD(wparam) == BN_CLICKED && !taking_focus_) {
        events_.OnClick(child->Id());
      }
      break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (const NativeControl* child = Find(FromParam<HWND>(lparam))) {
        // Windows paints the background with the returned brush, which still belongs to the
        // control.
        return reinterpret_cast<LRESULT>(child->PrepareColours(FromParam<HDC>(wparam)));
      }
      break;
    case WM_NOTIFY:
      return OnNotice(*FromParam<const NMHDR*>(lparam));
    default:
      break;
  }
  return std::nullopt;
}

Win32Window::Answer Win32Window::OnNotice(const NMHDR& notice) const {
  const NativeControl* child = Find(notice.hwndFrom);
  if (child != nullptr && child->Is<OptionButton>() && notice.code == NM_CUSTOMDRAW) {
    const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(notice);
    // Only the stage before painting is answered. PaintOption draws the entire button there, and
    // CDRF_SKIPDEFAULT stops Windows from drawing its own over it.
    if (draw.dwDrawStage == CDDS_PREPAINT) {
      child->PaintOption(draw.hdc, (draw.uItemState & CDIS_SELECTED) != 0);
      return CDRF_SKIPDEFAULT;
    }
  }
  return std::nullopt;
}

// A linear search, as the map is keyed by id and not by handle. Null means that the handle belongs
// to none of the controls, the form included.
const NativeControl* Win32Window::Find(HWND handle) const {
  for (const auto& [id, control] : controls_) {
    if (control.Handle() == handle) {
      return &control;
    }
  }
  return nullptr;
}

HWND Win32Window::Handle(ControlId id) const {
  // The form has no entry in the map, hence the separate case. An unknown id makes at() throw.
  return id == kForm ? form_.get() : controls_.at(id).Handle();
}

}  // namespace toolkit::win32
