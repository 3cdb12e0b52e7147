#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/form.h"

namespace screens {

// What every question screen has: an error count, the result label Label2, and a next screen.
// Judging an answer is left to the two kinds of screen that derive from it.
class QuestionScreen : public toolkit::Form {
 public:
  QuestionScreen(toolkit::FrontEnd& front_end, toolkit::FormLayout layout, toolkit::Form& next);

 protected:
  // Shows the mark in Label2 and counts one error. A full count stays as it is.
  void MarkWrong(std::string_view mark);

  void CapErrorCount(std::int16_t most);

  // Leaves the error count in Label2 and gives way to the next screen.
  void Pass();

 private:
  void Load() override;

  toolkit::Form& next_;
  std::int16_t error_count_ = 0;
};

}  // namespace screens
