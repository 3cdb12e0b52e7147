#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "screens/question_screen.h"

namespace screens {

struct Answer {
  toolkit::ControlId option{};
  std::optional<std::string_view> wrong_mark;  // What Label2 shows; the right answer has none.
};

inline constexpr std::nullopt_t kRight = std::nullopt;

struct ChoiceQuestion {
  std::vector<Answer> key;  // In the order in which a press tests the options.
  toolkit::FormLayout layout;
};

// A screen answered by choosing an option. A press acts on every chosen option: a wrong one is
// marked and counted, the right one passes the screen. It never changes the choice or the focus.
class MultipleChoiceScreen final : public QuestionScreen {
 public:
  MultipleChoiceScreen(toolkit::FrontEnd& front_end, ChoiceQuestion question, toolkit::Form& next);

 private:
  void Click() override;

  const std::vector<Answer> key_;
};

}  // namespace screens
