/*
 * Builds the Qt widget for a control of the layout. MakeWidget picks the Make overload for the
 * control's kind, which sets fonts, colours and behaviour, and then places the result within its
 * parent. Two kinds need classes of their own: OptionWidget leaves its mark to the form, and
 * PictureWidget draws pixels rendered for the display's real scale.
 */
#include "toolkit/qt/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/failure.h"
#include "toolkit/picture.h"

namespace toolkit::qt {
namespace {

QFont MakeFont(const Font& font) {
  QFont result(QStringList(kFontFaces.begin(), kFontFaces.end()));
  result.setStyleHint(QFont::Serif);
  // A size in pixels ties the text to the layout's own measure; a size in points would also depend
  // on the resolution that the display reports.
  result.setPixelSize(ToPixels(font, 1));
  result.setBold(font.bold);
  return result;
}

Qt::Alignment TextAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::kCentre:
      return Qt::AlignHCenter;
    case Alignment::kRight:
      return Qt::AlignRight;
    case Alignment::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

// The palette is copied, changed in one role and set again, so the other roles keep their colours.
void SetColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, ToQt(colour));
  widget.setPalette(palette);
}

class OptionWidget final : public QRadioButton {
 public:
  // In an auto-exclusive group Qt clears the siblings by itself and refuses to uncheck the chosen
  // button, which would get in the way of SetChosen.
  explicit OptionWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

 private:
  // The form decides which option is chosen.
  void nextCheckState() override {}

  // The whole widget takes the click, not just the area that the style gives to the mark and
  // caption.
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }

  // Qt would show the focus around the caption, and there is none, so the mark gets the frame.
  void paintEvent(QPaintEvent* /*event*/) override {
    QStylePainter painter(this);
    QStyleOptionButton mark;
    initStyleOption(&mark);
    // The inset keeps the mark clear of the dotted frame, which runs along the outermost pixels.
    mark.rect = rect().adjusted(2, 2, -1, -1);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);
    if (hasFocus()) {
      painter.setPen(QPen(ToQt(kTextColour), 1, Qt::DotLine));
      painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
  }
};

// The scale starts at 0, which no display has, so the first paint renders the picture. Later
// paints reuse the bitmap until the ratio changes.
class PictureWidget final : public QFrame {
 public:
  PictureWidget(Picture picture, QWidget* parent) : QFrame(parent), picture_(picture) {}

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    // The scale changes when the window moves to another monitor.
    if (scale_ != devicePixelRatio()) {
      scale_ = devicePixelRatio();
      bitmap_ = Guarded([this] { return RenderPicture(picture_, scale_); });
    }
    // The image borrows the bitmap's memory without a copy, so it must not outlive bitmap_ or its
    // next rendering. Format_RGB32 has the same 0xFFRRGGBB layout.
    QImage image(reinterpret_cast<uchar*>(bitmap_.pixels.data()), bitmap_.size.width,
                 bitmap_.size.height, QImage::Format_RGB32);
    // Qt divides the image's size by this ratio: 300 pixels at 1.5 take up 200 units, so each
    // pixel lands on one of the display's.
    image.setDevicePixelRatio(scale_);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image);
    // The frame comes last, so a picture larger than the contents cannot cover the border.
    drawFrame(&painter);
  }

  const Picture picture_;
  double scale_ = 0;
  Bitmap bitmap_;
};

QWidget* Make(const TextBox& box, QWidget* parent) {
  auto* widget = new QLineEdit(parent);
  widget->setFont(MakeFont(box.font));
  widget->setAlignment(TextAlignment(box.alignment) | Qt::AlignVCenter);
  widget->setContextMenuPolicy(Qt::NoContextMenu);
  SetColour(*widget, QPalette::Base, box.background);
  return widget;
}

QWidget* Make(const PushButton& button, QWidget* parent) {
  auto* widget = new QPushButton(ToQt(button.caption), parent);
  widget->setFont(MakeFont(button.font));
  return widget;
}

QWidget* Make(const Label& label, QWidget* parent) {
  auto* widget = new QLabel(ToQt(label.caption), parent);
  widget->setFont(MakeFont(label.font));
  widget->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return widget;
}

QWidget* Make(const OptionButton& option, QWidget* parent) {
  auto* widget = new OptionWidget(parent);
  widget->setBackgroundRole(QPalette::Window);
  // Without the fill, the container's picture would show through around the mark.
  widget->setAutoFillBackground(true);
  SetColour(*widget, QPalette::Window, option.background);
  return widget;
}

QWidget* Make(const PictureBox& box, QWidget* parent) {
  auto* widget = new PictureWidget(box.picture, parent);
  widget->setAutoFillBackground(true);
  // The picture can hold the keyboard, but a click on it does not take the focus.
  widget->setFocusPolicy(Qt::TabFocus);
  if (box.sunken_border) {
    widget->setFrameShape(QFrame::WinPanel);
    widget->setFrameShadow(QFrame::Sunken);
  }
  return widget;
}

}  // namespace

QColor ToQt(Colour colour) {
  return {colour.red, colour.green, colour.blue};
}

QRect ToQt(const Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

QString ToQt(std::string_view text) {
  // The length is passed along because a string_view need not end in a null.
  return QString::fromUtf8(text.data(), std::ssize(text));
}

QWidget* MakeWidget(const Control& control, QWidget* parent) {
  // The overload is chosen at compile time for every kind in the variant, so a new kind without a
  // Make does not build.
  QWidget* widget = std::visit([=](const auto& kind) { return Make(kind, parent); }, control.kind);
  widget->setGeometry(ToQt(ToPixels(control.bounds, 1)));
  return widget;
}

}  // namespace toolkit::qt
