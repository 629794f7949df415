#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The office submenu of the function menu: Ctrl (and Win) shortcuts (type 0x70).
class COfficePopup final : public CMenuPopup {
public:
    COfficePopup(CDlgBase& owner, const RowImages& images);
};

} // namespace tarvik
