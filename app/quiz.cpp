/*
 * Builds the screens as two chains, 1 to 6 and 7 to 10, that both end on screen 11. A question
 * screen holds a reference to its successor. When screen 11 loads, it calls back into ReadResults,
 * which fetches captions through Screen.
 */
#include "app/quiz.h"

#include <array>
#include <stdexcept>

#include "screens/magnetism/forms.h"
#include "screens/table/forms.h"

namespace app {

// The callback only captures this here; it must not run before form1_ to form6_ exist.
Quiz::Quiz(toolkit::FrontEnd& front_end)
    : form11_(front_end, [this] { return ReadResults(); }),
      form10_(front_end, screens::Form10(), form11_),
      form9_(front_end, screens::Form9(), form10_),
      form8_(front_end, screens::Form8(), form9_),
      form7_(front_end, screens::Form7(), form8_),
      form6_(front_end, screens::Form6(), form11_),
      form5_(front_end, screens::Form5(), form6_),
      form4_(front_end, screens::Form4(), form5_),
      form3_(front_end, screens::Form3(), form4_),
      form2_(front_end, screens::Form2(), form3_),
      form1_(front_end, screens::Form1(), form2_) {}

toolkit::Form& Quiz::Screen(int number) {
  const std::array<toolkit::Form*, 11> forms{&form1_, &form2_, &form3_, &form4_,  &form5_, &form6_,
                                             &form7_, &form8_, &form9_, &form10_, &form11_};
  if (number < 1 || number > std::ssize(forms)) {
    throw std::out_of_range("Нужен номер экрана от 1 до 11.");
  }
  return *forms[number - 1];
}

screens::ResultCaptions Quiz::ReadResults() {
  screens::ResultCaptions results;
  // Screens 1 to 6 fill indices 0 to 5. One that was never opened is loaded by this and gives an
  // empty caption.
  for (int i = 0; i < std::ssize(results); ++i) {
    results[i] = Screen(i + 1).Caption(screens::Label2);
  }
  return results;
}

}  // namespace app
