// The front end for Windows, on the system's own windows and controls.

#include "toolkit/front_end.h"

#include <windows.h>

#include <commctrl.h>

#include "toolkit/failure.h"
#include "toolkit/win32/system.h"
#include "toolkit/win32/window.h"

namespace toolkit {
namespace {

// The manifest declares the program aware of the density, so Windows tells the true one.
double DisplayScale() {
  // A null window asks for the canvas of the whole screen, which has to be given back once it is
  // read.
  HDC display = win32::Check(GetDC(nullptr));
  const double dots_per_inch = GetDeviceCaps(display, LOGPIXELSX);
  ReleaseDC(nullptr, display);
  // The default is 96 dots per inch, so 144 gives a scale of 1.5.
  return dots_per_inch / USER_DEFAULT_SCREEN_DPI;
}

class Win32FrontEnd final : public FrontEnd {
 public:
  Win32FrontEnd() {
    InitCommonControls();
    WNDCLASSW plain{};
    plain.lpszClassName = win32::kPlainClass;
    // Windows of this class have no behaviour of their own; Win32Window adds it by subclassing
    // them.
    plain.lpfnWndProc = DefWindowProcW;
    plain.hInstance = GetModuleHandleW(nullptr);
    plain.hIcon = LoadIconW(plain.hInstance, L"PROGRAM_ICON");
    plain.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    plain.hbrBackground = win32::Check(CreateSolidBrush(win32::ToColorRef(kFormColour)));
    // Forms and picture boxes need this class, so it is registered before MakeWindow can run.
    // Registering the name twice fails, and Check then throws.
    win32::Check(RegisterClassW(&plain));
  }

  std::unique_ptr<Window> MakeWindow(const FormLayout& layout, WindowEvents& events) override {
    return std::make_unique<win32::Win32Window>(layout, events, DisplayScale());
  }

  void Run() override {
    MSG message;
    // Zero means the quit message and -1 an error, so both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  void End() override { PostQuitMessage(0); }
};

}  // namespace

std::unique_ptr<FrontEnd> OpenFrontEnd() {
  return std::make_unique<Win32FrontEnd>();
}

void ShowFailureDialog(const char* message) {
  MessageBoxW(nullptr, win32::ToWide(message).c_str(), win32::ToWide(kFailureCaption).c_str(),
              MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace toolkit
