/*
 * Compares each box with its key on a press, and passes only if all match.
 */
#include "screens/table/text_answer_screen.h"

#include <utility>

#include "screens/controls.h"

namespace screens {
namespace {

// No one screen may weigh more than this in the grade.
constexpr std::int16_t kMostErrorsCounted = 2;

}  // namespace

TextAnswerScreen::TextAnswerScreen(toolkit::FrontEnd& front_end, TextQuestion question,
                                   toolkit::Form& next)
    : QuestionScreen(front_end, std::move(question.layout), next), key_(std::move(question.key)) {}

void TextAnswerScreen::Click() {
  bool passed = true;
  for (int i = 0; i < std::ssize(key_); ++i) {
    if (Text(Text1(i)) != key_[i]) {
      passed = false;
      SetText(Text1(i), "");
      MarkWrong("?");
      // A later wrong box takes the focus from an earlier one, so the last keeps it.
      SetFocus(Text1(i));
    }
  }
  if (passed) {
    // Capped only on passing: four errors become 2 in the label that the grade reads.
    CapErrorCount(kMostErrorsCounted);
    Pass();
  }
}

}  // namespace screens
