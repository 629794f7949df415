#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The DPI-lock submenu of the function menu: locks at 200..1200 DPI (type 0x50). Its result text
// is UI text 36, "-" and the row text.
class CDPILockPopup final : public CMenuPopup {
public:
    CDPILockPopup(CDlgBase& owner, const RowImages& images);

private:
    void FillResult(int index) override;

    std::u16string prefix_;
};

} // namespace tarvik
