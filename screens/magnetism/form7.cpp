/*
 * Describes screen 7 as data: the key that decides what a press does, and the layout that places
 * the controls.
 */
#include "assets/pictures.h"
#include "screens/magnetism/forms.h"

namespace screens {

// Why are magnets stored as figure 74 shows?
ChoiceQuestion Form7() {
  // Option1 shows "?" and counts an error, Option2 passes. Command1 leads the tab order, so it has
  // the focus when the screen opens.
  return {
      .key = {{Option1, "?"}, {Option2, kRight}},
      .layout{
          .caption = "7",
          .client = {8025, 3300},
          .controls{
              {Picture2, kForm, {240, 1920, 2655, 1335}, Figure(assets::figure74)},
              {Option2, kForm, {720, 1320, 255, 255}, kOption},
              {Option1, kForm, {720, 960, 255, 255}, kOption},
              {Picture1, kForm, {120, 120, 8055, 1695}, PictureBox{assets::task7}},
              {Command1, kForm, {4680, 2280, 1215, 495}, kNextButton},
              {Label2, kForm, {3960, 2280, 735, 495}, kResultLabel},
          },
          .tab_order = {Command1, Picture1, Option1, Option2, Picture2},
      },
  };
}

}  // namespace screens
