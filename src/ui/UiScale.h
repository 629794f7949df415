#pragma once

#include "platform/Geometry.h"

namespace tarvik {

// The interface is laid out in design pixels; one design pixel is UiScale() device pixels.
float UiScale();
void SetUiScale(float scale);

// The screen's logical pixels per inch over 96.
double TextScale();
void SetTextScale(double scale);

// The scale for a full-screen client area of the given size: 2.0 above 2400 × 1600, 1.5 above
// 1800 × 1200, else 1.0.
float ChooseUiScale(Size fullScreenClient);

// A design length at the current scale, truncated toward zero.
int Scaled(int designPixels);
Rect ScaledRect(int left, int top, int right, int bottom);
Rect ScaledRect(const Rect& design);

} // namespace tarvik
