/*
 * Holds the process-wide UI and text scales in file-level variables and converts design pixels to
 * device pixels by the UI scale. ChooseUiScale only picks a scale, and the caller passes it to
 * SetUiScale.
 */
#include "ui/UiScale.h"

namespace tarvik {

namespace {

float g_uiScale = 1.0f;
double g_textScale = 1.0;

struct ScaleStep {
    int minWidth;  // exclusive
    int minHeight; // exclusive
    float scale;
};

// The steps are tried largest first, and a step needs both dimensions above its minimums. A 2560 ×
// 1440 client fails the first step (1440 ≤ 1600) and gets 1.5.
constexpr ScaleStep kScaleSteps[] = {{2400, 1600, 2.0f}, {1800, 1200, 1.5f}};

} // namespace

float UiScale() { return g_uiScale; }
void SetUiScale(float scale) { g_uiScale = scale; }
double TextScale() { return g_textScale; }
void SetTextScale(double scale) { g_textScale = scale; }

float ChooseUiScale(Size fullScreenClient)
{
    for (const ScaleStep& step : kScaleSteps) {
        if (fullScreenClient.width > step.minWidth && fullScreenClient.height > step.minHeight)
            return step.scale;
    }
    return 1.0f;
}

// At 1.5, 7 becomes 10.5 and truncates to 10, while -7 becomes -10.
int Scaled(int designPixels) { return int(float(designPixels) * g_uiScale); }

Rect ScaledRect(int left, int top, int right, int bottom)
{
    // Each edge is scaled on its own, so the width can differ from Scaled(width). At 1.5, left 1
    // and right 4 give 1 and 6, a width of 5, where Scaled(3) is 4.
    return {Scaled(left), Scaled(top), Scaled(right), Scaled(bottom)};
}

Rect ScaledRect(const Rect& design) { return ScaledRect(design.left, design.top, design.right, design.bottom); }

} // namespace tarvik
