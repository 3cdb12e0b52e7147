// The six table-lookup screens, and the arrangements of controls that they share.
#pragma once

#include <vector>

#include "screens/controls.h"
#include "screens/table/text_answer_screen.h"

namespace screens {

TextQuestion Form1();
TextQuestion Form2();
TextQuestion Form3();
TextQuestion Form4();
TextQuestion Form5();
TextQuestion Form6();

// Two wide boxes, one under the other, each for the value of a function.
std::vector<toolkit::Control> ValueControls(toolkit::Picture task, int first_box_top);

// Four small boxes: the degrees and the minutes of one angle, then those of another.
std::vector<toolkit::Control> AngleControls(toolkit::Picture task, toolkit::Alignment alignment);

}  // namespace screens
