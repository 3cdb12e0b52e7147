/*
 * Describes screen 5, whose key reads 81°18' and 53°47', degrees before minutes. The focus starts
 * on Command1, so the pupil must move to the boxes first.
 */
#include "assets/pictures.h"
#include "screens/table/forms.h"

namespace screens {

// The angles whose cosines are 0,1513 and 0,5908.
TextQuestion Form5() {
  return {
      .key = {"81", "18", "53", "47"},
      .layout{
          .caption = "5",
          .client = {5910, 3315},
          .position = toolkit::StartUpPosition::kCorner,
          .controls = AngleControls(assets::task5, toolkit::Alignment::kRight),
          .tab_order = {Command1, Picture1, Text1(0), Text1(1), Text1(2), Text1(3)},
      },
  };
}

}  // namespace screens
