// A front end that keeps in memory what a real one would show, so that the real rules can be
// tested without a display.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/front_end.h"

namespace tests {

using Log = std::vector<std::string>;

// Texts, marks and the focus stay in fields that can be read back, and only Show and Hide are
// logged. The log is borrowed from the front end, so that has to outlive the window.
struct MemoryWindow final : toolkit::Window {
  using ControlId = toolkit::ControlId;

  MemoryWindow(std::string_view title, toolkit::WindowEvents& receiver, Log& shared_log)
      : caption(title), events(receiver), log(shared_log) {}

  void Show() override { log.push_back("show " + caption); }
  void Hide() override { log.push_back("hide " + caption); }
  // A control never written to reads as empty, even a label with a caption in the layout, since
  // the layout's captions are not copied into texts.
  std::string Text(ControlId id) const override { return texts.contains(id) ? texts.at(id) : ""; }
  void SetText(ControlId id, std::string_view text) override { texts[id] = text; }
  void SetChosen(ControlId id, bool chosen) override { marks[id] = chosen; }
  void SetFocus(ControlId id) override { focus = id; }

  std::string caption;
  toolkit::WindowEvents& events;
  Log& log;
  std::map<ControlId, std::string> texts;
  std::map<ControlId, bool> marks;
  ControlId focus{};
};

struct WindowlessFrontEnd final : toolkit::FrontEnd {
  std::unique_ptr<toolkit::Window> MakeWindow(const toolkit::FormLayout& layout,
                                              toolkit::WindowEvents& events) override {
    auto window = std::make_unique<MemoryWindow>(layout.caption, events, log);
    // This pointer does not own the window: the caller does, and the entry dangles once the window
    // is destroyed. A second window with the same caption takes over the entry.
    windows[window->caption] = window.get();
    log.push_back("load " + window->caption);
    return window;
  }

  void Run() override {}
  void End() override { log.emplace_back("end"); }

  std::map<std::string, MemoryWindow*> windows;  // By caption.
  Log log;
};

}  // namespace tests
