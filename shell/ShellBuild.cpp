// Build and Stop: the entry into the engine.

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

#include "Messages.h"
#include "Shell.h"

namespace wl {
namespace {

// Binds a build run to the shell: pending window events run at the
// engine's yield points, and the scheme's progress text is refreshed every
// 900 ms, as the scheme window's timer would.
class TShellBuildHost : public TBuildHost {
public:
  TShellBuildHost(TShellUi& ui, TSchemeDocument& scheme, const TShellEvents& events)
      : ui_(ui), scheme_(scheme), events_(events) {}

  void RunStarted(const TEngine&) override { lastTick_ = Clock::now(); }
  void Yield(TEngine& engine) override {
    ui_.ProcessEvents();
    if (Clock::now() - lastTick_ >= std::chrono::milliseconds(900)) ShowProgress(engine);
  }
  void ShowProgress(const TEngine& engine) override {
    lastTick_ = Clock::now();
    scheme_.StatusText = engine.ProgressText();
    if (events_.SchemeChanged) events_.SchemeChanged();
  }
private:
  using Clock = std::chrono::steady_clock;
  TShellUi& ui_;
  TSchemeDocument& scheme_;
  const TShellEvents& events_;
  Clock::time_point lastTick_;
};

}  // namespace

void TShell::Build() {
  using C = TCommandId;
  // From here until the run is over the documents' own commands stay
  // hidden, also when a reset below remakes a window and the activation
  // comes back to the preview or the vocabulary.
  struct THold {
    bool& Flag;
    explicit THold(bool& flag) : Flag(flag) { Flag = true; }
    ~THold() { Flag = false; }
  };
  std::optional<THold> hold(std::in_place, buildCommand_);
  if (vocabulary_) {
    DeactivateVocabulary();
    vocabulary_->ListEnabled = false;
    if (events_.VocabularyChanged) events_.VocabularyChanged();
  }
  if (preview_) DeactivatePreview();
  // The word list and the windows' own commands come back however the
  // command ends.
  auto restoreWindows = [this, &hold] {
    hold.reset();
    if (vocabulary_) {
      vocabulary_->ListEnabled = true;
      if (events_.VocabularyChanged) events_.VocabularyChanged();
    }
    if (active_ == TDocumentKind::dkVocabulary) ActivateVocabulary();
    if (active_ == TDocumentKind::dkPreview) ActivatePreview();
  };
  if (vocabulary_ && OpenVocabulary().VocChanged()) {
    try {
      RunIfEnabled(C::ResetAction);
    } catch (...) {
      restoreWindows();  // the vocabulary could not be prepared: no build
      throw;
    }
    OpenVocabulary().SetVocChanged(false);
  }

  std::exception_ptr error;
  if (scheme_) {
    project_->ClearUsedMarks();
    building_ = true;
    stopChosen_ = false;
    UpdateCommandStates();
    UpdateBusy();
    const auto started = std::chrono::steady_clock::now();
    // The image words left out because their pictures cannot be read, once
    // after each preparation.
    if (TEngine* engine = project_->Engine())
      for (const std::string& warning : engine->TakePreparationWarnings()) Notice(warning);
    try {
      TShellBuildHost host(ui_, *scheme_, events_);
      project_->Build(host);
      for (const std::string& warning : project_->Engine()->PlacementReport()) Notice(warning);
      project_->MarkBadJoins();
      if (events_.SchemeChanged) events_.SchemeChanged();
      RefreshView();
    } catch (...) {
      error = std::current_exception();
    }
    building_ = false;
    exportAvailable_ = true;  // after any run, whatever its outcome
    UpdateCommandStates();
    UpdateBusy();
    if (project_->HasResult() && !BatchRunning() && events_.StatusMessage) {
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f", took.count());
      events_.StatusMessage(FormatMessage(Message(msgBuiltIn), {seconds}));
    }
    if (!project_->HasResult()) {
      RunIfEnabled(C::ResetAction);
      // A stopped run is no failure: it says so in a message of its own.
      // Nor is it one when the user stopped it to leave.
      if (!BatchRunning() && !exitAfterRun_) ui_.Inform(Message(stopChosen_ ? msgBuildStopped : msgCannotBuild));
    }
  }

  restoreWindows();
  if (error) std::rethrow_exception(error);
  if (vocabulary_ && scheme_) {
    project_->MarkUsedWords();
    if (events_.VocabularyChanged) events_.VocabularyChanged();
  }
  if (project_ && project_->HasResult()) RecordResult();
}

void TShell::Stop() {
  if (!scheme_) return;
  OpenEngine().Stop();
  stopChosen_ = true;
  UpdateCommandStates();
}

}  // namespace wl
