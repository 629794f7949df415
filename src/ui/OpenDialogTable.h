#pragma once

#include "platform/WindowHost.h"

#include <array>

namespace tarvik {

// The secondary dialogs that are open, so the main window can close them before it ends.
class OpenDialogTable {
public:
    static constexpr int kCapacity = 10;

    // Takes the first empty slot; a dialog that finds all slots taken is not registered.
    bool Register(WindowId dialog);
    // Removes the dialog and moves the later entries down, so the used slots stay contiguous.
    void Unregister(WindowId dialog);
    // Asks every registered dialog to close, one after the other, each finishing before the next.
    void CloseAll(WindowHost& host);
    void Clear() { slots_.fill(kNoWindow); }
    int Count() const;
    WindowId At(int slot) const { return slots_.at(std::size_t(slot)); }

private:
    std::array<WindowId, kCapacity> slots_{};
};

// The program's one table.
OpenDialogTable& OpenDialogs();

} // namespace tarvik
