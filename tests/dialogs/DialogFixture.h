#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "ui/CDlgBase.h"
#include "ui/popups/PopupResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvik::test {

// A result message a chooser sent its owner, copied while it was handled.
struct ChooserReport {
    std::uint32_t message;
    PopupResult block;
    std::optional<std::u16string> path;
    // Whether the chooser's modal run was still going when the owner heard of the result.
    bool chooserStillRunning;
};

// A window that stands for the main window: it writes down every result message.
class RecordingOwner final : public WindowHandler {
public:
    explicit RecordingOwner(HeadlessWindowHost& host);
    ~RecordingOwner() override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;

    WindowId window = kNoWindow;
    std::vector<ChooserReport> reports;

private:
    HeadlessWindowHost& host_;
};

// Secondary dialogs on the headless host, with the skins of the build and the UI scale 1.0.
struct DialogFixture : ::testing::Test {
    HeadlessInstanceRegistry registry;
    HeadlessPlatform platform{registry, TARVIK_RUNTIME_DIR, "/nonexistent"};
    HeadlessWindowHost& host = platform.Host();

    DialogFixture();
    ~DialogFixture() override;

    // Runs the dialog with a script that acts on it; returns how it ended.
    int Play(CDlgBase& dialog, const std::function<void(WindowId)>& script);
    // The centre of a design rectangle, in device pixels at the current scale.
    static Point Centre(const Rect& design);
    void ClickAt(WindowId window, const Rect& design) { host.Click(window, Centre(design)); }
    // The next modal run is an attention dialog: its message is appended to `messages` (its
    // caption to `captions` when given) and it is closed with OK.
    void ExpectAttention(std::vector<std::u16string>& messages, std::vector<std::u16string>* captions = nullptr);
    // The edit field the dialog made, oldest first.
    HeadlessEditField& Field(WindowId window, std::size_t index = 0);
};

} // namespace tarvik::test
