// The one way in which the program fails.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "toolkit/front_end.h"

namespace toolkit {

inline constexpr const char* kFailureCaption = "Ошибка";

// Gives the message on standard error and in a dialog, then ends the process with status 1.
[[noreturn]] inline void Fail(const char* message) noexcept {
  // Events go on arriving under the dialog, and one of them may fail in its turn.
  static bool failing = false;
  if (!std::exchange(failing, true)) {
    std::fprintf(stderr, "trig-quiz: %s\n", message);
    std::fflush(stderr);
    ShowFailureDialog(message);
  }
  std::_Exit(EXIT_FAILURE);
}

// Runs the action and turns an exception into Fail. Whatever a platform calls back is wrapped in
// this, since an exception must not unwind through the platform's event loop.
template <typename Action>
auto Guarded(Action action) noexcept {
  try {
    return action();
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

}  // namespace toolkit
