#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The DPI submenu of the function menu: three DPI functions (type 0x40).
class CDPIPopup final : public CMenuPopup {
public:
    CDPIPopup(CDlgBase& owner, const RowImages& images);
};

} // namespace tarvik
