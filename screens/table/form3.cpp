/*
 * Describes screen 3: two tangents that must be typed in full, so "0,822" fails where the key is
 * "0,8224".
 */
#include "assets/pictures.h"
#include "screens/table/forms.h"

namespace screens {

// The tangents of 50°18' and 39°26'.
TextQuestion Form3() {
  return {
      .key = {"1,2045", "0,8224"},
      .layout{
          .caption = "3",
          .client = {5805, 3450},
          .controls = ValueControls(assets::task3, /*first_box_top=*/1400),
          .tab_order = {Text1(0), Text1(1), Command1, Picture1},
      },
  };
}

}  // namespace screens
