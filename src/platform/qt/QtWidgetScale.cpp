#include "platform/qt/QtWidgetScale.h"

#include <QFont>
#include <QWidget>

#include <algorithm>

namespace tarvik {

namespace {

// The logical DPI at which text has the size it was designed for.
constexpr double kBaseDpi = 96.0;

} // namespace

double WidgetScaleFactor(float uiScale, double logicalDpi)
{
    const double factor = logicalDpi > 0.0 ? double(uiScale) * kBaseDpi / logicalDpi : double(uiScale);
    return std::max(factor, 1.0);
}

void ScaleWidgetFont(QWidget& widget, double factor)
{
    QFont font = widget.font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    widget.setFont(font);
}

} // namespace tarvik
