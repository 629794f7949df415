#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The multimedia submenu of the function menu: consumer-control keys (type 0x80).
class CMultimediaPopup final : public CMenuPopup {
public:
    CMultimediaPopup(CDlgBase& owner, const RowImages& images);
};

} // namespace tarvik
