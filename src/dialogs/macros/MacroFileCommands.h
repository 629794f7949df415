#pragma once

#include "macros/MacroImportExport.h"

#include <functional>
#include <string>
#include <string_view>

namespace tarvik {

class CDlgBase;

// A file name proposed for an item's name: "<name>.<extension>", with the characters a file name
// cannot hold ("/" and NUL) and line breaks replaced by "_".
[[nodiscard]] std::u16string ProposedFileName(std::u16string_view name, std::u16string_view extension);

// The macro manager's file commands on the process-wide library and SelectedMacroLocation(): export
// and import through the platform's file dialogs, telling the user with a notice what went wrong.
// The file dialogs start where the platform's dialogs choose (the folder last used, else home).
class MacroFileCommands {
public:
    // ownerClosed: true once the owner has closed while a file dialog was open; nothing is done
    // after such a dialog.
    MacroFileCommands(CDlgBase& owner, std::function<bool()> ownerClosed);

    // Writes the whole library with the selection in its header to an .mkf file; only with a macro
    // selected.
    void ExportMacro();
    // Writes the whole library with the selection (or none) in its header to an .mbf file.
    void ExportAll();
    // Each returns whether the library changed; SelectedMacroLocation() then names the item created
    // last at the top level.
    bool ImportMacro();
    bool ImportAll();

private:
    // Tells the user what an import did not do; true when it imported.
    bool Report(ImportOutcome outcome);

    CDlgBase& owner_;
    std::function<bool()> ownerClosed_;
};

} // namespace tarvik
