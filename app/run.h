#pragma once

#include "app/quiz.h"
#include "toolkit/failure.h"
#include "toolkit/front_end.h"

namespace app {

// Runs the quiz in real windows, from the given screen until the user ends it.
inline void Run(int first_screen) {
  // Guarded in two steps, so that the front end is still there to show a failure of the second.
  const auto front_end = toolkit::Guarded(toolkit::OpenFrontEnd);
  toolkit::Guarded([&] {
    Quiz quiz(*front_end);
    quiz.Screen(first_screen).Show();
    front_end->Run();
  });
}

}  // namespace app
