// The names and the looks that the screens' controls share.
#pragma once

#include "toolkit/layout.h"

namespace screens {

using toolkit::ControlId;
using toolkit::kForm;
using toolkit::PictureBox;

inline constexpr ControlId Command1{1};
inline constexpr ControlId Label1{2};
inline constexpr ControlId Label2{3};
inline constexpr ControlId Picture1{4};
inline constexpr ControlId Picture2{5};
inline constexpr ControlId Option1{6};
inline constexpr ControlId Option2{7};
inline constexpr ControlId Option3{8};

// The answer boxes, from index 0.
constexpr ControlId Text1(int index) {
  return ControlId{9 + index};
}

inline constexpr toolkit::Font kCaptionFont{.points = 14.25};
inline constexpr toolkit::PushButton kNextButton{"Далее", kCaptionFont};
inline constexpr toolkit::Label kResultLabel{"", {.points = 20.25, .bold = true}};

}  // namespace screens
