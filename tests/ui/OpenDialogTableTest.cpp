/*
 * Checks OpenDialogTable, a list of dialog windows with a fixed capacity. Register refuses once
 * kCapacity entries are held. Unregister closes the gap by moving later entries down, and it
 * ignores windows the table does not hold. CloseAll asks each registered window to close, in slot
 * order, and the table ends empty. ClosingDialog removes itself from the table inside OnClose and
 * records which window closed.
 */
#include "ui/OpenDialogTable.h"

#include "platform/headless/HeadlessWindowHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvik {
namespace {

// A dialog that leaves the table as soon as it is asked to close, as a real one does.
class ClosingDialog : public WindowHandler {
public:
    ClosingDialog(OpenDialogTable& table, std::vector<WindowId>& closed) : table_(table), closed_(closed) {}
    WindowId window = kNoWindow;
    void OnClose() override
    {
        closed_.push_back(window);
        table_.Unregister(window);
    }

private:
    OpenDialogTable& table_;
    std::vector<WindowId>& closed_;
};

struct OpenDialogTableTest : ::testing::Test {
    HeadlessWindowHost host;
    OpenDialogTable table;
    std::vector<WindowId> closed;
    // Owns the handlers the host is given by reference, keeping them alive for the whole test.
    std::vector<std::unique_ptr<ClosingDialog>> dialogs;

    WindowId Open()
    {
        auto dialog = std::make_unique<ClosingDialog>(table, closed);
        // The window id is kept so OnClose can record and unregister the right entry.
        dialog->window = host.CreateWindow(*dialog, {});
        dialogs.push_back(std::move(dialog));
        return dialogs.back()->window;
    }
};

TEST_F(OpenDialogTableTest, AnEleventhDialogIsNeitherRegisteredNorClosed)
{
    std::vector<WindowId> registered;
    for (int i = 0; i < OpenDialogTable::kCapacity; ++i) {
        registered.push_back(Open());
        EXPECT_TRUE(table.Register(registered.back()));
    }
    const WindowId eleventh = Open();
    // One window past capacity is refused, and CloseAll must not close it either.
    EXPECT_FALSE(table.Register(eleventh));

    table.CloseAll(host);
    EXPECT_EQ(closed, registered); // every registered one, in slot order, and only those
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(OpenDialogTableTest, UnregisteringMovesLaterEntriesDown)
{
    const WindowId a = Open(), b = Open(), c = Open();
    table.Register(a);
    table.Register(b);
    table.Register(c);
    table.Unregister(b);
    EXPECT_EQ(table.At(0), a);
    EXPECT_EQ(table.At(1), c);
    // The freed last slot reads kNoWindow, and it is the slot the next Register fills.
    EXPECT_EQ(table.At(2), kNoWindow);
    const WindowId d = Open();
    table.Register(d);
    EXPECT_EQ(table.At(2), d);
}

TEST_F(OpenDialogTableTest, UnregisteringAnUnknownDialogChangesNothing)
{
    const WindowId a = Open();
    table.Register(a);
    // An id the table does not hold and kNoWindow both leave the single entry in place.
    table.Unregister(a + 100);
    table.Unregister(kNoWindow);
    EXPECT_EQ(table.Count(), 1);
}

} // namespace
} // namespace tarvik
