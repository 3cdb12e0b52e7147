#pragma once

#include <string_view>
#include <vector>

#include "screens/question_screen.h"

namespace screens {

struct TextQuestion {
  std::vector<std::string_view> key;  // The exact text for each box of Text1, index 0 first.
  toolkit::FormLayout layout;
};

// A screen whose answers are typed. It is passed when every box holds its key, character for
// character; until then each press empties the wrong boxes and counts an error for each.
class TextAnswerScreen final : public QuestionScreen {
 public:
  TextAnswerScreen(toolkit::FrontEnd& front_end, TextQuestion question, toolkit::Form& next);

 private:
  void Click() override;

  const std::vector<std::string_view> key_;
};

}  // namespace screens
