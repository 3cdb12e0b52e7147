/*
 * Describes screen 6, whose key reads 47°24' and 12°29'. Its boxes are centred, where those of
 * screens 4 and 5 align right.
 */
#include "assets/pictures.h"
#include "screens/table/forms.h"

namespace screens {

// The angles whose tangents are 1,0875 and 0,2214.
TextQuestion Form6() {
  return {
      .key = {"47", "24", "12", "29"},
      .layout{
          .caption = "6",
          .client = {6015, 3330},
          .controls = AngleControls(assets::task6, toolkit::Alignment::kCentre),
          .tab_order = {Command1, Picture1, Text1(0), Text1(1), Text1(2), Text1(3)},
      },
  };
}

}  // namespace screens
