#pragma once

#include "screens/magnetism/multiple_choice_screen.h"
#include "screens/result/form11.h"
#include "screens/table/text_answer_screen.h"

namespace app {

// Owns the eleven screens and wires their order. None is loaded until it is first used.
class Quiz {
 public:
  explicit Quiz(toolkit::FrontEnd& front_end);

  // Screen 11 is the result screen. Throws if there is no such screen.
  toolkit::Form& Screen(int number);

 private:
  screens::ResultCaptions ReadResults();

  // Last screen first, so that each can be handed its next.
  screens::Form11 form11_;
  screens::MultipleChoiceScreen form10_, form9_, form8_, form7_;
  screens::TextAnswerScreen form6_, form5_, form4_, form3_, form2_, form1_;
};

}  // namespace app
