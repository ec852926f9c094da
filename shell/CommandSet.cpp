#include "CommandSet.h"

namespace wl {
namespace {

using C = TCommandId;

constexpr std::array<TCommandInfo, kCommandCount> kCommands = {{
    {C::FileNew1, "FileNew1", "New", "Ctrl+N", "New", "Create a new project", true, true},
    {C::FileOpen1, "FileOpen1", "&Open", "Ctrl+O", "Open", "Open a project", true, true},
    {C::FileSave1, "FileSave1", "&Save", "Ctrl+S", "Save", "Save current project", false, true},
    {C::FileSaveAs1, "FileSaveAs1", "Save &As...", "", "Save As", "Save current project with different name", false, true},
    {C::FileClose1, "FileClose1", "&Close", "", "Close", "Close current project", false, true},
    {C::FileExport, "FileExport", "Export", "", "Cross-word export", "", false, true},
    {C::FileExit1, "FileExit1", "E&xit", "", "Exit", "Exit application", true, true},
    {C::RunAction, "RunAction", "Build", "F9", "Build project", "", false, true},
    {C::StopAction, "StopAction", "Stop", "Ctrl+F2", "Stop building current project", "", false, true},
    {C::ResetAction, "ResetAction", "Reset", "", "Reset current project", "", false, true},
    {C::SourceAction, "SourceAction", "Source", "", "Project options", "", true, true},
    {C::ProjectOptionsAction, "ProjectOptionsAction", "Options", "", "", "", true, true},
    {C::View, "View", "View", "", "View result", "", false, false},
    {C::ZoomIn, "ZoomIn", "ZoomIn", "", "Zoom in", "", true, false},
    {C::ZoomOut, "ZoomOut", "ZoomOut", "", "Zoom out", "", true, false},
    {C::RefreshView, "RefreshView", "Refresh View", "", "Refresh view", "", true, false},
    {C::FormatAction, "FormatAction", "format", "", "Fonts and colors", "", true, false},
    {C::AddWord, "AddWord", "Add word", "Ctrl+Ins", "", "", false, false},
    {C::EditWord, "EditWord", "Edit word", "Shift+Ins", "", "", false, false},
    {C::DeleteWord, "DeleteWord", "Delete word", "Ctrl+Del", "", "", false, false},
    {C::CheckAll, "CheckAll", "Check All", "", "Check all words", "", true, false},
    {C::UnCheckUsed, "UnCheckUsed", "UnCheckUsed", "", "Uncheck used words", "", true, false},
    {C::UnCheckSome, "UnCheckSome", "UnCheckSome", "", "", "", true, true},
    {C::Add2Batch, "Add2Batch", "Add project", "", "Add project to current batch", "", true, true},
    {C::Del4Batch, "Del4Batch", "Delete project", "", "Delete project from current batch", "", true, true},
    {C::Up4Batch, "Up4Batch", "Project up", "", "Move up selected project", "", true, true},
    {C::Down4Batch, "Down4Batch", "Project down", "", "Move down selected project", "", true, true},
    {C::MakeBatch, "MakeBatch", "Make batch", "", "Make all projects from the batch", "", true, true},
    {C::HelpAbout1, "HelpAbout1", "&About...", "", "About", "", true, true},
    {C::WindowCascade1, "WindowCascade1", "&Cascade", "", "", "", true, true},
    {C::WindowTileHorizontal1, "WindowTileHorizontal1", "Tile &Horizontally", "", "", "", true, true},
    {C::WindowTileVertical1, "WindowTileVertical1", "Tile &Vertically", "", "", "", true, true},
    {C::WindowMinimizeAll1, "WindowMinimizeAll1", "&Minimize All", "", "", "", true, true},
    {C::WindowArrangeAll1, "WindowArrangeAll1", "&Arrange All", "", "", "", true, true},
}};

static_assert([] {
  for (int i = 0; i < kCommandCount; ++i)
    if (static_cast<int>(kCommands[i].Id) != i) return false;
  return true;
}(), "the command table lists the commands in the order of TCommandId");

TMenuItem Cmd(C id) { return TMenuItem{TMenuItem::mkCommand, id, {}, {}, true}; }
TMenuItem Sep() { return TMenuItem{TMenuItem::mkSeparator, C::Count, {}, {}, true}; }
TMenuItem Sub(std::string caption, std::vector<TMenuItem> items, bool enabled) {
  return TMenuItem{TMenuItem::mkSubmenu, C::Count, std::move(caption), std::move(items), enabled};
}

}  // namespace

const TCommandInfo& CommandInfo(TCommandId id) { return kCommands[static_cast<int>(id)]; }
const std::array<TCommandInfo, kCommandCount>& AllCommands() { return kCommands; }

const std::vector<TMenu>& MainMenus() {
  static const std::vector<TMenu> menus = {
      {"&File", {Cmd(C::FileNew1), Cmd(C::FileOpen1), Cmd(C::FileSave1), Cmd(C::FileSaveAs1), Cmd(C::FileClose1),
                Sep(), Cmd(C::FileExport), Sep(), Cmd(C::FileExit1)}},
      {"&Project", {Cmd(C::RunAction), Cmd(C::StopAction), Sep(), Cmd(C::ResetAction), Sep(),
                    Cmd(C::SourceAction), Cmd(C::ProjectOptionsAction)}},
      {"&Tools", {Sub("View", {Cmd(C::ZoomIn), Cmd(C::ZoomOut), Cmd(C::RefreshView), Sep(), Cmd(C::FormatAction)}, false),
                 Sub("Vocabulary", {Cmd(C::AddWord), Cmd(C::EditWord), Sep(), Cmd(C::DeleteWord)}, false)}},
      {"&Window", {Cmd(C::WindowCascade1), Cmd(C::WindowTileHorizontal1), Cmd(C::WindowTileVertical1),
                   Cmd(C::WindowMinimizeAll1), Cmd(C::WindowArrangeAll1),
                   TMenuItem{TMenuItem::mkWindowList, C::Count, {}, {}, true}}},
      {"&Help", {Cmd(C::HelpAbout1)}},
  };
  return menus;
}

const std::vector<TCommandId>& ToolBarCommands() {
  static const std::vector<TCommandId> bar = {
      C::FileNew1, C::FileOpen1, C::FileSave1, C::FileExport, C::Count,
      C::ProjectOptionsAction, C::Count,
      C::RunAction, C::StopAction, C::View, C::Count,
      C::WindowCascade1, C::WindowTileHorizontal1, C::WindowTileVertical1, C::Count,
      C::ZoomIn, C::RefreshView, C::ZoomOut, C::FormatAction, C::DeleteWord, C::EditWord, C::AddWord,
      C::CheckAll, C::UnCheckUsed, C::UnCheckSome,
  };
  return bar;
}

TCommandStates::TCommandStates() {
  for (const auto& info : kCommands) {
    enabled_[Index(info.Id)] = info.StartEnabled;
    visible_[Index(info.Id)] = info.StartVisible;
  }
}

void TCommandStates::SetEnabled(TCommandId id, bool on) {
  if (enabled_[Index(id)] == on) return;
  enabled_[Index(id)] = on;
  if (OnChanged) OnChanged(id);
}

void TCommandStates::SetVisible(TCommandId id, bool on) {
  if (visible_[Index(id)] == on) return;
  visible_[Index(id)] = on;
  if (OnChanged) OnChanged(id);
}

void TCommandStates::SetEnabled(std::initializer_list<TCommandId> ids, bool on) {
  for (auto id : ids) SetEnabled(id, on);
}

void TCommandStates::SetVisible(std::initializer_list<TCommandId> ids, bool on) {
  for (auto id : ids) SetVisible(id, on);
}

void TCommandStates::SetViewMenuEnabled(bool on) {
  if (viewMenu_ == on) return;
  viewMenu_ = on;
  if (OnMenusChanged) OnMenusChanged();
}

void TCommandStates::SetVocabularyMenuEnabled(bool on) {
  if (vocabularyMenu_ == on) return;
  vocabularyMenu_ = on;
  if (OnMenusChanged) OnMenusChanged();
}

}  // namespace wl
