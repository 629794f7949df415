#pragma once

#include "AppFixture.h"

#include "device/DeviceConstants.h"
#include "device/virtual/VirtualMouse.h"
#include "dialogs/CAttentionDlg.h"
#include "settings/ProfileFile.h"
#include "ui/ControlEvents.h"
#include "ui/controls/CCheckButton.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvik::test {

// The program shown at once, with a virtual mouse on its cable, driven through its controls.
struct MainWindowFixture : AppFixture {
    std::unique_ptr<HeadlessPlatform> platform;
    HeadlessWindowHost* host = nullptr;
    std::unique_ptr<VirtualMouse> mouse;

    MainWindowFixture()
    {
        WriteStartMode(u"0");
        platform = PlatformAt(home);
        host = &platform->Host();
        mouse = std::make_unique<VirtualMouse>(*host);
        platform->SetHidTransport(*mouse);
        mouse->Plug(DeviceIdentity::Cable);
    }

    // Runs the program; `play` acts on the started window, with the start-up traffic forgotten.
    void Play(const std::function<void(CTarvikDlg&)>& script)
    {
        Run(*platform, [&](CTarvikDlg& dialog) {
            host->Advance(AppTimer::ConnectionCheckDelayMs);
            mouse->ClearFrames();
            script(dialog);
        });
    }

    // Clicks the middle of a control as it is placed now (the paint places the sections).
    void ClickControl(CTarvikDlg& dialog, unsigned id)
    {
        host->Snapshot(dialog.Window());
        const CControlBase* control = dialog.FindControl(id);
        ASSERT_NE(control, nullptr) << id;
        const Rect r = control->GetRect();
        host->Click(dialog.Window(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    void OpenSection(CTarvikDlg& dialog, unsigned header)
    {
        const auto* check = dynamic_cast<const CCheckButton*>(dialog.FindControl(header));
        if (check && !check->IsChecked())
            ClickControl(dialog, header);
    }

    void ExpectProgressBar() { AppFixture::ExpectProgressBar(*host); }
    // An attention dialog that must say `text`; it is closed with OK.
    void ExpectAttention(int text)
    {
        host->ExpectModal([this, text](WindowId window) {
            const auto* notice = dynamic_cast<const CAttentionDlg*>(host->HandlerOf(window));
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->Message(), UiText(text));
            host->EndModal(window, DialogResult::Ok);
        });
    }

    std::vector<ReceivedFrame> FramesOf(std::uint8_t command) const
    {
        std::vector<ReceivedFrame> found;
        for (const ReceivedFrame& frame : mouse->Frames())
            if (frame.bytes[Frame::kCommandAt] == command)
                found.push_back(frame);
        return found;
    }

    // The current profile as the program last wrote it to its slot file.
    std::u16string ProfileFileText(int slot) const
    {
        return FileText(DataFolder() / "config" / ("default" + std::to_string(slot) + ".psf"));
    }
    static std::u16string FileText(const std::filesystem::path& path)
    {
        std::u16string text;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return text;
        char16_t c;
        while (std::fread(&c, sizeof c, 1, f) == 1)
            text.push_back(c);
        std::fclose(f);
        return text;
    }
};

} // namespace tarvik::test
