#include "assets/pictures.h"
#include "screens/magnetism/forms.h"

namespace screens {

// Near which geographic poles do the north and the south magnetic poles lie?
ChoiceQuestion Form8() {
  return {
      .key = {{Option1, kRight}, {Option2, "???"}},
      .layout{
          .caption = "8",
          .client = {8055, 2475},
          .controls{
              {Option2, kForm, {720, 1440, 255, 255}, kOption},
              {Option1, kForm, {720, 1035, 255, 255}, kOption},
              {Picture1, kForm, {120, 120, 9375, 1695}, PictureBox{assets::task8}},
              {Command1, kForm, {3600, 1920, 1215, 495}, kNextButton},
              {Label2, kForm, {2760, 1920, 735, 495}, kResultLabel},
          },
          .tab_order = {Command1, Picture1, Option1, Option2},
      },
  };
}

}  // namespace screens
