#include "CommandSet.h"

#include "Translatable.h"

namespace wl {
namespace {

using C = TCommandId;

constexpr std::array<TCommandInfo, kCommandCount> kCommands = {{
    {C::FileNew1, "FileNew1", WL_TR("Commands", "New"), "Ctrl+N", WL_TR("Commands", "New"), WL_TR("Commands", "Create a new project"), true, true},
    {C::FileOpen1, "FileOpen1", WL_TR("Commands", "&Open"), "Ctrl+O", WL_TR("Commands", "Open"), WL_TR("Commands", "Open a project"), true, true},
    {C::FileSave1, "FileSave1", WL_TR("Commands", "&Save"), "Ctrl+S", WL_TR("Commands", "Save"), WL_TR("Commands", "Save current project"), false, true},
    {C::FileSaveAs1, "FileSaveAs1", WL_TR("Commands", "Save &As..."), "", WL_TR("Commands", "Save As"), WL_TR("Commands", "Save current project with different name"), false, true},
    {C::FileClose1, "FileClose1", WL_TR("Commands", "&Close"), "Ctrl+W", WL_TR("Commands", "Close"), WL_TR("Commands", "Close current project"), false, true},
    {C::FileExport, "FileExport", WL_TR("Commands", "Export"), "", WL_TR("Commands", "Cross-word export"), "", false, true},
    {C::FileExit1, "FileExit1", WL_TR("Commands", "E&xit"), "Ctrl+Q", WL_TR("Commands", "Exit"), WL_TR("Commands", "Exit application"), true, true},
    {C::RunAction, "RunAction", WL_TR("Commands", "Build"), "F9", WL_TR("Commands", "Build project"), "", false, true},
    {C::StopAction, "StopAction", WL_TR("Commands", "Stop"), "Ctrl+F2", WL_TR("Commands", "Stop building current project"), "", false, true},
    {C::ResetAction, "ResetAction", WL_TR("Commands", "Reset"), "", WL_TR("Commands", "Reset current project"), "", false, true},
    {C::SourceAction, "SourceAction", WL_TR("Commands", "Source"), "", WL_TR("Commands", "Project options"), "", true, true},
    {C::ProjectOptionsAction, "ProjectOptionsAction", WL_TR("Commands", "Options"), "", "", "", true, true},
    {C::View, "View", WL_TR("Commands", "View"), "", WL_TR("Commands", "View result"), "", false, false},
    {C::ZoomIn, "ZoomIn", WL_TR("Commands", "ZoomIn"), "Ctrl++", WL_TR("Commands", "Zoom in"), "", true, false},
    {C::ZoomOut, "ZoomOut", WL_TR("Commands", "ZoomOut"), "Ctrl+-", WL_TR("Commands", "Zoom out"), "", true, false},
    {C::RefreshView, "RefreshView", WL_TR("Commands", "Refresh View"), "", WL_TR("Commands", "Refresh view"), "", true, false},
    {C::FormatAction, "FormatAction", WL_TR("Commands", "format"), "", WL_TR("Commands", "Fonts and colors"), "", true, false},
    {C::AddWord, "AddWord", WL_TR("Commands", "Add word"), "Ctrl+Ins", "", "", false, false},
    {C::EditWord, "EditWord", WL_TR("Commands", "Edit word"), "Shift+Ins", "", "", false, false},
    {C::DeleteWord, "DeleteWord", WL_TR("Commands", "Delete word"), "Ctrl+Del", "", "", false, false},
    {C::CheckAll, "CheckAll", WL_TR("Commands", "Check All"), "", WL_TR("Commands", "Check all words"), "", true, false},
    {C::UnCheckUsed, "UnCheckUsed", WL_TR("Commands", "UnCheckUsed"), "", WL_TR("Commands", "Uncheck used words"), "", true, false},
    {C::UnCheckSome, "UnCheckSome", WL_TR("Commands", "UnCheckSome"), "", "", "", true, true},
    {C::Add2Batch, "Add2Batch", WL_TR("Commands", "Add project"), "", WL_TR("Commands", "Add project to current batch"), "", true, true},
    {C::Del4Batch, "Del4Batch", WL_TR("Commands", "Delete project"), "", WL_TR("Commands", "Delete project from current batch"), "", true, true},
    {C::Up4Batch, "Up4Batch", WL_TR("Commands", "Project up"), "", WL_TR("Commands", "Move up selected project"), "", true, true},
    {C::Down4Batch, "Down4Batch", WL_TR("Commands", "Project down"), "", WL_TR("Commands", "Move down selected project"), "", true, true},
    {C::MakeBatch, "MakeBatch", WL_TR("Commands", "Make batch"), "", WL_TR("Commands", "Make all projects from the batch"), "", true, true},
    {C::HelpAbout1, "HelpAbout1", WL_TR("Commands", "&About..."), "F1", WL_TR("Commands", "About"), "", true, true},
    {C::WindowCascade1, "WindowCascade1", WL_TR("Commands", "&Cascade"), "", "", "", true, true},
    {C::WindowTileHorizontal1, "WindowTileHorizontal1", WL_TR("Commands", "Tile &Horizontally"), "", "", "", true, true},
    {C::WindowTileVertical1, "WindowTileVertical1", WL_TR("Commands", "Tile &Vertically"), "", "", "", true, true},
    {C::WindowMinimizeAll1, "WindowMinimizeAll1", WL_TR("Commands", "&Minimize All"), "", "", "", true, true},
    {C::WindowArrangeAll1, "WindowArrangeAll1", WL_TR("Commands", "&Arrange All"), "", "", "", true, true},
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
      {WL_TR("Commands", "&File"), {Cmd(C::FileNew1), Cmd(C::FileOpen1),
                TMenuItem{TMenuItem::mkRecentProjects, C::Count, WL_TR("Commands", "Recent projects"), {}, true},
                Cmd(C::FileSave1), Cmd(C::FileSaveAs1), Cmd(C::FileClose1),
                Sep(), Cmd(C::FileExport), Sep(), Cmd(C::FileExit1)}},
      {WL_TR("Commands", "&Project"), {Cmd(C::RunAction), Cmd(C::StopAction), Sep(), Cmd(C::ResetAction), Sep(),
                    Cmd(C::SourceAction), Cmd(C::ProjectOptionsAction)}},
      {WL_TR("Commands", "&Tools"), {Sub(WL_TR("Commands", "View"), {Cmd(C::ZoomIn), Cmd(C::ZoomOut), Cmd(C::RefreshView), Sep(), Cmd(C::FormatAction)}, false),
                 Sub(WL_TR("Commands", "Vocabulary"), {Cmd(C::AddWord), Cmd(C::EditWord), Sep(), Cmd(C::DeleteWord)}, false)}},
      {WL_TR("Commands", "&Window"), {Cmd(C::WindowCascade1), Cmd(C::WindowTileHorizontal1), Cmd(C::WindowTileVertical1),
                   Cmd(C::WindowMinimizeAll1), Cmd(C::WindowArrangeAll1),
                   TMenuItem{TMenuItem::mkWindowList, C::Count, {}, {}, true}}},
      {WL_TR("Commands", "&Help"), {Cmd(C::HelpAbout1)}},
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
