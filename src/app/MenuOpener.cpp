/*
 * Reports true only when the menu slot holds a CWndPopup whose recorded opener id equals `opener`.
 */
#include "app/MenuOpener.h"

#include "app/MainWindowIds.h"
#include "ui/CDlgBase.h"
#include "ui/popups/CWndPopup.h"

namespace tarvik {

bool MenuOpenedBy(const CDlgBase& window, unsigned opener)
{
    const auto* menu = dynamic_cast<const CWndPopup*>(window.Popup(MainPopupSlot::Menu));
    return menu != nullptr && menu->OpenerId() == opener;
}

} // namespace tarvik
