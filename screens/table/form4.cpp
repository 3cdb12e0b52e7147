#include "assets/pictures.h"
#include "screens/table/forms.h"

namespace screens {

// The angles whose sines are 0,2011 and 0,9529. A calculator rounds the second to 72°21', but
// 72°20' is what a four-digit table gives.
TextQuestion Form4() {
  return {
      .key = {"11", "36", "72", "20"},
      .layout{
          .caption = "4",
          .client = {6015, 3300},
          .controls = AngleControls(assets::task4, toolkit::Alignment::kRight),
          .tab_order = {Text1(0), Text1(1), Text1(2), Text1(3), Command1, Picture1},
      },
  };
}

}  // namespace screens
