// New, Open, Save, Save As, Close, Exit, Reset, Project options and Source:
// the making and destroying of a project's documents.

#include <algorithm>
#include <exception>
#include <filesystem>

#include "Messages.h"
#include "ProjectFile.h"
#include "Shell.h"
#include "Text1251.h"
#include "Translatable.h"

namespace wl {
namespace {

constexpr const char* kProjectFilter = WL_TR("Dialogs", "Wordloom Project") "|*.wlp";

bool FileExists(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(NativePath(name), ec);
}

}  // namespace

const std::string* TShell::CarriedBytes() const {
  return batch_ && batch_->FileBytes && batch_->FileName == fileName_ ? &*batch_->FileBytes : nullptr;
}

void TShell::OpenProjectWindows() {
  if (ProjectOpen()) FileClose();
  project_ = std::make_unique<TProject>(settings_, appearance_);

  // 1. The settings' vocabulary, then what the project file holds. A
  // project file brings its own word list: the file the settings name is
  // not read (or reported on) for it, only the built-in words.
  if (pendingRead_) settings_.SetVocabularyKind(vsBuiltin);
  ShowLoadReport(project_->LoadVocabulary(), ui_);
  project_->Vocabulary()->SetIndexKind(IndexKind);
  vocabulary_ = std::make_unique<TVocabularyDocument>();
  creationOrder_.push_back(TDocumentKind::dkVocabulary);
  if (events_.DocumentCreated) events_.DocumentCreated(TDocumentKind::dkVocabulary);

  // A file that stops with an error still gets the project's other windows,
  // so that the half-read project can be looked at and closed.
  std::exception_ptr readError;
  if (pendingRead_) {
    std::vector<std::string> warnings;
    try {
      project_->ReadFile(NativePath(fileName_), warnings, CarriedBytes());
    } catch (...) {
      readError = std::current_exception();
    }
    pendingRead_ = false;
    FollowCDRVersion();
    if (!readError) NoteSaved();
    if (!BatchRunning())
      for (const std::string& warning : warnings) ui_.Warn(warning);
  }

  // 3. The grid, on the vocabulary as it stands (Build prepares it first).
  CreateScheme();
  CreatePreview();
  Zoom(false);
  Zoom(false);

  for (int i = 0; i < 2; ++i) {
    ui_.TileVertically();
    ui_.ProcessEvents();
  }
  opened_ = true;
  UpdateCommandStates();
  UpdateModified(true);
  if (readError) std::rethrow_exception(readError);
}

void TShell::CreateScheme() {
  project_->SetLeftOutWords(HistoryWords());
  project_->SetThemeWords(ThemeWords());
  project_->PrepareGrid();
  scheme_ = std::make_unique<TSchemeDocument>();
  creationOrder_.push_back(TDocumentKind::dkScheme);
  viewAvailable_ = true;
  UpdateCommandStates();
  if (events_.DocumentCreated) events_.DocumentCreated(TDocumentKind::dkScheme);
}

void TShell::DestroyDocument(TDocumentKind kind) {
  if (active_ == kind) SetActiveDocument(TDocumentKind::dkNone);
  if (events_.DocumentDestroyed) events_.DocumentDestroyed(kind);
  switch (kind) {
    case TDocumentKind::dkVocabulary: vocabulary_.reset(); break;
    case TDocumentKind::dkScheme: scheme_.reset(); break;
    case TDocumentKind::dkPreview: preview_.reset(); break;
    case TDocumentKind::dkNone: break;
  }
  std::erase(creationOrder_, kind);
}

void TShell::FileNew() {
  FileClose();
  if (ProjectOpen()) return;  // the user kept the project
  const TWizardResult result = ui_.ShowWizard(TWizardForm::wfNewProject);
  FollowCDRVersion();
  if (result != TWizardResult::wrCreate) return;
  SetFileName({});
  if (!ProjectOpen()) OpenProjectWindows();
}

void TShell::FileOpen() {
  FileClose();
  if (ProjectOpen()) return;
  std::string name = batch_ ? batch_->FileName : openName_.value_or(std::string());
  if (!BatchRunning() && !openName_) {
    TFileDialog dialog;
    dialog.Title = WL_TR("Dialogs", "Open");
    dialog.Filter = kProjectFilter;
    dialog.DefaultExt = "wlp";
    if (!ui_.ChooseOpenFile(dialog)) return;
    name = dialog.FileName;
  }
  SetFileName(name);
  // A name that does not exist opens a new project under that name.
  pendingRead_ = CarriedBytes() || FileExists(fileName_);
  const bool read = pendingRead_;
  OpenProjectWindows();
  if (read && events_.FileUsed) events_.FileUsed(fileName_);
}

bool TShell::OpenFile(const std::string& fileName) {
  if (!FileExists(fileName)) {
    ui_.Warn(FormatMessage(Message(msgFileMissing), {StoredPath(NativePath(fileName))}));
    return false;
  }
  openName_ = fileName;
  const bool ran = Execute(TCommandId::FileOpen1);
  openName_.reset();
  return ran && ProjectOpen() && fileName_ == fileName;
}

void TShell::NewWithVocabulary(const std::string& fileName) {
  if (!commands_.Enabled(TCommandId::FileNew1)) return;
  settings_.SetVocabularyKind(vsFile);
  settings_.SetVocabularyFile(fileName);
  Execute(TCommandId::FileNew1);
}

void TShell::SaveTo(const std::string& fileName) {
  if (!project_) return SaveProject(NativePath(fileName), settings_, nullptr);
  project_->SaveFile(NativePath(fileName));
  NoteSaved();
  if (events_.FileUsed) events_.FileUsed(fileName);
  if (events_.StatusMessage)
    events_.StatusMessage(FormatMessage(Message(msgSavedProject), {StoredPath(NativePath(fileName))}));
}

void TShell::NoteSaved() {
  savedLines_ = project_ ? project_->FileLines() : std::vector<std::string>();
  UpdateModified();
}

void TShell::UpdateModified(bool tellTitle) {
  // The text saving would write against the file's: a save, or undoing a
  // change, leaves nothing to ask about.
  const bool modified = project_ && (!FileExists(fileName_) || project_->FileLines() != savedLines_);
  if (modified == modified_ && !tellTitle) return;
  modified_ = modified;
  if (events_.TitleChanged) events_.TitleChanged();
}

std::string TShell::ProposedName() const {
  if (!fileName_.empty()) return NativeName(NativePath(fileName_).stem());
  // The project's name as a file name of this system, without the
  // characters a file name cannot hold.
  std::string name = settings_.ProjectName();
  std::replace_if(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
  }, '_');
  name = Trim(name);
  return name.empty() || name == "." || name == ".." ? std::string() : NativeName(FsPath(name));
}

