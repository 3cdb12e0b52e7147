// A form described as data: its window, its controls and where they stand.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace toolkit {

// Layouts are measured in twips, 1/1440 of an inch. A scale of 1 means 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// The pictures are black on light grey, so the forms keep their colours on any desktop theme.
inline constexpr Colour kFormColour{240, 240, 240};
inline constexpr Colour kTextColour{0, 0, 0};

// Every control is set in the first of these faces that the computer has.
inline constexpr std::array kFontFaces{"Times New Roman", "Liberation Serif"};

struct Font {
  double points = 0;
  bool bold = false;
};

enum class Alignment { kLeft, kCentre, kRight };

struct TextBox {
  Font font;
  Alignment alignment = Alignment::kLeft;
  Colour background;
};

struct PushButton {
  std::string_view caption;
  Font font;
};

// A label centres its caption along its top edge.
struct Label {
  std::string_view caption;
  Font font;
};

// An option button is only its round mark. Those with the same container form a group.
struct OptionButton {
  Colour background;
};

// The bytes of two grey PNG files: the picture at its own size, and at four times that.
struct Picture {
  std::span<const unsigned char> plain;
  std::span<const unsigned char> fine;
};

// A picture box shows its picture from the top-left corner and may contain other controls.
struct PictureBox {
  Picture picture;
  bool sunken_border = false;
};

// Names a control within its form. The screens choose the values, from 1 up.
enum class ControlId : int {};
inline constexpr ControlId kForm{0};

struct Control {
  ControlId id{};
  ControlId container = kForm;
  Rect bounds;  // Within the container.
  std::variant<TextBox, PushButton, Label, OptionButton, PictureBox> kind;

  template <typename Kind>
  bool Is() const {
    return std::holds_alternative<Kind>(kind);
  }
};

enum class StartUpPosition { kCentre, kCorner };

struct FormLayout {
  std::string_view caption;
  Size client;
  StartUpPosition position = StartUpPosition::kCentre;
  std::vector<Control> controls;     // Topmost first; a container before what it contains.
  std::vector<ControlId> tab_order;  // The first has the focus when the form opens.
};

Rect ToPixels(const Rect& twips, double scale);

// The height of the font's em square.
int ToPixels(const Font& font, double scale);

// Where the form's client area opens on a display of the given size. Both are in pixels.
Rect ClientArea(const FormLayout& layout, Size display, double scale);

}  // namespace toolkit
