#pragma once
// The application shell without windows: the command set with its states,
// the project lifecycle (New, Open, Save, Close, Reset, Build, ...), the
// project's documents, and the commands of the vocabulary and the preview.
// The desktop windows and the command line drive it; it talks to the user
// only through TShellUi.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Appearance.h"
#include "BatchContext.h"
#include "CommandSet.h"
#include "Documents.h"
#include "Event.h"
#include "PreparationProgress.h"
#include "Project.h"
#include "ProjectSettings.h"
#include "ShellUi.h"

namespace wl {

// What the windows and the other listeners follow; any number of them may
// connect to each event.
struct TShellEvents {
  TEvent<TDocumentKind> DocumentCreated;
  TEvent<TDocumentKind> DocumentDestroyed;
  // Bring a document window to the front (and restore it).
  TEvent<TDocumentKind> ShowDocument;
  TEvent<> VocabularyChanged;             // entries, marks, current entry or list state
  TEvent<> SchemeChanged;                 // grid or status text
  TEvent<> PreviewChanged;                // picture or caption
  TEvent<const std::string&> Exported;    // a file the batch export has written
  // A warning of a batch run, where no message box is shown.
  TEvent<const std::string&> BatchWarning;
  TEvent<> Quit;                          // Exit may end the application
  TEvent<> TitleChanged;                  // MainWindowTitle() has changed
  // A project file was opened or saved (its native name): the recent list.
  TEvent<const std::string&> FileUsed;
  // A short word on a command's result for the status bar (Windows-1251).
  TEvent<const std::string&> StatusMessage;
  TEvent<bool> BusyChanged;               // Busy() has changed
};



// The places (numbered from 1) whose words UnCheckSome unchecks: every
// step-th of n places, so that exportDif percent of them differ next time.
std::vector<int> UnCheckSomePlaces(int n, int exportDif);

class TShell {
public:
  TShell(TProjectSettings& settings, TAppearanceSettings& appearance, TShellUi& ui, TPreparationProgress& progress);
  ~TShell();

  TCommandStates& Commands() { return commands_; }
  TShellEvents& Events() { return events_; }
  TProjectSettings& Settings() { return settings_; }
  const TAppearanceSettings& Appearance() const { return appearance_; }

  // Runs a command if it is enabled; an error abandons it and is shown.
  // Returns whether the command ran without an error.
  bool Execute(TCommandId id);
  // The same, but an error is passed on to the caller (the batch runner).
  void Run(TCommandId id);

  // ---- Project state --------------------------------------------------------
  bool ProjectOpen() const { return vocabulary_ || scheme_ || preview_; }
  bool Building() const { return building_; }
  // A build, a vocabulary preparation or a batch run is under way: the
  // application cannot end before it returns.
  bool Busy() const { return building_ || preparing_ || BatchRunning(); }
  // The open project differs from its file (or has none that exists): what
  // Close asks about, and the title's "*".
  bool Modified() const { return modified_; }
  // The project file's native name (Files.h), empty for a new project.
  const std::string& FileName() const { return fileName_; }
  // The main window's title: the program's name, and the open project's
  // file name once it has one, marked "*" while it is modified.
  std::string MainWindowTitle() const;
  // ---- Batch runs ------------------------------------------------------------
  // From BeginBatch to EndBatch the commands run for a batch: none asks a
  // question or shows a message, Open takes the context's file and Export
  // writes under its auto-export names. The context outlives the run.
  void BeginBatch(TBatchContext& context);
  void EndBatch();
  // Tells BusyChanged when Busy() has changed.
  void UpdateBusy();
  bool BatchRunning() const { return batch_ != nullptr; }
  // The index the projects' vocabularies build (the letter tree only to
  // compare with the word index).
  TIndexKind IndexKind = TIndexKind::ikWordIndex;
  // Where the batch export writes: the context's folder, or the
  // project's, a relative or empty one taken in the project file's folder.
  std::filesystem::path BatchExportFolder() const;
  // Exit: closes the project; false when the application must stay.
  bool CanQuit();
  // Open of a file the user named outside the open dialog (a recent
  // project, a dropped file): a file that is not there is refused with a
  // warning. False when it was not opened.
  bool OpenFile(const std::string& fileName);
  // New, with the wizard set to the external vocabulary file given.
  void NewWithVocabulary(const std::string& fileName);

