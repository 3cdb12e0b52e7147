// The toolkit's rules, tried on the real screens, and its arithmetic.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "assets/pictures.h"
#include "tests/pupil.h"
#include "toolkit/numbers.h"
#include "toolkit/picture.h"

namespace tests {
namespace {

using namespace screens;
using toolkit::Key;

TEST(Form, TabWalksTheRingBothWaysAndChoosesNothing) {
  const std::map<int, Controls> rings{
      {1, {Text1(0), Text1(1), Picture1, Command1}},
      {2, {Text1(0), Text1(1), Command1, Picture1}},
      {3, {Text1(0), Text1(1), Command1, Picture1}},
      {4, {Text1(0), Text1(1), Text1(2), Text1(3), Command1, Picture1}},
      {5, {Command1, Picture1, Text1(0), Text1(1), Text1(2), Text1(3)}},
      {6, {Command1, Picture1, Text1(0), Text1(1), Text1(2), Text1(3)}},
      {7, {Command1, Picture1, Option1, Option2, Picture2}},
      {8, {Command1, Picture1, Option1, Option2}},
      {9, {Command1, Picture1, Option1, Option2, Option3}},
      {10, {Command1, Picture1, Option1, Option2, Option3, Picture2}},
      {11, {Command1}},
  };
  for (const auto& [screen, ring] : rings) {
    SCOPED_TRACE(screen);
    Pupil pupil(screen);
    // The focus is checked before each Tab, so the first round tests where the screen starts. The
    // last Tab wraps round to the first control again.
    for (const ControlId control : ring) {
      EXPECT_EQ(pupil.Focus(), control);
      pupil.Press(Key::kTab);
    }
    // From the first control, Shift+Tab must wrap to the last and then walk back through the whole
    // ring.
    for (const ControlId control : Controls(ring.rbegin(), ring.rend())) {
      pupil.Press(Key::kShiftTab);
      EXPECT_EQ(pupil.Focus(), control);
    }
    // The walk has given the focus to every option in the ring, and that alone must not mark one.
    EXPECT_EQ(pupil.Chosen(), Controls{});
  }
}

TEST(Form, OnlyAnotherOptionOfItsGroupClearsAnOption) {
  Pupil pupil(10);
  // A second click on a chosen option leaves it chosen; it does not switch it off.
  pupil.Click(Option1, 2);
  EXPECT_EQ(pupil.Chosen(), Controls{Option1});
  pupil.Click(Option3, 2);
  pupil.Click(Option2);
  // Option2 cleared Option1, which shares the form with it, but not Option3, whose parent is
  // Picture1.
  EXPECT_EQ(pupil.Chosen(), (Controls{Option2, Option3}));
}

TEST(Form, ArrowsMoveTheChoiceRoundItsGroup) {
  struct Case {
    int screen;
    ControlId from;
    Key arrow;
    ControlId to;
  };
  // On screen 9, left from Option1 wraps to Option3. On screen 10 the form's group is only Option1
  // and Option2, so right from Option2 wraps to Option1, and Option3, alone in its group, stays
  // where it is.
  for (const Case& test : std::vector<Case>{{9, Option1, Key::kRightOrDown, Option2},
                                            {9, Option1, Key::kLeftOrUp, Option3},
                                            {10, Option2, Key::kRightOrDown, Option1},
                                            {10, Option3, Key::kLeftOrUp, Option3}}) {
    Pupil pupil(test.screen);
    pupil.Click(test.from);
    pupil.Press(test.arrow);
    EXPECT_EQ(pupil.Chosen(), Controls{test.to});
    EXPECT_EQ(pupil.Focus(), test.to);
  }
}

TEST(Form, OnlyATextBoxGetsTheArrowsAndNothingGetsEnterOrEscape) {
  for (const Key key : {Key::kLeftOrUp, Key::kRightOrDown, Key::kEnter, Key::kEscape}) {
    // Screen 1 opens in a text box, so the arrows are left to it and Press returns false. Enter
    // and Escape are kept from it.
    EXPECT_EQ(Pupil(1).Press(key), key == Key::kEnter || key == Key::kEscape);
    Pupil on_button(5);
    EXPECT_TRUE(on_button.Press(key));
    EXPECT_EQ(on_button.Focus(), Command1);
    // An empty label shows that Enter did not press the button, since a press with empty boxes
    // would have put "?" there.
    EXPECT_EQ(on_button.Result(), "");
  }
}

TEST(Form, ALateClickOnAHiddenScreenDoesNothingAndClosingEnds) {
  Pupil pupil(8);
  pupil.Click(Option1);
  // The first click passes screen 8 and hides it. If the second had any effect, the log would show
  // screen 9 again.
  pupil.Click(Command1, 2);
  pupil.LookAt(9);
  pupil.Close();
  EXPECT_EQ(pupil.History(), (Log{"load 8", "show 8", "load 9", "show 9", "hide 8", "end"}));
}

TEST(Numbers, TheLeadingNumberIsRead) {
  // Spaces in front are skipped and whatever follows the number is ignored. Text without a number
  // reads as 0, which the grade relies on for empty captions.
  const std::map<std::string, double> readings{{" 2", 2}, {"  12 ?", 12}, {"-1.5", -1.5}, {"", 0},
                                               {" ", 0},  {"?", 0},       {"nan", 0}};
  for (const auto& [text, number] : readings) {
    EXPECT_EQ(toolkit::LeadingNumber(text), number) << text;
  }
}

TEST(Numbers, HalvesRoundToEvenAndTooMuchIsAnError) {
  EXPECT_EQ(toolkit::ToInt16(2.5), 2);
  EXPECT_EQ(toolkit::ToInt16(3.5), 4);
  // 32767.5 would round to 32768, one past the largest 16-bit value.
  EXPECT_THROW(toolkit::ToInt16(32767.5), std::overflow_error);
}

TEST(Picture, KeepsItsShapeAndItsColoursAtAnyScale) {
  for (const double scale : {1.0, 1.1, 1.25, 1.75, 2.0, 5.0}) {
    SCOPED_TRACE(scale);
    const toolkit::Bitmap bitmap = toolkit::RenderPicture(assets::task2, scale);
    // Half a pixel of tolerance demands the nearest whole size: at a scale of 1.1 the width is
    // 421.3, so it must be 421.
    EXPECT_NEAR(bitmap.size.width, 383 * scale, 0.5);
    EXPECT_NEAR(bitmap.size.height, 179 * scale, 0.5);
    EXPECT_EQ(bitmap.pixels.back(), 0xFFDDDDDD);
    // The pixels are compared as whole numbers. With both limits met, every pixel has FF in its
    // top byte, and scaling has made none greater than the background in the last pixel.
    EXPECT_EQ(std::ranges::max(bitmap.pixels), 0xFFDDDDDD);
    EXPECT_EQ(std::ranges::min(bitmap.pixels), 0xFF000000);
  }
}

TEST(Picture, ADamagedFileIsAnError) {
  // Only the first 100 elements of the picture's data are kept, so decoding must fail rather than
  // return a partial bitmap.
  const toolkit::Picture damaged{assets::task2.plain.first(100), {}};
  EXPECT_THROW(toolkit::RenderPicture(damaged, 1), std::runtime_error);
}

}  // namespace
}  // namespace tests
