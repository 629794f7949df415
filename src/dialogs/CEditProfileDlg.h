#pragma once

#include "dialogs/CProfileNameDlg.h"

namespace tarvik {

struct ProfileSettings;

// Renames a profile; OK changes its name and nothing else. The caller saves the files.
class CEditProfileDlg final : public CProfileNameDlg {
public:
    CEditProfileDlg(Platform& platform, WindowId owner, ProfileSettings& profile);

private:
    bool Store(const std::u16string& name) override;

    ProfileSettings& profile_;
};

} // namespace tarvik
