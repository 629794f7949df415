#pragma once

class QWidget;

namespace tarvik {

// The widgets Qt draws for the program (file dialogs, the tray icon's menu) are made as much
// larger as the program's own windows: by the UI scale, less what the desktop's text scaling
// already gave them (its logical DPI over 96), as the program's native edit fields are; never
// smaller than the desktop draws them.
[[nodiscard]] double WidgetScaleFactor(float uiScale, double logicalDpi);

// Enlarges the widget's font (and so its children's) by the factor.
void ScaleWidgetFont(QWidget& widget, double factor);

} // namespace tarvik
