#pragma once

#include "app/MainWindowIds.h"
#include "platform/Canvas.h"

#include <array>

namespace tarvik {

class CDlgBase;
class SensorDpiTable;

// One right-column section: its header, the list of its body and the body height (design pixels).
struct SectionSpec {
    unsigned header;
    int list;
    int bodyHeight;
};

// The sections from top to bottom.
inline constexpr int kSectionCount = 6;
inline constexpr std::array<SectionSpec, kSectionCount> kSections{{
    {MainControl::DpiHeader, MainList::Dpi, 196},
    {MainControl::LightingHeader, MainList::Lighting, 180},
    {MainControl::PollingHeader, MainList::Polling, 180},
    {MainControl::LiftOffHeader, MainList::LiftOff, 85},
    {MainControl::DebounceHeader, MainList::Debounce, 85},
    {MainControl::PointerHeader, MainList::Pointer, 110},
}};

// Creates every control of the main window in its list, in drawing order, then shows the bodies of
// the sections whose headers start checked (DPI and lighting).
void CreateMainWindowControls(CDlgBase& dialog, const SensorDpiTable& dpiTable);

// The design y of a section's header from the headers' checked flags; the lift-off section only
// counts while the sensor has the wide-range flag. -1 for a header that is not a section's.
int SectionHeaderTop(const CDlgBase& dialog, unsigned header, bool wideRange);

// The paint's part before the controls: the frame colour, the frame picture, the panel
// backgrounds; also moves every section header and body to its place for the headers' flags.
void PaintMainWindowBackground(CDlgBase& dialog, Canvas& canvas, const Image& frame, ColorRef frameColor,
                               bool wideRange);

// The accordion after a header click (the header has toggled itself): closes the sections the
// opening rule closes, then makes each body's visibility follow its header.
void ApplySectionClick(CDlgBase& dialog, unsigned header);
void ShowSectionBodies(CDlgBase& dialog);

// Shows the lighting controls that the lighting mode uses (only while the section is open).
void ShowLightingControlsForMode(CDlgBase& dialog, int mode);

// The button marker for `button` (1..7) over the mouse picture; nothing for any other value.
void DrawButtonMarker(CDlgBase& dialog, Canvas& canvas, int button);

} // namespace tarvik
