#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// The macro manager's insert menu: left, right or middle click, a delay, a key. The first code
// byte is the insert code (0..4).
class CComboActionInsertPopup final : public CMenuPopup {
public:
    CComboActionInsertPopup(CDlgBase& owner, const RowImages& images);
};

} // namespace tarvik
