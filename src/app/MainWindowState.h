#pragma once

#include <cstdint>
#include <string>

namespace tarvik {

class CDlgBase;
class SensorDpiTable;
class Settings;
struct ProfileSettings;

// Refresh: sets every control of the main window from the current profile and the configuration
// (which profile tabs show and which is selected, the DPI, lighting, polling, lift-off, debounce,
// power and pointer controls and the function box captions) and the DPI bars' range from the
// sensor table. Returns the working DPI level ordinal, which the profile holds. The caller repaints.
[[nodiscard]] int RefreshMainWindow(CDlgBase& dialog, const Settings& settings, const SensorDpiTable& table);

// Harvest: writes the state of the page controls back into the profile. Values of controls the
// window does not have are left as they are, so a refresh followed by a harvest changes nothing.
void HarvestMainWindow(const CDlgBase& dialog, ProfileSettings& profile, int workingDpiOrdinal);

// The labels the sliders show for their positions.
std::u16string SpeedLabel(int position);
std::u16string BrightnessLabel(int position);
std::u16string DebounceLabel(int position);

// Key debounce milliseconds to and from the debounce slider's position.
int DebouncePosition(std::int64_t milliseconds);
int DebounceMilliseconds(int position);

} // namespace tarvik
