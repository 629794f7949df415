#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The lighting-mode menu: the first code byte is the mode number (0 for the mode offered last).
class CComboLightingPopup final : public CMenuPopup {
public:
    CComboLightingPopup(CDlgBase& owner, const RowImages& images);
};

} // namespace tarvik
