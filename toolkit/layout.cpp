/*
 * Turns twips and points into whole pixels and works out where a form opens. Every conversion ends
 * in Pixels, so all lengths round alike.
 */
#include "toolkit/layout.h"

#include <cmath>

namespace toolkit {
namespace {

constexpr int kTwipsPerPoint = 20;

// A client area in the corner leaves room for the window's frame and title bar.
constexpr int kCornerLeft = 60;
constexpr int kCornerTop = 375;

// Rounds to the nearest pixel: 100 twips at a scale of 1.25 are 125 / 15 = 8.33, so 8.
int Pixels(double twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

}  // namespace

Rect ToPixels(const Rect& twips, double scale) {
  return {Pixels(twips.left, scale), Pixels(twips.top, scale), Pixels(twips.width, scale),
          Pixels(twips.height, scale)};
}

int ToPixels(const Font& font, double scale) {
  // 12 points are 240 twips, which make 16 pixels at a scale of 1.
  return Pixels(font.points * kTwipsPerPoint, scale);
}

Rect ClientArea(const FormLayout& layout, Size display, double scale) {
  Rect area = ToPixels({kCornerLeft, kCornerTop, layout.client.width, layout.client.height}, scale);
  if (layout.position == StartUpPosition::kCentre) {
    area.left = (display.width - area.width) / 2;
    area.top = (display.height - area.height) / 2;
  }
  return area;
}

}  // namespace toolkit
