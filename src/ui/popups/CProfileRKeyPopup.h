#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The profile context menu: import, export, rename, delete. The first code byte is the profile
// command (0..3); the owner opens it with opener id 2049 + profile slot.
class CProfileRKeyPopup final : public CMenuPopup {
public:
    CProfileRKeyPopup(CDlgBase& owner, const RowImages& images);
};

} // namespace tarvik
