// A Qt widget for each kind of control. Qt applies the display's scale by itself, so all that is
// handed to it, but for the pictures, is at a scale of 1.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string_view>

#include "toolkit/layout.h"

namespace toolkit::qt {

QColor ToQt(Colour colour);
QRect ToQt(const Rect& rect);
QString ToQt(std::string_view text);

// The parent owns the widget.
QWidget* MakeWidget(const Control& control, QWidget* parent);

}  // namespace toolkit::qt
