/*
 * Runs the macro manager's export and import commands on the process-wide library and
 * SelectedMacroLocation(). Each command opens a save or open dialog set up from a FileKind, and
 * stops when the dialog returns no path or ownerClosed_ reports that the owner closed meanwhile.
 * It then calls the matching model function in the tarvik namespace. Failed exports show a notice.
 * Import outcomes pass through Report, which shows the matching notice and turns the outcome into
 * the bool the caller gets.
 */
#include "dialogs/macros/MacroFileCommands.h"

#include "dialogs/macros/MacroDialogIds.h"
#include "dialogs/macros/MacroNotice.h"
#include "macros/MacroImportExport.h"
#include "macros/MacroStores.h"
#include "ui/CDlgBase.h"

#include <algorithm>
#include <optional>

namespace tarvik {

namespace {

// One kind of export file: its extension and the filter the file dialogs show.
struct FileKind {
    // Default extension handed to the dialog and used for the proposed name.
    const char16_t* extension;
    // Filter text shown by the dialog.
    const char16_t* filter;
};
constexpr FileKind kSingleMacroFile{u"mkf", u"mkf file (*.mkf)"};
constexpr FileKind kMacroSetFile{u"mbf", u"mbf file (*.mbf)"};
// The proposed name of an export of everything with nothing selected.
constexpr char16_t kAllMacrosName[] = u"AllMacroKey";

// The title comes from the owner's UI texts; the request's last member is left value-initialized.
FileDialogRequest RequestFor(const CDlgBase& owner, int titleText, const FileKind& kind, std::u16string initialName)
{
    return {owner.Texts().Text(titleText), kind.filter, kind.extension, std::move(initialName), {}};
}

} // namespace

std::u16string ProposedFileName(std::u16string_view name, std::u16string_view extension)
{
    std::u16string file(name);
    // A name such as "a/b\nc" with extension mkf becomes "a_b_c.mkf".
    std::replace_if(
        file.begin(), file.end(),
        [](char16_t c) { return c == u'/' || c == u'\0' || c == u'\r' || c == u'\n'; }, u'_');
    return file + u"." + std::u16string(extension);
}

MacroFileCommands::MacroFileCommands(CDlgBase& owner, std::function<bool()> ownerClosed)
    : owner_(owner), ownerClosed_(std::move(ownerClosed))
{
}

void MacroFileCommands::ExportMacro()
{
    // An empty selection or a folder ends the command before any dialog opens.
    const MacroItem* item = TheMacroLibrary().ItemAt(SelectedMacroLocation());
    if (item == nullptr || item->isFolder)
        return;
    const auto path = owner_.GetPlatform().GetFileDialogs().SaveFile(
        owner_.Window(),
        RequestFor(owner_, MacroText::ExportMacroTitle, kSingleMacroFile,
                   ProposedFileName(item->name, kSingleMacroFile.extension)));
    // The selection is read again for the export below, after the dialog has returned.
    if (!path || ownerClosed_())
        return;
    if (!tarvik::ExportMacro(*path, TheMacroLibrary(), SelectedMacroLocation()))
        ShowMacroNotice(owner_, MacroText::ExportFailed);
}

void MacroFileCommands::ExportAll()
{
    const MacroItem* item = TheMacroLibrary().ItemAt(SelectedMacroLocation());
    // With nothing selected the name is "AllMacroKey.mbf"; a selected folder or macro lends its
    // own name.
    const std::u16string name =
        ProposedFileName(item != nullptr ? item->name : kAllMacrosName, kMacroSetFile.extension);
    const auto path = owner_.GetPlatform().GetFileDialogs().SaveFile(
        owner_.Window(), RequestFor(owner_, MacroText::ExportAllTitle, kMacroSetFile, name));
    if (!path || ownerClosed_())
        return;
    if (!tarvik::ExportAll(*path, TheMacroLibrary(), SelectedMacroLocation()))
        ShowMacroNotice(owner_, MacroText::ExportFailed);
}

bool MacroFileCommands::ImportMacro()
{
    // An import proposes no file name.
    const auto path = owner_.GetPlatform().GetFileDialogs().OpenFile(
        owner_.Window(), RequestFor(owner_, MacroText::ImportMacroTitle, kSingleMacroFile, {}));
    if (!path || ownerClosed_())
        return false;
    // ImportSelectedLocation() receives the file's header location, and SelectedMacroLocation()
    // may be moved to the created item.
    return Report(tarvik::ImportMacro(*path, TheMacroLibrary(), SelectedMacroLocation(), ImportSelectedLocation()));
}

bool MacroFileCommands::ImportAll()
{
    const auto path = owner_.GetPlatform().GetFileDialogs().OpenFile(
        owner_.Window(), RequestFor(owner_, MacroText::ImportAllTitle, kMacroSetFile, {}));
    if (!path || ownerClosed_())
        return false;
    return Report(tarvik::ImportAll(*path, TheMacroLibrary(), SelectedMacroLocation(), ImportSelectedLocation()));
}

bool MacroFileCommands::Report(ImportOutcome outcome)
{
    // Only Imported yields true; every other outcome reports false, NoRoom without a notice.
    switch (outcome) {
    case ImportOutcome::Imported:
        return true;
    case ImportOutcome::NameClash:
        ShowMacroNotice(owner_, MacroText::NameTaken);
        break;
    case ImportOutcome::NoSource:
        ShowMacroNotice(owner_, MacroText::NothingToImport);
        break;
    case ImportOutcome::NoRoom:
        // A full level takes nothing more, without a word, as creating there does.
        break;
    }
    return false;
}

} // namespace tarvik
