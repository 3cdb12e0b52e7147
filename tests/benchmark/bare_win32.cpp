// The benchmark's yardstick on Windows: a window with one box and one button. It is linked with
// the program's manifest, so both use the same themed controls.

#include <windows.h>

int main() {
  WNDCLASSW bare{};
  bare.lpszClassName = L"Bare";
  bare.lpfnWndProc = DefWindowProcW;
  bare.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  RegisterClassW(&bare);
  HWND window = CreateWindowW(L"Bare", L"1", WS_OVERLAPPEDWINDOW, 600, 460, 390, 256, nullptr,
                              nullptr, nullptr, nullptr);
  HWND box = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 144, 96, 89, 33, window,
                           nullptr, nullptr, nullptr);
  CreateWindowW(L"Button", L"Далее", WS_CHILD | WS_VISIBLE, 200, 192, 81, 33, window, nullptr,
                nullptr, nullptr);
  ShowWindow(window, SW_SHOW);
  SetFocus(box);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
  }
}
