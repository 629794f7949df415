#pragma once

namespace tarvik {

class CDlgBase;

// Shows UI text `text` in the attention dialog over `owner`, titled with the attention caption;
// returns how the dialog ended (DialogResult: OK, or cancel by its close button).
int ShowMacroNotice(CDlgBase& owner, int text);

} // namespace tarvik
