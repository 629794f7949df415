#include "app/CTarvikApp.h"

#include "app/CTarvikDlg.h"

namespace tarvik {

bool CTarvikApp::InitInstance()
{
    if (!platform_.singleInstance().claim()) {
        platform_.singleInstance().activateRunning();
        return false;
    }
    auto dialog = std::make_unique<CTarvikDlg>(platform_);
    dialog->DoModal();
    return false;
}

} // namespace tarvik
