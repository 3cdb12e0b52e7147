#include "toolkit/win32/system.h"

namespace toolkit::win32 {

std::wstring ToWide(std::string_view utf8) {
  const int length = static_cast<int>(utf8.size());
  std::wstring wide(length, L'\0');  // Every UTF-16 unit comes from at least one byte.
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), length));
  return wide;
}

std::string ToUtf8(std::wstring_view wide) {
  std::string utf8(wide.size() * 3, '\0');  // No UTF-16 unit takes more than three bytes.
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                  utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

}  // namespace toolkit::win32
