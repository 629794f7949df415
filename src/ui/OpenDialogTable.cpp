/*
 * Keeps the window ids of the open secondary dialogs in a fixed array of slots, with the used ones
 * packed at the front and kNoWindow after them. Register fills the first empty slot and Unregister
 * closes the gap, which keeps that packing. CloseAll walks a snapshot, so dialogs that unregister
 * while closing cannot disturb it.
 */
#include "ui/OpenDialogTable.h"

#include <algorithm>

namespace tarvik {

bool OpenDialogTable::Register(WindowId dialog)
{
    // A dialog registered twice takes two slots, and Unregister then removes only the first of
    // them.
    const auto free = std::find(slots_.begin(), slots_.end(), kNoWindow);
    if (free == slots_.end())
        return false;
    *free = dialog;
    return true;
}

void OpenDialogTable::Unregister(WindowId dialog)
{
    const auto it = std::find(slots_.begin(), slots_.end(), dialog);
    // Without the kNoWindow check, unregistering kNoWindow would match the first empty slot.
    if (it == slots_.end() || dialog == kNoWindow)
        return;
    // With {A, B, C, …, J} full, removing B shifts C…J down one place; the last slot still holds J
    // until the next line clears it.
    std::move(it + 1, slots_.end(), it);
    slots_.back() = kNoWindow;
}

void OpenDialogTable::CloseAll(WindowHost& host)
{
    // A dialog may unregister while it closes and shift the table: walk a copy.
    const auto registered = slots_;
    for (const WindowId dialog : registered) {
        if (dialog != kNoWindow)
            host.SendClose(dialog);
    }
}

int OpenDialogTable::Count() const
{
    return int(std::count_if(slots_.begin(), slots_.end(), [](WindowId w) { return w != kNoWindow; }));
}

OpenDialogTable& OpenDialogs()
{
    static OpenDialogTable table;
    return table;
}

} // namespace tarvik
