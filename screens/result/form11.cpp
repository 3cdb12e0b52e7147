/*
 * Turns the error counts of screens 1 to 6 into a grade. Load fetches their captions through the
 * callback, and Grade adds up the numbers in them. The grade then goes into Label2, and a press of
 * the button ends the program.
 */
#include "screens/result/form11.h"

#include <utility>

#include "screens/controls.h"
#include "toolkit/numbers.h"

namespace screens {
namespace {

toolkit::FormLayout Layout() {
  return {
      .caption = "Результат",
      .client = {7875, 3570},
      .controls{
          {Command1, kForm, {3360, 2198, 1215, 495}, toolkit::PushButton{"Выход", kCaptionFont}},
          {Label1, kForm, {3030, 878, 1815, 375}, toolkit::Label{"Результат:", kCaptionFont}},
          {Label2, kForm, {3600, 1478, 735, 495}, kResultLabel},
      },
      .tab_order = {Command1},
  };
}

// 5 for no errors, 4 for one to four, 3 for five to eight, 2 for nine to twelve.
int Grade(const ResultCaptions& results) {
  double total = 0;
  for (const std::string& caption : results) {
    // An empty caption reads as 0, so a screen that was never taken costs nothing.
    total += toolkit::LeadingNumber(caption);
  }
  // The division drops the remainder: 4 errors give 16 / 4 = 4, but 5 give 15 / 4 = 3.
  return toolkit::ToInt16(20 - total) / 4;
}

}  // namespace

Form11::Form11(toolkit::FrontEnd& front_end, std::function<ResultCaptions()> read_results)
    : Form(front_end, Layout()), read_results_(std::move(read_results)) {}

void Form11::Load() {
  SetCaption(Label2, toolkit::NumberText(Grade(read_results_())));
}

void Form11::Click() {
  End();
}

}  // namespace screens
