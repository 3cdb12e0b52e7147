// The four multiple-choice screens on magnetism.
#pragma once

#include "screens/controls.h"
#include "screens/magnetism/multiple_choice_screen.h"

namespace screens {

ChoiceQuestion Form7();
ChoiceQuestion Form8();
ChoiceQuestion Form9();
ChoiceQuestion Form10();

// An option lies on the task picture and has its background, so that only the mark shows.
inline constexpr toolkit::OptionButton kOption{.background = {234, 234, 234}};

constexpr PictureBox Figure(toolkit::Picture picture) {
  return {.picture = picture, .sunken_border = true};
}

}  // namespace screens
