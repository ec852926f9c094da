#include "Shell.h"

#include <cassert>
#include <exception>
#include <new>

#include "Messages.h"

namespace wl {

TShell::TShell(TProjectSettings& settings, TAppearanceSettings& appearance, TShellUi& ui,
               TPreparationProgress& progress)
    : settings_(settings), appearance_(appearance), ui_(ui), progress_(progress) {
  FollowCDRVersion();
  exportDialog_.Filter = ExportFilter();
  exportDialog_.FilterIndex = 3;
  exportDialog_.DefaultExt = "emf";
  exportDialog_.FolderMustExist = true;
  appearanceSubscription_ = appearance_.Subscribe([this] { RunIfEnabled(TCommandId::RefreshView); });
  UpdateCommandStates();
}

void TShell::UpdateCommandStates() {
  using C = TCommandId;
  // Stop chosen during a run: Build and New wait for the run's return
  // (Run queues them), everything else waits for the run's end.
  const bool idle = !building_;
  const bool idleOrStopping = idle || stopChosen_;
  commands_.SetEnabled(C::FileNew1, idleOrStopping);
  commands_.SetEnabled(C::FileOpen1, idle);
  for (C id : {C::FileSave1, C::FileSaveAs1, C::FileClose1, C::ResetAction}) commands_.SetEnabled(id, opened_ && idle);
  commands_.SetEnabled(C::RunAction, scheme_ && idleOrStopping);
  commands_.SetEnabled(C::StopAction, building_ && !stopChosen_);
  // Export: after a build run, or once the preview was active, until Close.
  commands_.SetEnabled(C::FileExport, exportAvailable_ && idle);
  // View: from the first grid on, except while a run goes on.
  commands_.SetEnabled(C::View, viewAvailable_ && idle);
  // UnCheckSome would change check marks under the running engine.
  commands_.SetEnabled(C::UnCheckSome, idle);

  // The documents' own commands, shown while their window is the active one
  // (and no build runs); RefreshView stays an internal command.
  for (C id : {C::AddWord, C::EditWord, C::DeleteWord}) {
    commands_.SetVisible(id, vocabularyCommands_);
    commands_.SetEnabled(id, vocabularyCommands_);
  }
  for (C id : {C::CheckAll, C::UnCheckUsed}) commands_.SetVisible(id, vocabularyCommands_);
  commands_.SetVocabularyMenuEnabled(vocabularyCommands_);
  for (C id : {C::ZoomIn, C::ZoomOut, C::FormatAction}) commands_.SetVisible(id, previewCommands_);
  commands_.SetVisible(C::RefreshView, false);
  commands_.SetViewMenuEnabled(previewCommands_);
}

TShell::~TShell() {
  appearance_.Unsubscribe(appearanceSubscription_);
}

void TShell::FollowCDRVersion() {
  if (settings_.ExportCDRVersionText() == followedCDRVersionText_) return;
  followedCDRVersionText_ = settings_.ExportCDRVersionText();
  cdrVersion_ = settings_.ExportCDRVersion();
}

bool TShell::Execute(TCommandId id) {
  try {
    Run(id);
    return true;
  } catch (const std::bad_alloc&) {
    // The command is abandoned like any other that fails; the program goes on.
    ui_.ShowError(Message(msgOutOfMemory));
    return false;
  } catch (const std::exception& e) {
    ui_.ShowError(e.what());
    return false;
  }
}

void TShell::Run(TCommandId id) {
  if (!commands_.Enabled(id)) return;
  // Build and New chosen after Stop while the stopped run has not yet
  // returned wait for it: the engine is still inside that run.
  if (building_ && (id == TCommandId::RunAction || id == TCommandId::FileNew1)) {
    afterBuild_ = id;
    return;
  }
  ++depth_;
  try {
    RunCommand(id);
  } catch (...) {
    --depth_;
    throw;
  }
  --depth_;
  if (!building_ && afterBuild_) {
    const TCommandId next = *afterBuild_;
    afterBuild_.reset();
    Run(next);
  }
  UpdateModified();
  RunPendingExit();
}

void TShell::RunIfEnabled(TCommandId id) { Run(id); }

bool TShell::ConfirmReset() { return BatchRunning() || ui_.WarnOkCancel(Message(msgChangesReset)); }

void TShell::RunCommand(TCommandId id) {
  using C = TCommandId;
  switch (id) {
    case C::FileNew1: return FileNew();
    case C::FileOpen1: return FileOpen();
    case C::FileSave1: return FileSave();
    case C::FileSaveAs1: return FileSaveAs();
    case C::FileClose1: return FileClose();
    case C::FileExport: return BatchRunning() ? BatchExport() : Export();
    case C::FileExit1: return Exit();
    case C::RunAction: return Build();
    case C::StopAction: return Stop();
    case C::ResetAction: return ResetProject();
    case C::SourceAction: return ShowSource();
    case C::ProjectOptionsAction: return ProjectOptions();
    case C::View: return ViewCommand();
    case C::ZoomIn:
      if (active_ == TDocumentKind::dkPreview) Zoom(true);
      return;
    case C::ZoomOut:
      if (active_ == TDocumentKind::dkPreview) Zoom(false);
      return;
    case C::RefreshView:
    case C::FormatAction:  // the window shows the Format window first
      if (!preview_) return;
      if (active_ == TDocumentKind::dkPreview) ActivatePreview();
      return RefreshView();
    case C::AddWord: return WordCommand(TWordDialogMode::wdAdd);
    case C::EditWord: return WordCommand(TWordDialogMode::wdEdit);
    case C::DeleteWord: return WordCommand(TWordDialogMode::wdDelete);
    case C::CheckAll: return CheckAll();
    case C::UnCheckUsed: return UnCheckUsed();
    case C::UnCheckSome: return UnCheckSome();
    case C::HelpAbout1: return ui_.ShowAbout();
    default: return;  // batch and window arrangement commands belong to their windows
  }
}

void TShell::SetActiveDocument(TDocumentKind kind) {
  if (kind == active_) return;
  const TDocumentKind old = active_;
  active_ = kind;
  if (old == TDocumentKind::dkVocabulary) DeactivateVocabulary();
  if (old == TDocumentKind::dkPreview) DeactivatePreview();
  if (kind == TDocumentKind::dkVocabulary) ActivateVocabulary();
  if (kind == TDocumentKind::dkPreview) ActivatePreview();
  if (kind == TDocumentKind::dkScheme && events_.SchemeChanged) events_.SchemeChanged();
}

TVocabulary& TShell::OpenVocabulary() {
  assert(vocabulary_ && project_->Vocabulary() && "the vocabulary document shows the project's vocabulary");
  return *project_->Vocabulary();
}

TEngine& TShell::OpenEngine() {
  assert(scheme_ && project_->Engine() && "the scheme document shows the project's engine");
  return *project_->Engine();
}

void TShell::ToggleCheck(int entry) {
  if (!vocabulary_ || !vocabulary_->ListEnabled) return;
  auto& list = OpenVocabulary().List();
  if (entry < 0 || static_cast<std::size_t>(entry) >= list.Count() || list[entry].Used) return;
  list[entry].Checked = !list[entry].Checked;
  if (events_.VocabularyChanged) events_.VocabularyChanged();
  UpdateModified();
}

void TShell::SetCurrentEntry(int entry) {
  if (!vocabulary_) return;
  vocabulary_->CurrentEntry = entry;
}

}  // namespace wl
