#pragma once
// The main window: the multiple-document frame with the menus, the tool bar,
// the status bar and the two dock sites, bound to the headless shell. The
// commands' logic is the shell's; this window makes their actions, follows
// the shell's states and events, and arranges the windows.

#include <QCoreApplication>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

#include "Appearance.h"
#include "BatchWindow.h"
#include "CommandSet.h"
#include "Documents.h"
#include "ProjectSettings.h"
#include "RecentProjects.h"

class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QProgressBar;
class QSettings;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace wl {

class TShell;
class TQtShellUi;
class TQtPreparationProgress;
class TfmAbout;
class TfmWizard;
class TfmFormat;
class TfmEditWord;
class TfmSource;
class TfmPic;
class TfmCDRVer;
class TfmPB;
class TfmVoc;
class TfmScheme;
class TfmView;

struct TMainOptions {
  bool StartupAbout = true;  // the About window as a start-up screen
  bool Unattended = false;   // no question, dialog or message box
  // The user's settings (the recent projects) in this INI file; empty for
  // the system's own place for them.
  QString SettingsFile;
};

class TfmMain : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(TfmMain)

public:
  explicit TfmMain(TMainOptions options = {});
  ~TfmMain() override;

  TShell& Shell() { return *shell_; }
  TProjectSettings& Settings() { return settings_; }
  TAppearanceSettings& Appearance() { return appearance_; }
  QAction* Action(TCommandId id) const { return actions_[static_cast<int>(id)]; }
  QToolBar* ToolBar() const { return toolBar_; }
  QMdiArea* MdiArea() const { return mdiArea_; }
  // The File menu's hidden Batch submenu, for the Batch window (which docks
  // through AddDockWindow).
  QMenu* BatchMenu() const { return batchMenu_; }

  // The application-wide windows.
  TfmAbout& AboutWindow() { return *fmAbout_; }
  TfmWizard& Wizard() { return *fmWizard_; }
  TfmFormat& FormatWindow() { return *fmFormat_; }
  TfmEditWord& EditWordDialog() { return *fmEditWord_; }
  TfmSource& SourceWindow() { return *fmSource_; }
  TfmPic& PictureWindow() { return *fmPic_; }
  TfmCDRVer& VersionDialog() { return *fmCDRVer_; }
  TfmPB& ProgressWindow() { return *fmPB_; }

  // The project's windows; null while they do not exist.
  TfmVoc* VocabularyWindow() const { return fmVoc_; }
  TfmScheme* SchemeWindow() const { return fmScheme_; }
  TfmView* PreviewWindow() const { return fmView_; }
  QMdiSubWindow* SubWindow(TDocumentKind kind) const;

  // Window arrangement (MainArrange.cpp).
  void TileVertically();
  void TileHorizontally();
  void Cascade();
  void MinimizeAll();
  void ArrangeAll();
  // Moves and, where it must, shrinks a window into the work area, so that
  // its title bar and borders can be reached.
  void KeepInsideWorkArea(QMdiSubWindow& window);
  // How the project's windows are placed: tiled side by side or one above
  // the other (and tiled again when the work area changes), or where the
  // user (or Cascade) put them.
  enum class TPlacesMode { pmSideBySide, pmAbove, pmUser };
  TPlacesMode PlacesMode() const { return placesMode_; }

  // Where the picture of the current image word stands: its right edge at
  // the vocabulary window's left edge, its top at the entry's row.
  QPoint WordPictureAnchor() const;

  // Shows the Format window; one that floats goes into the left site.
  void ShowFormatWindow();
  // Makes a tool window (the Format window, the Batch window) dockable into
  // the left and bottom sites and puts it into one; a site that receives a
  // window grows to its working size (256 pixels wide, a third of the
  // frame's height).
  void AddDockWindow(QDockWidget* window, Qt::DockWidgetArea area);

