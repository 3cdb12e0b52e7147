/*
 * Describes screen 1: two sines with a decimal comma, compared as text, so "0.8886" with a point
 * is wrong.
 */
#include "assets/pictures.h"
#include "screens/table/forms.h"

namespace screens {

// The sines of 62°42' and 13°38'.
TextQuestion Form1() {
  return {
      .key = {"0,8886", "0,2357"},
      .layout{
          .caption = "1",
          .client = {5730, 3435},
          .controls = ValueControls(assets::task1, /*first_box_top=*/1440),
          .tab_order = {Text1(0), Text1(1), Picture1, Command1},
      },
  };
}

}  // namespace screens
