/*
 * Runs one copy of the program. A start that cannot claim the instance may activate the running
 * copy and returns; the first runs the main dialog modally.
 */
#include "app/CTarvikApp.h"

#include "app/CTarvikDlg.h"

namespace tarvik {

bool CTarvikApp::InitInstance()
{
    if (!platform_.GetSingleInstance().Claim()) {
        if (startWindow_ != StartWindow::Hidden)
            platform_.GetSingleInstance().ActivateRunning();
        return false;
    }
    auto dialog = std::make_unique<CTarvikDlg>(platform_);
    dialog->SetStartWindow(startWindow_);
    dialog->DoModal();
    return false;
}

} // namespace tarvik