std::string TShell::ProjectFolder() const {
  if (fileName_.empty()) return {};
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(NativePath(fileName_), ec).parent_path();
  return ec || !std::filesystem::is_directory(folder, ec) ? std::string() : NativeName(folder);
}

void TShell::FileSave() {
  if (!FileExists(fileName_)) return FileSaveAs();
  SaveTo(fileName_);
}

void TShell::FileSaveAs() {
  TFileDialog dialog;
  dialog.Filter = kProjectFilter;
  dialog.DefaultExt = "wlp";
  dialog.FolderMustExist = true;
  dialog.FileName = fileName_.empty() ? ProposedName() : fileName_;
  dialog.Folder = ProjectFolder();
  if (!ui_.ChooseSaveFile(dialog)) return;
  SetFileName(dialog.FileName);
  SaveTo(fileName_);
}

void TShell::FileClose() {
  if (!ProjectOpen() || building_) return;
  UpdateModified();
  if (!BatchRunning() && modified_) {
    switch (ui_.AskYesNoCancel(Message(msgAskSave))) {
      case TAnswer::Yes: FileSave(); break;
      case TAnswer::No: break;
      case TAnswer::Cancel: return;
    }
  }
  opened_ = false;
  exportAvailable_ = false;
  while (!creationOrder_.empty()) DestroyDocument(creationOrder_.back());
  project_.reset();
  savedLines_.clear();
  UpdateCommandStates();
  UpdateModified(true);
}

