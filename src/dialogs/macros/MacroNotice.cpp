/*
 * Shows attention dialogs over a macro dialog. NoticeOver builds one with the attention caption,
 * the given text and the owner's window; ShowMacroNotice runs it as built, and AskMacroQuestion
 * first adds Cancel.
 */
#include "dialogs/macros/MacroNotice.h"

#include "dialogs/CAttentionDlg.h"
#include "dialogs/DialogIds.h"

namespace tarvik {

namespace {

CAttentionDlg NoticeOver(CDlgBase& owner, int text)
{
    return CAttentionDlg(owner.GetPlatform(), owner.Texts().Text(DialogText::Attention), owner.Texts().Text(text),
                         owner.Window());
}

} // namespace

int ShowMacroNotice(CDlgBase& owner, int text) { return NoticeOver(owner, text).DoModal(); }

bool AskMacroQuestion(CDlgBase& owner, int text)
{
    CAttentionDlg question = NoticeOver(owner, text);
    question.OfferCancel();
    return question.DoModal() == DialogResult::Ok;
}

} // namespace tarvik
