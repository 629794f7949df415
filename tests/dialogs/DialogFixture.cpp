/*
 * Implements the dialog test fixture and the recording owner window. Around each test, the fixture
 * resets shared state: the open-dialog table, the UI scale, two UI texts and the settings stores.
 * Play and ExpectAttention queue a script for the host's next modal run, and that script acts on
 * the window once the run starts.
 */
#include "DialogFixture.h"

#include "dialogs/CAttentionDlg.h"
#include "dialogs/ChooserMessages.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"

namespace tarvik::test {

RecordingOwner::RecordingOwner(HeadlessWindowHost& host) : host_(host)
{
    // A dialog-kind window of 1127 by 740 at the origin, with this object as its handler.
    window = host_.CreateWindow(*this, {WindowKind::Dialog, kNoWindow, {0, 0, 1127, 740}, u"owner"});
}

RecordingOwner::~RecordingOwner()
{
    host_.DestroyWindow(window);
}

MessageResult RecordingOwner::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    // Messages whose lParam carries no PopupResult are not chooser results and are ignored.
    const PopupResult* block = ResultOf(lParam);
    if (!block)
        return 0;
    const std::u16string* path = PathOf(wParam);
    // The block and path are copied at once, and the modal-run count records whether the chooser
    // was still open when it reported.
    reports.push_back({message, *block, path ? std::optional(*path) : std::nullopt, host_.ActiveModalRuns() > 0});
    return 0;
}

DialogFixture::DialogFixture()
{
    OpenDialogs().Clear();
    SetUiScale(1.0f);
    TheUiTexts().SetText(4, u"OK");
    TheUiTexts().SetText(5, u"Cancel");
}

DialogFixture::~DialogFixture()
{
    SetUiScale(1.0f);
    ResetSettingsStores();
}

int DialogFixture::Play(CDlgBase& dialog, const std::function<void(WindowId)>& script)
{
    // The script is queued before DoModal starts the run it belongs to.
    host.ExpectModal([&](WindowId w) { script(w); });
    return dialog.DoModal();
}

Point DialogFixture::Centre(const Rect& design)
{
    const Rect r = ScaledRect(design.left, design.top, design.right, design.bottom);
    // Integer midpoint of the scaled rectangle; for example, a scaled rectangle of {391, 234, 460,
    // 254} gives (425, 244).
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void DialogFixture::ExpectAttention(std::vector<std::u16string>& messages, std::vector<std::u16string>* captions)
{
    host.ExpectModal([this, &messages, captions](WindowId w) {
        auto* notice = dynamic_cast<CAttentionDlg*>(host.HandlerOf(w));
        ASSERT_NE(notice, nullptr) << "the modal run is not an attention dialog";
        messages.push_back(notice->Message());
        if (captions)
            captions->push_back(notice->Caption());
        notice->OnOK();
    });
}

HeadlessEditField& DialogFixture::Field(WindowId window, std::size_t index)
{
    const std::vector<HeadlessEditField*> fields = platform.EditFields(window);
    // An index past the dialog's fields throws rather than handing back a reference to nothing.
    if (index >= fields.size())
        throw std::out_of_range("the dialog has no such edit field");
    return *fields[index];
}

} // namespace tarvik::test
