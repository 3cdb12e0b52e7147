#include "screens/question_screen.h"

#include <algorithm>
#include <utility>

#include "screens/controls.h"
#include "toolkit/numbers.h"

namespace screens {

QuestionScreen::QuestionScreen(toolkit::FrontEnd& front_end, toolkit::FormLayout layout,
                               toolkit::Form& next)
    : Form(front_end, std::move(layout)), next_(next) {}

void QuestionScreen::MarkWrong(std::string_view mark) {
  SetCaption(Label2, mark);
  if (error_count_ < INT16_MAX) {
    ++error_count_;
  }
}

void QuestionScreen::CapErrorCount(std::int16_t most) {
  error_count_ = std::min(error_count_, most);
}

void QuestionScreen::Pass() {
  // The label comes first, because the result screen reads it while it is being shown.
  SetCaption(Label2, toolkit::NumberText(error_count_));
  next_.Show();
  Hide();
}

void QuestionScreen::Load() {
  error_count_ = 0;
}

}  // namespace screens
