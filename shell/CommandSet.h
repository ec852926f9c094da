#pragma once
// The main window's commands as data: name, caption, shortcut, tip, status
// text and start state, and the menus and tool bar built from them. The
// windows create their actions from this table; only the shell changes the
// commands' enabled and visible states.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Event.h"

namespace wl {

enum class TCommandId {
  FileNew1, FileOpen1, FileSave1, FileSaveAs1, FileClose1, FileExport, FileExit1,
  RunAction, StopAction, ResetAction, SourceAction, ProjectOptionsAction,
  View, ZoomIn, ZoomOut, RefreshView, FormatAction,
  AddWord, EditWord, DeleteWord, CheckAll, UnCheckUsed, UnCheckSome,
  Add2Batch, Del4Batch, Up4Batch, Down4Batch, MakeBatch,
  HelpAbout1,
  WindowCascade1, WindowTileHorizontal1, WindowTileVertical1, WindowMinimizeAll1, WindowArrangeAll1,
  Count
};
inline constexpr int kCommandCount = static_cast<int>(TCommandId::Count);

struct TCommandInfo {
  TCommandId Id;
  const char* Name;
  const char* Caption;
  const char* Shortcut;    // in the form Qt's key sequences read, "" for none
  const char* Tip;
  const char* StatusText;  // "" = the status bar shows the tip
  bool StartEnabled;
  bool StartVisible;
};

const TCommandInfo& CommandInfo(TCommandId id);
const std::array<TCommandInfo, kCommandCount>& AllCommands();

// A menu entry: a command, a separator, or a submenu.
struct TMenuItem {
  // mkRecentProjects: the submenu of the projects used last.
  enum TKind { mkCommand, mkSeparator, mkSubmenu, mkWindowList, mkRecentProjects } Kind = mkCommand;
  TCommandId Command = TCommandId::Count;
  std::string Caption;                 // submenus
  std::vector<TMenuItem> Items;        // submenus
  bool StartEnabled = true;            // submenus
};
struct TMenu {
  std::string Caption;
  std::vector<TMenuItem> Items;
};

const std::vector<TMenu>& MainMenus();
// The tool bar in order; Count marks a separator.
const std::vector<TCommandId>& ToolBarCommands();

// The enabled and visible state of every command, with a notification
// whenever one changes.
class TCommandStates {
public:
  TCommandStates();
  bool Enabled(TCommandId id) const { return enabled_[Index(id)]; }
  bool Visible(TCommandId id) const { return visible_[Index(id)]; }
  void SetEnabled(TCommandId id, bool on);
  void SetVisible(TCommandId id, bool on);
  void SetEnabled(std::initializer_list<TCommandId> ids, bool on);
  void SetVisible(std::initializer_list<TCommandId> ids, bool on);

  // Named submenus of the Tools menu ("View", "Vocabulary").
  bool ViewMenuEnabled() const { return viewMenu_; }
  bool VocabularyMenuEnabled() const { return vocabularyMenu_; }
  void SetViewMenuEnabled(bool on);
  void SetVocabularyMenuEnabled(bool on);

  TEvent<TCommandId> OnChanged;  // a command's state changed
  TEvent<> OnMenusChanged;       // a submenu's state changed

private:
  static int Index(TCommandId id) { return static_cast<int>(id); }
  std::array<bool, kCommandCount> enabled_{};
  std::array<bool, kCommandCount> visible_{};
  bool viewMenu_ = false;
  bool vocabularyMenu_ = false;
};

}  // namespace wl
