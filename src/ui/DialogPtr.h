#pragma once

#include "ui/CDlgBase.h"

#include <memory>
#include <utility>

namespace tarvik {

// Deletes a dialog after destroying its window, so the window's teardown (onDestroy) still reaches
// the most derived class: destroying the window from ~CDlgBase would run only the base's part.
struct DestroyWindowFirst {
    void operator()(CDlgBase* dialog) const
    {
        dialog->DestroyWindow();
        std::default_delete<CDlgBase>()(dialog);
    }
};

// Owns a dialog that outlives a single call (a modeless one).
template <typename Dialog>
using DialogPtr = std::unique_ptr<Dialog, DestroyWindowFirst>;

template <typename Dialog, typename... Args>
DialogPtr<Dialog> MakeDialog(Args&&... args)
{
    return DialogPtr<Dialog>(new Dialog(std::forward<Args>(args)...));
}

} // namespace tarvik
