/*
 * Judges a press by walking the key, marking or passing for each chosen option.
 */
#include "screens/magnetism/multiple_choice_screen.h"

#include <utility>

namespace screens {

MultipleChoiceScreen::MultipleChoiceScreen(toolkit::FrontEnd& front_end, ChoiceQuestion question,
                                           toolkit::Form& next)
    : QuestionScreen(front_end, std::move(question.layout), next), key_(std::move(question.key)) {}

void MultipleChoiceScreen::Click() {
  for (const Answer& answer : key_) {
    if (!Value(answer.option)) {
      continue;
    }
    if (answer.wrong_mark) {
      MarkWrong(*answer.wrong_mark);
    } else {
      // The loop goes on after this: on screen 10, Option2 with Option3 passes, then shows "?".
      Pass();
    }
  }
}

}  // namespace screens
