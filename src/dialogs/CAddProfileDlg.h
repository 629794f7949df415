#pragma once

#include "dialogs/CProfileNameDlg.h"

#include <optional>

namespace tarvik {

class Settings;

// Names a new profile. OK adds it to the settings (one more profile in use, the first free slot
// reset to the defaults and given the name); the caller saves the configuration and the profiles.
// With all five slots in use nothing is added and the dialog ends with cancel.
class CAddProfileDlg final : public CProfileNameDlg {
public:
    CAddProfileDlg(Platform& platform, WindowId owner, Settings& settings);

    // The slot the profile went to, after OK.
    std::optional<int> Slot() const { return slot_; }

private:
    bool Store(const std::u16string& name) override;

    Settings& settings_;
    std::optional<int> slot_;
};

} // namespace tarvik
