/*
 * Describes screen 9 as data, with one right option and two wrong ones that leave different marks.
 */
#include "assets/pictures.h"
#include "screens/magnetism/forms.h"

namespace screens {

// Which substance does a magnet not attract at all?
ChoiceQuestion Form9() {
  return {
      .key = {{Option1, kRight}, {Option2, "???"}, {Option3, "?"}},
      .layout{
          .caption = "9",
          .client = {7005, 3060},
          .controls{
              {Option3, kForm, {600, 1800, 255, 255}, kOption},
              {Option2, kForm, {600, 1440, 255, 255}, kOption},
              {Option1, kForm, {600, 1080, 255, 255}, kOption},
              {Picture1, kForm, {0, 120, 6975, 2295}, PictureBox{assets::task9}},
              {Command1, kForm, {2640, 2520, 1215, 495}, kNextButton},
              {Label2, kForm, {1800, 2520, 735, 495}, kResultLabel},
          },
          .tab_order = {Command1, Picture1, Option1, Option2, Option3},
      },
  };
}

}  // namespace screens
