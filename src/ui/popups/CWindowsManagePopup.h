#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The window-management submenu of the function menu: the local browser key and Alt/Win shortcuts.
class CWindowsManagePopup final : public CMenuPopup {
public:
    CWindowsManagePopup(CDlgBase& owner, const RowImages& images);
};

} // namespace tarvik
