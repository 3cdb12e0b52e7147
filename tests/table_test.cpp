// The six table-lookup screens and the grade.

#include <gtest/gtest.h>

#include <array>

#include "tests/pupil.h"

namespace tests {
namespace {

using namespace screens;

Texts Key(int screen) {
  // The answers are written out again rather than taken from the screens, so that a changed key
  // there makes these tests fail.
  const std::array<Texts, 6> keys{{{"0,8886", "0,2357"},
                                   {"0,9018", "0,9884"},
                                   {"1,2045", "0,8224"},
                                   {"11", "36", "72", "20"},
                                   {"81", "18", "53", "47"},
                                   {"47", "24", "12", "29"}}};
  return keys.at(screen - 1);
}

// Takes the whole test with so many wrong answers on each screen, and turns to the result.
void TakeTest(Pupil& pupil, const std::array<int, 6>& errors) {
  for (int screen = 1; screen <= 6; ++screen) {
    pupil.LookAt(screen);
    Texts one_wrong = Key(screen);
    // Only the last box is wrong, so each press counts exactly one error. "0" is the last answer
    // of no screen.
    one_wrong.back() = "0";
    for (int i = 0; i < errors.at(screen - 1); ++i) {
      pupil.Answer(one_wrong);
    }
    pupil.Answer(Key(screen));
  }
  pupil.LookAt(11);
}

TEST(TableScreens, EachLoadsAndShowsTheNextBeforeItHides) {
  Pupil pupil(1);
  // The empty braces mean zero errors on all six screens, so each is passed at the first press.
  TakeTest(pupil, {});
  // The pupil now looks at the result screen, whose button adds the final "end" to the log.
  pupil.Click(Command1);
  // No screen is loaded twice: the result screen reads the captions of screens 1 to 6, but here
  // they are loaded already.
  EXPECT_EQ(pupil.History(), (Log{"load 1",
                                  "show 1",  //
                                  "load 2",
                                  "show 2",
                                  "hide 1",  //
                                  "load 3",
                                  "show 3",
                                  "hide 2",  //
                                  "load 4",
                                  "show 4",
                                  "hide 3",  //
                                  "load 5",
                                  "show 5",
                                  "hide 4",  //
                                  "load 6",
                                  "show 6",
                                  "hide 5",  //
                                  "load Результат",
                                  "show Результат",
                                  "hide 6",  //
                                  "end"}));
}

TEST(TableScreens, WrongBoxesAreEmptiedAndCountedAndTheLastTakesTheFocus) {
  struct Case {
    const char* name;
    int screen;
    Texts typed;
    Texts kept;
    int focused_box;
    const char* count;
  };
  // In "degrees for minutes" the boxes 0 and 1 are wrong and are emptied, 53 and 47 stay, the
  // focus ends on box 1, and the later pass shows " 2".
  const std::vector<Case> cases{
      {"both empty", 1, {"", ""}, {"", ""}, 1, " 2"},
      {"first wrong", 1, {"0,8887", "0,2357"}, {"", "0,2357"}, 0, " 1"},
      {"swapped", 2, {"0,9884", "0,9018"}, {"", ""}, 1, " 2"},
      {"second wrong", 3, {"1,2045", "0,822"}, {"1,2045", ""}, 1, " 1"},
      {"a calculator's minutes", 4, {"11", "36", "72", "21"}, {"11", "36", "72", ""}, 3, " 1"},
      {"degrees for minutes", 5, {"18", "81", "53", "47"}, {"", "", "53", "47"}, 1, " 2"},
      {"four errors count as two", 6, {"1", "2", "3", "4"}, {"", "", "", ""}, 3, " 2"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const int boxes = static_cast<int>(test.typed.size());
    Pupil pupil(test.screen);
    pupil.Answer(test.typed);
    EXPECT_FALSE(pupil.Passed());
    EXPECT_EQ(pupil.Boxes(boxes), test.kept);
    // The label holds the mark until the screen is passed; the number replaces it only then.
    EXPECT_EQ(pupil.Result(), "?");
    EXPECT_EQ(pupil.Focus(), Text1(test.focused_box));

    // All boxes are typed again, so the second press finds no error and the count is that of the
    // first press alone, capped at 2.
    pupil.Answer(Key(test.screen));
    EXPECT_TRUE(pupil.Passed());
    EXPECT_EQ(pupil.Boxes(boxes), Key(test.screen));
    EXPECT_EQ(pupil.Result(), test.count);
  }
}

TEST(TableScreens, OnlyTheExactTextIsRight) {
  // These differ from "0,8886" by a point, a space, an extra digit, a line break or a full-width
  // zero. The last is given its length of 7 so that the string keeps the null character, which a
  // plain literal would lose.
  for (const std::string& text : Texts{"0.8886",
                                       " 0,8886",
                                       "0,8886 ",
                                       "0,88860",
                                       "00,8886",
                                       "0,8886\n",
                                       "０,8886",
                                       "\xFF",
                                       {"0,8886\0", 7}}) {
    Pupil pupil(1);
    pupil.Answer({text, "0,2357"});
    // Only the wrong box is emptied; the right answer beside it stays.
    EXPECT_EQ(pupil.Boxes(2), (Texts{"", "0,2357"})) << text;
  }
}

TEST(TableScreens, AFullErrorCountDoesNotStopThePress) {
  Pupil pupil(4);
  // 8192 presses on four empty boxes make 32768 errors, one more than the count can hold.
  pupil.Click(Command1, 32768 / 4);
  // Boxes 0 and 2 are wrong. With the count full they must still be emptied, and the later one
  // must still take the focus.
  pupil.Answer({"1", "36", "7", "20"});
  EXPECT_EQ(pupil.Boxes(4), (Texts{"", "36", "", "20"}));
  EXPECT_EQ(pupil.Focus(), Text1(2));
  pupil.Answer(Key(4));
  // The cap brings the full count of 32767 down to 2.
  EXPECT_EQ(pupil.Result(), " 2");
}

TEST(Grade, FollowsTheSumOfTheCappedCounts) {
  // Each screen adds at most 2: the errors 0, 9, 0, 3, 0, 0 add up to 4 and give 16 / 4 = 4. Five
  // errors give 15 / 4 = 3, and nine give 11 / 4 = 2. Even three on every screen make only 12, so
  // 2 is the lowest grade.
  const std::vector<std::pair<std::array<int, 6>, const char*>> cases{
      {{0, 0, 0, 0, 0, 0}, " 5"}, {{1, 0, 0, 0, 0, 0}, " 4"}, {{0, 0, 0, 0, 0, 1}, " 4"},
      {{0, 9, 0, 3, 0, 0}, " 4"}, {{0, 1, 1, 1, 1, 1}, " 3"}, {{2, 2, 2, 2, 0, 0}, " 3"},
      {{2, 1, 2, 1, 2, 1}, " 2"}, {{3, 3, 3, 3, 3, 3}, " 2"},
  };
  for (const auto& [errors, grade] : cases) {
    // A new quiz for each case, so that no error count carries over to the next.
    Pupil pupil(1);
    TakeTest(pupil, errors);
    EXPECT_EQ(pupil.Result(), grade) << testing::PrintToString(errors);
  }
}

}  // namespace
}  // namespace tests
