#pragma once

namespace tarvik {

class CDlgBase;

// Shows UI text `text` in the attention dialog over `owner`, titled with the attention caption;
// returns how the dialog ended (DialogResult: OK, or cancel by its close button).
int ShowMacroNotice(CDlgBase& owner, int text);
// The same as a question with OK and Cancel: true only for OK.
bool AskMacroQuestion(CDlgBase& owner, int text);

} // namespace tarvik
