/*
 * Builds the control lists for the table screens, so that their form functions supply just a
 * picture and one varying detail. The index of a box must match the place of its answer in the
 * key.
 */
#include "screens/table/forms.h"

namespace screens {
namespace {

toolkit::TextBox AnswerBox(toolkit::Alignment alignment) {
  return {.font = {.points = 18}, .alignment = alignment, .background = {224, 224, 224}};
}

}  // namespace

std::vector<toolkit::Control> ValueControls(toolkit::Picture task, int first_box_top) {
  const toolkit::TextBox box = AnswerBox(toolkit::Alignment::kLeft);
  // The boxes are placed relative to Picture1; a first top of 1440 puts the second at 2160.
  return {
      {Picture1, kForm, {0, 0, 5775, 2775}, PictureBox{task}},
      {Text1(0), Picture1, {2160, first_box_top, 1335, 495}, box},
      {Text1(1), Picture1, {2160, first_box_top + 720, 1335, 495}, box},
      {Command1, kForm, {3000, 2880, 1215, 495}, kNextButton},
      {Label2, kForm, {1920, 2880, 975, 495}, kResultLabel},
  };
}

std::vector<toolkit::Control> AngleControls(toolkit::Picture task, toolkit::Alignment alignment) {
  const toolkit::TextBox box = AnswerBox(alignment);
  // Text1(0) lies inside Picture1, the other boxes on the form. Picture1 starts at 0,0, so the
  // same top of 1440 puts Text1(0) level with Text1(1).
  return {
      {Text1(3), kForm, {4800, 2160, 495, 495}, box},
      {Text1(2), kForm, {3960, 2160, 495, 495}, box},
      {Text1(1), kForm, {4800, 1440, 495, 495}, box},
      {Picture1, kForm, {0, 0, 6015, 2775}, PictureBox{task}},
      {Text1(0), Picture1, {3960, 1440, 495, 495}, box},
      {Command1, kForm, {3000, 2760, 1215, 495}, kNextButton},
      {Label2, kForm, {1920, 2760, 975, 495}, kResultLabel},
  };
}

}  // namespace screens
