/*
 * Describes screen 2: two cosines to four decimals, with the first box 40 units higher than on
 * screen 1.
 */
#include "assets/pictures.h"
#include "screens/table/forms.h"

namespace screens {

// The cosines of 25°36' and 8°45'.
TextQuestion Form2() {
  return {
      .key = {"0,9018", "0,9884"},
      .layout{
          .caption = "2",
          .client = {5775, 3465},
          .controls = ValueControls(assets::task2, /*first_box_top=*/1400),
          .tab_order = {Text1(0), Text1(1), Command1, Picture1},
      },
  };
}

}  // namespace screens
