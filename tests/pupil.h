#pragma once

#include <string>
#include <vector>

#include "app/quiz.h"
#include "screens/controls.h"
#include "tests/windowless_front_end.h"

namespace tests {

using Texts = std::vector<std::string>;
using Controls = std::vector<toolkit::ControlId>;

// A fresh quiz opened on one screen, and what a pupil can do and see there.
class Pupil {
 public:
  explicit Pupil(int screen) : screen_(screen) { quiz_.Screen(screen).Show(); }

  // Turns the pupil's attention to a screen that is already loaded.
  void LookAt(int screen) { screen_ = screen; }

  void Type(const Texts& answers) {
    for (int i = 0; i < std::ssize(answers); ++i) {
      Window().texts[screens::Text1(i)] = answers[i];
    }
  }

  void Click(toolkit::ControlId button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Window().focus = button;
      Window().events.OnClick(button);
    }
  }

  void Answer(const Texts& answers) {
    Type(answers);
    Click(screens::Command1);
  }

  // Returns false if the key is left to the focused control.
  bool Press(toolkit::Key key) { return Window().events.OnKey(Focus(), key); }
  void Close() { Window().events.OnClose(); }

  bool Passed() { return !quiz_.Screen(screen_).Visible(); }
  toolkit::ControlId Focus() { return Window().focus; }
  std::string Result() { return Window().Text(screens::Label2); }
  const Log& History() const { return front_end_.log; }

  Texts Boxes(int count) {
    Texts texts(count);
    for (int i = 0; i < count; ++i) {
      texts[i] = Window().Text(screens::Text1(i));
    }
    return texts;
  }

  Controls Chosen() {
    Controls chosen;
    for (const auto& [option, marked] : Window().marks) {
      if (marked) {
        chosen.push_back(option);
      }
    }
    return chosen;
  }

 private:
  MemoryWindow& Window() {
    return *front_end_.windows.at(screen_ == 11 ? "Результат" : std::to_string(screen_));
  }

  WindowlessFrontEnd front_end_;
  app::Quiz quiz_{front_end_};
  int screen_;
};

}  // namespace tests