void TShell::SetFileName(std::string name) {
  fileName_ = std::move(name);
  UpdateModified(true);
}

std::string TShell::MainWindowTitle() const {
  std::string title = "Wordloom";
  if (ProjectOpen() && !fileName_.empty())
    title += " - " + StoredPath(NativePath(fileName_).filename()) + (modified_ ? "*" : "");
  return title;
}

bool TShell::CanQuit() {
  if (ProjectOpen()) FileClose();
  return !Busy() && !ProjectOpen();
}

void TShell::Exit() {
  if (Busy()) {
    // Nothing can end inside a run: the user is told why, and may stop a
    // build (or a batch) to leave once it has returned.
    if (!ui_.WarnOkCancel(Message(building_ || BatchRunning() ? msgStopBuildToExit : msgExitAfterPreparation))) return;
    exitAfterRun_ = true;
    if (batch_) batch_->StopRequested = true;
    if (building_ && !stopChosen_) Stop();
    return;
  }
  if (CanQuit() && events_.Quit) events_.Quit();
}

void TShell::RunPendingExit() {
  // Only once the outermost command is over: a command that another one
  // runs (the Reset after a stopped build) is still inside the run.
  if (!exitAfterRun_ || Busy() || depth_ > 0) return;
  exitAfterRun_ = false;
  Run(TCommandId::FileExit1);
}

void TShell::BeginBatch(TBatchContext& context) {
  batch_ = &context;
  UpdateBusy();
}

void TShell::EndBatch() {
  batch_ = nullptr;
  UpdateBusy();
  RunPendingExit();
}

void TShell::UpdateBusy() {
  if (Busy() == busyShown_) return;
  busyShown_ = Busy();
  if (events_.BusyChanged) events_.BusyChanged(busyShown_);
}

void TShell::ResetProject() {
  if (!vocabulary_ || !scheme_ || building_) return;
  project_->ClearUsedMarks();
  if (events_.VocabularyChanged) events_.VocabularyChanged();
  // The preparation rewrites the entries as the index spells them; that is
  // no change the user made.
  UpdateModified();
  const bool wasModified = modified_;
  // A vocabulary that cannot be indexed still gets a fresh scheme (one
  // without candidates, over the new records) before the error is shown.
  std::exception_ptr error;
  preparing_ = true;
  UpdateBusy();
  try {
    project_->PrepareVocabulary(progress_);
  } catch (const TIndexError&) {
    error = std::current_exception();
  } catch (...) {
    preparing_ = false;
    UpdateBusy();
    throw;
  }
  preparing_ = false;
  UpdateBusy();
  if (!wasModified) NoteSaved();
  if (events_.VocabularyChanged) events_.VocabularyChanged();
  DestroyDocument(TDocumentKind::dkScheme);
  CreateScheme();
  if (events_.SchemeChanged) events_.SchemeChanged();
  if (preview_) ResetView();
  if (error) std::rethrow_exception(error);
}

void TShell::ProjectOptions() {
  if (!ConfirmReset()) return;
  ui_.ShowWizard(TWizardForm::wfOptions);
  FollowCDRVersion();
  RunIfEnabled(TCommandId::ResetAction);
}

void TShell::ShowSource() {
  if (project_) return ui_.ShowSource(project_->FileLines());
  // No project: the settings the next New starts from, without words.
  std::vector<std::string> lines;
  WriteProject(lines, settings_, nullptr);
  ui_.ShowSource(lines);
}

}  // namespace wl
