#pragma once

#include "core/ColorRef.h"
#include "ui/DialogResult.h"
#include "ui/WindowMessages.h"
#include "ui/controls/ControlConstants.h"
#include "ui/popups/PopupConstants.h"

#include <cstdint>

namespace tarvik {

// Controls of the macro windows. The macro tree (ControlId::TreeList) and the action list
// (ControlId::ActionList) carry their ids themselves; close, OK and cancel are DialogControlId.
namespace MacroControlId {
// The macro manager and the macro chooser.
inline constexpr unsigned TreeCaption = 2025;
inline constexpr unsigned TreeScrollBar = 2021;
// The macro manager.
inline constexpr unsigned ActionCaption = 2026; // also the label of the insert menu
inline constexpr unsigned RecordDelaysLabel = 2027;
inline constexpr unsigned LoopWhileHeldLabel = 2028;
inline constexpr unsigned LoopToggleLabel = 2029;
inline constexpr unsigned LoopCountLabel = 2030;
inline constexpr unsigned Record = 2018;
inline constexpr unsigned RecordDelays = 2017;
inline constexpr unsigned LoopWhileHeld = 2031; // loop type 1
inline constexpr unsigned LoopToggle = 2032;    // loop type 4
inline constexpr unsigned LoopCount = 2033;     // loop type 2, with the repeat count
inline constexpr unsigned InsertMenu = 2035;
inline constexpr unsigned NewMacro = 2012;
inline constexpr unsigned DeleteItem = 2013;
inline constexpr unsigned EditAction = 2023;
inline constexpr unsigned DeleteAction = 2024;
inline constexpr unsigned ActionScrollBar = 2022;
// The action edit dialogs: the title, and the key editor's title and key name.
inline constexpr unsigned FieldTitle = 2012;
inline constexpr unsigned KeyEditorTitle = 2013;
inline constexpr unsigned KeyEditorKeyName = 2012;
} // namespace MacroControlId

// Messages of the macro windows.
namespace MacroMessage {
// The insert menu's opener reports a click with this message (wParam = its id, lParam = 2).
inline constexpr std::uint32_t InsertMenuClicked = windowmessage::kInsertMenuClicked;
// The insert menu's choice (lParam = the result block, codes[0] = the insert code).
inline constexpr std::uint32_t InsertChosen = windowmessage::kInsertChosen;
inline constexpr std::uint32_t InsertMenuClosed = FamilyOf(PopupKind::ActionInsert).closeMessage;
// The macro tree menu's choice (lParam = the result block, codes[0] = the command code).
inline constexpr std::uint32_t ListCommandChosen = windowmessage::kListCommandChosen;
inline constexpr std::uint32_t ListMenuClosed = FamilyOf(PopupKind::MacroList).closeMessage;
// Posted by the macro manager to itself, so that what they run (dialogs among it) runs after the
// menu has gone, never inside a paint or a popup's report. (Warnings about typed characters go the
// same way, as DialogMessage::DigitsOnlyWarning.)
inline constexpr std::uint32_t RunPendingInsert = windowmessage::kRunPendingInsert;
inline constexpr std::uint32_t RunPendingListCommand = windowmessage::kRunPendingListCommand;
// Sent by the macro chooser to its owner (the main window) when the user confirmed a macro:
// the owner makes the macro at SelectedMacroLocation() the remembered button's function.
inline constexpr std::uint32_t MacroChosen = windowmessage::kMacroChosen;
} // namespace MacroMessage

static_assert(MacroMessage::InsertMenuClosed == windowmessage::kInsertMenuClosed &&
              MacroMessage::ListMenuClosed == windowmessage::kListMenuClosed);

// Codes of the insert menu.
namespace InsertCode {
inline constexpr int LeftClick = 0;
inline constexpr int RightClick = 1;
inline constexpr int MiddleClick = 2;
inline constexpr int Delay = 3;
inline constexpr int Key = 4;
} // namespace InsertCode

// Codes of the macro tree menu.
namespace ListCommand {
inline constexpr int NewMacro = 0;
inline constexpr int NewFolder = 1;
inline constexpr int ExportMacro = 2;
inline constexpr int ImportMacro = 3;
inline constexpr int Rename = 4;
inline constexpr int Delete = 5;
inline constexpr int ImportAll = 6;
inline constexpr int ExportAll = 7;
} // namespace ListCommand

// Language texts of the macro windows.
namespace MacroText {
// The label of a button without a function.
inline constexpr int NoFunction = 34;
// The label of a macro button starts with this, followed by the macro's name.
inline constexpr int MacroLabelPrefix = 190;
inline constexpr int TreeCaption = 191;
inline constexpr int ActionCaption = 192;
inline constexpr int RecordDelays = 193;
inline constexpr int LoopWhileHeld = 194;
inline constexpr int LoopToggle = 195;
inline constexpr int LoopCount = 196;
inline constexpr int Insert = 197;
inline constexpr int Record = 198;
inline constexpr int StopRecording = 199;
inline constexpr int New = 200;
inline constexpr int Edit = 201;
inline constexpr int Delete = 202;
inline constexpr int OkButton = 203;
inline constexpr int CancelButton = 204;
// Cancel with changes made since the manager opened: whether to drop them.
inline constexpr int DiscardChanges = 294;
inline constexpr int DelayTitle = 220;
inline constexpr int KeyTitle = 221;
inline constexpr int DeleteQuestion = 232;
inline constexpr int NothingToDelete = 233;
inline constexpr int NoMacroSelected = 234;
inline constexpr int RecordingFull = 235;
inline constexpr int InsertWithoutMacro = 236;
inline constexpr int MacroFull = 237;
inline constexpr int RenameTitle = 238;
inline constexpr int NewMacroTitle = 239;
// The macro library file could not be written when the manager closed (shown by the main window).
inline constexpr int LibraryNotSaved = 240;
inline constexpr int NameTaken = 241;
inline constexpr int NameEmpty = 242;
inline constexpr int NewFolderTitle = 243;
inline constexpr int ExportMacroTitle = 253;
inline constexpr int ImportMacroTitle = 254;
inline constexpr int ExportAllTitle = 255;
inline constexpr int ImportAllTitle = 256;
inline constexpr int MacroInUse = 257;
// An export file could not be written.
inline constexpr int ExportFailed = 258;
// An import file holds nothing that can be imported (not a macro file, unreadable, empty).
inline constexpr int NothingToImport = 259;
} // namespace MacroText

// Pictures of the macro windows, in the skins folder.
namespace MacroSkin {
inline constexpr char ManagerFrame[] = "skins/Frame_Macro_Manager.bmp";
inline constexpr char FieldFrame[] = "skins/Frame_warning.bmp";
inline constexpr char FolderOpen[] = "skins/foldr_open.png";
inline constexpr char FolderClosed[] = "skins/foldr_close.png";
inline constexpr char ActionDelay[] = "skins/macro_time.png";
inline constexpr char ActionRelease[] = "skins/macro_up.png";
inline constexpr char ActionPress[] = "skins/macro_down.png";
inline constexpr char RecordNormal[] = "skins/macro_record_nr.png";
inline constexpr char RecordOn[] = "skins/macro_record_dn.png";
inline constexpr char RadioNormal[] = "skins/radio_nr.png";
inline constexpr char RadioHover[] = "skins/radio_ov.png";
inline constexpr char RadioOn[] = "skins/radio_dn.png";
inline constexpr char ComboNormal[] = "skins/combo3_nr.png";
inline constexpr char ComboHover[] = "skins/combo3_ov.png";
} // namespace MacroSkin

// Colours of the macro windows.
inline constexpr ColorRef kMacroPanelColor = Rgb(148, 148, 148);
inline constexpr ColorRef kRepeatCountTextColor = Rgb(180, 180, 180);
inline constexpr ColorRef kRepeatCountBackground = Rgb(20, 20, 20);

// Longest macro or folder name the name fields take.
inline constexpr int kMaxMacroNameLength = 64;

// The popup slots the macro manager keeps its menus in.
inline constexpr int kInsertMenuSlot = 0;
inline constexpr int kMacroListMenuSlot = 1;

} // namespace tarvik