  // Opens a file dropped on the window: a project, a batch list into the
  // Batch window, or a vocabulary for a new project.
  void OpenDropped(const std::string& file);
  // The File menu's recent projects (names shown, most recent first).
  QMenu* RecentMenu() const { return recentMenu_; }
  const TRecentProjects& RecentProjects() const { return recent_; }
  QProgressBar* BusyBar() const { return busyBar_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The seed's size, or less on a screen that cannot hold it.
  void FitToScreen();

  // Commands (MainCommands.cpp).
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void BindCommandStates();
  void UpdateAction(TCommandId id);
  void UpdateSubmenus();
  void UpdateWindowList();
  void RunCommand(TCommandId id);

  // Documents (MainDocuments.cpp).
  void FollowShell();
  void CreateDocumentWindow(TDocumentKind kind);
  void DestroyDocumentWindow(TDocumentKind kind);
  void ShowDocumentWindow(TDocumentKind kind);
  void SubWindowActivated(QMdiSubWindow* window);
  void RefreshVocabulary();
  void RefreshScheme();
  void RefreshPreview();
  void DocumentWindowClosed(TDocumentKind kind);

  // Window places (MainArrange.cpp).
  void Tile(bool sideBySide);
  void SetPlace(QMdiSubWindow& window, const QRect& place);
  // The place a tiled window has in its arrangement; none in the user's.
  std::optional<QRect> TiledPlace(const QMdiSubWindow& window) const;
  // The user's place of a document window, fitted to the work area.
  std::optional<QRect> UserPlace(TDocumentKind kind) const;
  // A document window moved or resized: by the user, unless the program
  // did it or it is where its arrangement puts it.
  void WindowPlaced(QMdiSubWindow& window);
  void RememberUserPlaces();
  void WorkAreaChanged();

  // Recent projects (MainRecent.cpp).
  std::unique_ptr<QSettings> UserSettings() const;
  void LoadRecentProjects();
  void SaveRecentProjects();
  void ProjectUsed(const std::string& file);
  void UpdateRecentMenu();
  void OpenRecent(const std::string& file);

  // Dock sites (MainDocks.cpp).
  void CreateDockSites();
  void FocusChanged(QWidget* old, QWidget* now);

  TMainOptions options_;
  TProjectSettings settings_;
  TAppearanceSettings appearance_;

  TfmAbout* fmAbout_ = nullptr;
  TfmWizard* fmWizard_ = nullptr;
  TfmFormat* fmFormat_ = nullptr;
  TfmEditWord* fmEditWord_ = nullptr;
  TfmSource* fmSource_ = nullptr;
  TfmPic* fmPic_ = nullptr;
  TfmCDRVer* fmCDRVer_ = nullptr;
  TfmPB* fmPB_ = nullptr;

  std::unique_ptr<TQtShellUi> ui_;
  std::unique_ptr<TQtPreparationProgress> progress_;
  std::unique_ptr<TShell> shell_;

  std::array<QAction*, kCommandCount> actions_{};
  QToolBar* toolBar_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* vocabularyMenu_ = nullptr;
  QMenu* batchMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  TRecentProjects recent_;
  QProgressBar* busyBar_ = nullptr;  // in the status bar while the shell is busy
  TBatchWindowParts batch_;
  QMenu* windowMenu_ = nullptr;
  QAction* windowListStart_ = nullptr;  // the separator before the window list
  QMdiArea* mdiArea_ = nullptr;

  std::array<QMdiSubWindow*, 3> subWindows_{};
  TfmVoc* fmVoc_ = nullptr;
  TfmScheme* fmScheme_ = nullptr;
  TfmView* fmView_ = nullptr;
  TPlacesMode placesMode_ = TPlacesMode::pmSideBySide;
  std::array<QRect, 3> userPlaces_{};  // by document kind, as the user left them
  QSize userArea_;                     // the work area they were left in
  int arranging_ = 0;                  // the program is placing windows
  QRect schemeGeometry_;   // where the scheme window stood before a reset remade it
  bool schemeMaximized_ = false;  // and whether it was maximised
  QRect previewGeometry_;  // where the preview stood before an export remade it

  // The application's focus signal outlives this window's members: it is
  // cut first thing in the destructor.
  QMetaObject::Connection focusConnection_;

  bool firstActivation_ = true;
  bool quitting_ = false;  // Exit found that the application may end
};

}  // namespace wl
