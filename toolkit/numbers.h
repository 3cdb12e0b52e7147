// Numbers as the screens write them into labels and read them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

// A blank, where a minus sign would stand, and then the digits: " 5".
std::string NumberText(int number);

// The decimal number at the start of the text, after any blanks; 0 if there is none.
double LeadingNumber(std::string_view text);

// The nearest whole number; an exact half goes to the even one. Throws if it does not fit.
std::int16_t ToInt16(double number);

}  // namespace toolkit
