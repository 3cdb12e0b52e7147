#pragma once

#include <array>
#include <functional>
#include <string>

#include "toolkit/form.h"

namespace screens {

// The captions of Label2 on screens 1 to 6.
using ResultCaptions = std::array<std::string, 6>;

// The result screen. It works out the grade when it loads, and its button ends the program.
class Form11 final : public toolkit::Form {
 public:
  Form11(toolkit::FrontEnd& front_end, std::function<ResultCaptions()> read_results);

 private:
  void Load() override;
  void Click() override;

  const std::function<ResultCaptions()> read_results_;
};

}  // namespace screens
