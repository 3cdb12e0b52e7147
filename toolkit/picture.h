#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/layout.h"

namespace toolkit {

struct Bitmap {
  Size size;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row from the top.
};

// The picture at the display's scale, ready to be shown pixel for pixel. The plain file, which is
// quick to read, serves a scale of 1. For any other the fine one is averaged down, and so stays
// sharp.
Bitmap RenderPicture(Picture picture, double scale);

}  // namespace toolkit
