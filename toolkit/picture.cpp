/*
 * Decodes a grey picture and shrinks it to the display's scale by averaging areas. Covers works
 * out which stored rows or columns fall under each one on the display, and with what weight.
 * RenderPicture applies the row weights first, giving one line of stored width, and then the
 * column weights to that line.
 */
#include "toolkit/picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace toolkit {
namespace {

// assets/draw.py draws the fine files at this scale.
constexpr double kFineScale = 4;

// The run of stored rows or columns that one on the display covers, and the share of each.
struct Cover {
  std::size_t first = 0;
  std::vector<float> shares;
};

// The step is the number of stored pixels to one on the display.
std::vector<Cover> Covers(int stored_length, double step) {
  // At a step of 3.2 the first cover runs from 0 to 3.2, with shares of 0.3125 three times and
  // 0.0625 once. With 10 stored pixels and a step of 4 there are 3 covers; the last spans only 8
  // to 10, so its shares are divided by 2 and still add up to 1.
  std::vector<Cover> covers(std::lround(stored_length / step));
  double from = 0;
  for (Cover& cover : covers) {
    const double to = std::min<double>(from + step, stored_length);
    cover.first = static_cast<std::size_t>(from);
    for (int i = static_cast<int>(from); i < to; ++i) {
      const double overlap = std::min<double>(i + 1, to) - std::max<double>(i, from);
      cover.shares.push_back(static_cast<float>(overlap / (to - from)));
    }
    from = to;
  }
  return covers;
}

std::uint32_t GreyPixel(float level) {
  // The multiplication copies the level into red, green and blue: 0x80 becomes 0xFF808080.
  return 0xFF000000U | static_cast<std::uint32_t>(std::lrint(level)) * 0x010101U;
}

}  // namespace

Bitmap RenderPicture(Picture picture, double scale) {
  const auto [file, step] =
      scale == 1 ? std::pair(picture.plain, 1.0) : std::pair(picture.fine, kFineScale / scale);
  Size size;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> stored(
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height,
                            nullptr, STBI_grey),
      stbi_image_free);
  if (!stored) {
    throw std::runtime_error("Не удалось прочитать рисунок.");
  }

  const std::vector<Cover> rows = Covers(size.height, step);
  const std::vector<Cover> columns = Covers(size.width, step);
  Bitmap bitmap{{static_cast<int>(columns.size()), static_cast<int>(rows.size())}, {}};
  bitmap.pixels.reserve(columns.size() * rows.size());
  for (const Cover& row : rows) {
    std::vector<float> line(size.width);
    // Stored rows lie back to back at one byte a pixel, which STBI_grey ensures, so the pointer
    // simply runs on from one row of the cover into the next.
    const stbi_uc* source = stored.get() + row.first * line.size();
    for (const float share : row.shares) {
      for (float& level : line) {
        level += share * static_cast<float>(*source++);
      }
    }
    for (const Cover& column : columns) {
      const float* levels = line.data() + column.first;
      bitmap.pixels.push_back(
          GreyPixel(std::inner_product(column.shares.begin(), column.shares.end(), levels, 0.0F)));
    }
  }
  return bitmap;
}

}  // namespace toolkit