  // ---- The open project and its documents ----------------------------------------
  // Null while no project is open.
  TProject* Project() { return project_.get(); }
  const TProject* Project() const { return project_.get(); }
  TVocabularyDocument* Vocabulary() { return vocabulary_.get(); }
  TSchemeDocument* Scheme() { return scheme_.get(); }
  TPreviewDocument* Preview() { return preview_.get(); }
  TDocumentKind ActiveDocument() const { return active_; }
  // The windows report which document window became active.
  void SetActiveDocument(TDocumentKind kind);
  // The preview window's close box: deactivates and minimises it.
  void ClosePreviewWindow();
  // The Format window lost the focus while another document window is active.
  void FormatWindowLeft();
  // A hand toggle of an entry's check box (refused while it is used).
  void ToggleCheck(int entry);
  void SetCurrentEntry(int entry);

  // ---- Rendering --------------------------------------------------------------
  // The output kind as its text (".emf", ...); empty until the preview is
  // first opened.
  std::string OutputKind() const;
  // The preview's picture of the current kind and zoom (empty without a
  // preview or a grid), drawn on first use after each change.
  const TPicture& PreviewPicture();
  // What the preview window shows of the current picture; null for nothing.
  std::shared_ptr<const QImage> PreviewScreen();
  int CellSize() const { return cellSize_; }
  // The CorelDraw version dialog's field, mirroring ExportCDRVersion.
  int CDRVersion() const { return cdrVersion_; }
  void SetCDRVersion(int version) { cdrVersion_ = version; }
  // The export dialog's filter index (1..7), kept between uses.
  int ExportFilterIndex() const { return exportDialog_.FilterIndex; }

private:
  void RunCommand(TCommandId id);
  // The enabled and visible state of every command the shell owns,
  // computed from the project's state and from which document window
  // shows its commands (set by the activation handlers).
  void UpdateCommandStates();
  // Runs a command executed by another command: only when it is enabled.
  void RunIfEnabled(TCommandId id);
  // Questions are skipped during a batch run: confirmations count as OK.
  bool ConfirmReset();
  // Called where the settings may have changed: the version field follows a
  // changed ExportCDRVersion.
  void FollowCDRVersion();
  // The bytes of the project file Open takes, when the batch run carries them.
  const std::string* CarriedBytes() const;
  // The open project's vocabulary and engine, while its vocabulary and
  // scheme documents exist.
  TVocabulary& OpenVocabulary();
  TEngine& OpenEngine();
  // The vocabulary document's current entry names an entry of the list.
  bool HasCurrentEntry();

  // Lifecycle (ShellLifecycle.cpp).
  void SetFileName(std::string name);
  // The project is as saved (or as read): Close need not ask.
  void NoteSaved();
  // Works out Modified again and tells the title when it changed (always
  // when told to).
  void UpdateModified(bool tellTitle = false);
  // Exit while busy: said why, and done once the run returns.
  void Exit();
  void RunPendingExit();
  // The name a save or export dialog proposes (the project file's, else
  // the project's name) and the folder it starts in (the project file's;
  // empty for the dialog's own choice).
  std::string ProposedName() const;
  std::string ProjectFolder() const;
  void OpenProjectWindows();
  void CreateScheme();
  void DestroyDocument(TDocumentKind kind);
  void FileNew();
  void FileOpen();
  void FileSave();
  // Writes the project, or the settings alone while none is open.
  void SaveTo(const std::string& fileName);
  void FileSaveAs();
  void FileClose();
  void ResetProject();
  void ProjectOptions();
  void ShowSource();

  // Building (ShellBuild.cpp).
  void Build();
  void Stop();

  // Vocabulary commands (ShellVocabulary.cpp).
  void ActivateVocabulary();
  void DeactivateVocabulary();
  bool ShowWordImage();
  void WordCommand(TWordDialogMode mode);
  void CheckAll();
  void UnCheckUsed();
  void UnCheckSome();

