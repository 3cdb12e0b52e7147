#include "assets/pictures.h"
#include "screens/magnetism/forms.h"

namespace screens {

// Will the rod of figure 75 swing further if it is made of aluminium? Option3 lies inside
// Picture1, which makes it a group of its own: once chosen, it stays chosen beside the others.
ChoiceQuestion Form10() {
  return {
      .key = {{Option1, "?"}, {Option2, kRight}, {Option3, "?"}},
      .layout{
          .caption = "10",
          .client = {10035, 7290},
          .controls{
              {Picture2, kForm, {120, 2880, 3375, 4335}, Figure(assets::figure75)},
              {Option2, kForm, {840, 1920, 255, 255}, kOption},
              {Option1, kForm, {840, 1440, 255, 255}, kOption},
              {Picture1, kForm, {120, 120, 10335, 2655}, PictureBox{assets::task10}},
              {Option3, Picture1, {720, 2280, 255, 255}, kOption},
              {Command1, kForm, {5040, 3120, 1215, 495}, kNextButton},
              {Label2, kForm, {4320, 3120, 735, 495}, kResultLabel},
          },
          .tab_order = {Command1, Picture1, Option1, Option2, Option3, Picture2},
      },
  };
}

}  // namespace screens
