// The four multiple-choice screens.

#include <gtest/gtest.h>

#include "tests/pupil.h"

namespace tests {
namespace {

using namespace screens;

TEST(MagnetismScreens, APressActsOnEveryChosenOption) {
  struct Case {
    int screen;
    Controls chosen;
    const char* result;
    bool passed;
  };
  // With nothing chosen, a press leaves the label empty. With Option2 and Option3 on screen 10,
  // Option2 passes and writes " 0", then Option3 overwrites it with "?", so the screen is passed
  // but shows a mark.
  const std::vector<Case> cases{
      {7, {}, "", false},
      {7, {Option1}, "?", false},
      {7, {Option2}, " 0", true},
      {8, {Option1}, " 0", true},
      {8, {Option2}, "???", false},
      {9, {Option1}, " 0", true},
      {9, {Option2}, "???", false},
      {9, {Option3}, "?", false},
      {10, {Option1}, "?", false},
      {10, {Option2}, " 0", true},
      {10, {Option3}, "?", false},
      {10, {Option1, Option3}, "?", false},
      {10, {Option2, Option3}, "?", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(test.screen, test.chosen)));
    Pupil pupil(test.screen);
    for (const ControlId option : test.chosen) {
      pupil.Click(option);
    }
    pupil.Click(Command1);
    EXPECT_EQ(pupil.Result(), test.result);
    EXPECT_EQ(pupil.Passed(), test.passed);
    EXPECT_EQ(pupil.Chosen(), test.chosen);
    EXPECT_EQ(pupil.Focus(), Command1);
  }
}

TEST(MagnetismScreens, EachWrongPressCountsUntilTheCountIsFull) {
  // The count stops at 32767, so 40000 wrong presses must neither wrap round nor keep the right
  // answer from passing.
  for (const auto& [presses, count] : {std::pair{0, " 0"}, {5, " 5"}, {40000, " 32767"}}) {
    Pupil pupil(7);
    pupil.Click(Command1, 3);  // Nothing is chosen yet, so these do not count.
    pupil.Click(Option1);
    pupil.Click(Command1, presses);
    // This also clears Option1. If it stayed chosen, the last press would count one more error
    // before passing, and 5 would become 6.
    pupil.Click(Option2);
    pupil.Click(Command1);
    EXPECT_EQ(pupil.Result(), count);
  }
}

TEST(MagnetismScreens, TheChainEndsOnAGradeThatReadsOnlyScreens1To6) {
  Pupil pupil(7);
  for (const auto& [screen, wrong, right] : {std::tuple{7, Option1, Option2},
                                             {8, Option2, Option1},
                                             {9, Option3, Option1},
                                             {10, Option1, Option2}}) {
    // Passing has already shown this screen, so only the pupil's attention has to move.
    pupil.LookAt(screen);
    for (const ControlId button : {wrong, Command1, right, Command1}) {
      pupil.Click(button);
    }
    EXPECT_EQ(pupil.Result(), " 1");
  }
  pupil.LookAt(11);
  // Four errors were made, one a screen, yet the grade is the best one, because screens 1 to 6
  // were never taken.
  EXPECT_EQ(pupil.Result(), " 5");
  // Reading the captions loads screens 1 to 6 in the middle of the result screen's own load,
  // without showing them. Screen 10 hides last, since Pass shows the next screen first.
  EXPECT_EQ(Log(pupil.History().end() - 9, pupil.History().end()),
            (Log{"load Результат", "load 1", "load 2", "load 3", "load 4", "load 5", "load 6",
                 "show Результат", "hide 10"}));
}

}  // namespace
}  // namespace tests
