// Small conveniences over the Windows API.
#pragma once

#include <windows.h>

#include <bit>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "toolkit/layout.h"

namespace toolkit::win32 {

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

inline COLORREF ToColorRef(Colour colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

// Windows hands pointers and handles to a callback as integers.
template <typename Pointer>
Pointer FromParam(std::integral auto param) {
  return std::bit_cast<Pointer>(param);
}

// Passes on what an API call returned, unless it is the zero that tells of failure.
template <typename Result>
Result Check(Result result) {
  if (!result) {
    const DWORD code = GetLastError();
    throw std::runtime_error("Не удалось открыть окно: ошибка Windows " + std::to_string(code) +
                             ".");
  }
  return result;
}

// Owns a handle, and gives it to Release in the end.
template <auto Release>
struct Releaser {
  void operator()(auto handle) const { Release(handle); }
};
template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

}  // namespace toolkit::win32