  // Preview and export (ShellView.cpp).
  void CreatePreview();
  void ActivatePreview();
  void DeactivatePreview();
  void RenderPreview();
  void ViewCommand();
  void ResetView();
  void RefreshView();
  // The preview's own zoom steps; the main window's commands call them only
  // while the preview is the active document.
  void Zoom(bool in);
  void Export();
  void BatchExport();
  // The status bar's word on the files an export wrote.
  void TellExported(const std::vector<std::string>& files);
  // Names the clues an exported picture shows cut: a warning box, or in a
  // batch run the BatchWarning event.
  void WarnUnfittedClues(const std::vector<std::string>& riddles);
  // Warns of a written print file whose clues print too small.
  void WarnSmallPrint(const TPicture& picture, const std::string& file);
  // A warning box, or in a batch run the BatchWarning event.
  void Notice(const std::string& text);
  // The words the word history leaves out of the next grid, as this
  // project's index spells them (ShellHistory.cpp).
  std::set<std::string> HistoryWords();
  // The theme words of the project's theme file (or the batch's), as its
  // lines name them (ShellTheme.cpp).
  std::vector<TThemeWord> ThemeWords();
  // Records the finished scanword's words in the word history.
  void RecordResult();
  // The preview as a batch export leaves it: open on the kind exported
  // last, at the batch's cell size.
  void ShowExportedPreview();

  TProjectSettings& settings_;
  TAppearanceSettings& appearance_;
  TShellUi& ui_;
  TPreparationProgress& progress_;
  TCommandStates commands_;
  TShellEvents events_;

  std::unique_ptr<TProject> project_;
  std::unique_ptr<TVocabularyDocument> vocabulary_;
  std::unique_ptr<TSchemeDocument> scheme_;
  std::unique_ptr<TPreviewDocument> preview_;
  std::vector<TDocumentKind> creationOrder_;
  TDocumentKind active_ = TDocumentKind::dkNone;

  TBatchContext* batch_ = nullptr;  // set while a batch runs
  std::string fileName_;
  bool pendingRead_ = false;
  bool building_ = false;
  bool preparing_ = false;        // the vocabulary is being prepared
  bool exitAfterRun_ = false;     // Exit was chosen while busy
  int depth_ = 0;                 // commands running, one inside another
  bool modified_ = false;
  bool busyShown_ = false;        // Busy() as BusyChanged last told it
  std::optional<std::string> openName_;  // the file OpenFile opens
  std::vector<std::string> savedLines_;  // the file as last saved or read
  // What the project commands' states follow (UpdateCommandStates).
  bool opened_ = false;           // the project's windows are all made
  bool exportAvailable_ = false;  // a build ran or the preview was active since Open
  bool viewAvailable_ = false;    // a grid was made once
  bool vocabularyCommands_ = false;  // the vocabulary window shows its commands
  bool previewCommands_ = false;     // the preview window shows its commands
  bool buildCommand_ = false;  // Build is under way (its run or the reset before it)
  bool stopChosen_ = false;    // Stop was chosen during the current run
  std::optional<TCommandId> afterBuild_;  // Build or New chosen after Stop

  std::optional<TOutputKind> outputKind_;
  int cellSize_ = kNominalCellSize;
  int cdrVersion_ = 10;
  // The settings' version text cdrVersion_ last took; a read project file or
  // the wizard that changes the text sets the field again (a choice in the
  // version dialog holds until then).
  std::optional<std::string> followedCDRVersionText_;
  TFileDialog exportDialog_;
  int appearanceSubscription_ = 0;
};

// A batch run for as long as the scope lasts, ended also by an error.
class TBatchScope {
public:
  TBatchScope(TShell& shell, TBatchContext& context) : shell_(shell) { shell_.BeginBatch(context); }
  ~TBatchScope() { shell_.EndBatch(); }
  TBatchScope(const TBatchScope&) = delete;
  TBatchScope& operator=(const TBatchScope&) = delete;

private:
  TShell& shell_;
};

}  // namespace wl
