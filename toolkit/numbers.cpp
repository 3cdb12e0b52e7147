/*
 * Writes whole numbers as label text, reads a number from the start of a text, and narrows to 16
 * bits with a range check.
 */
#include "toolkit/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace toolkit {

std::string NumberText(int number) {
  return std::string(number < 0 ? "" : " ").append(std::to_string(number));
}

double LeadingNumber(std::string_view text) {
  // For a text of blanks alone the search gives npos, and min cuts that to the text's length.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  return std::isfinite(number) ? number : 0;  // from_chars also reads the words "inf" and "nan".
}

std::int16_t ToInt16(double number) {
  const double whole = std::nearbyint(number);
  // The test follows the rounding: 32767.4 fits, but 32767.5 becomes 32768 and throws. A NaN fails
  // both comparisons and throws too.
  if (whole >= INT16_MIN && whole <= INT16_MAX) {
    return static_cast<std::int16_t>(whole);
  }
  throw std::overflow_error("Переполнение: число слишком велико.");
}

}  // namespace toolkit
