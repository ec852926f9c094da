#pragma once
// The user interface of the command line: messages go to the standard
// error stream as UTF-8; nobody is there to answer, so warnings proceed
// (OK), questions answer No, dialogs are cancelled and the wizard creates.
// Once asked to (CatchInterrupt), Ctrl-C is turned into the Stop command at
// the next yield point; a second Ctrl-C, SIGTERM and SIGHUP end the
// program at once (once no file is being replaced).

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShellUi.h"
#include "StopSignals.h"

namespace wl::cli {

class TConsoleUserInterface : public TShellUi {
public:
  void Warn(const std::string& text) override;
  void WarnUtf8(const std::string& utf8) override;
  bool WarnOkCancel(const std::string& text) override;
  void Inform(const std::string& text) override;
  TAnswer AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;

  bool ChooseOpenFile(TFileDialog&) override { return false; }
  bool ChooseSaveFile(TFileDialog&) override { return false; }
  bool EditWord(TWordDialogMode, std::string&, std::string&) override { return false; }
  TWizardResult ShowWizard(TWizardForm) override { return TWizardResult::wrCreate; }
  void ShowAbout() override {}
  void ShowSource(const std::vector<std::string>& lines) override { SourceLines = lines; }
  void ChooseCDRVersion(int&) override {}
  bool ShowWordPicture(const std::string&, const std::string&) override { return false; }
  void HideWordPicture() override {}
  void ProcessEvents() override;
  void TileVertically() override {}
  void OpenExternally(const std::string&) override {}

  // What the Source command showed last.
  std::vector<std::string> SourceLines;
  // Called at yield points after Ctrl-C.
  std::function<void()> OnInterrupt;
  // Ctrl-C reaches OnInterrupt from now on.
  void CatchInterrupt();
  // Ctrl-C came since CatchInterrupt.
  bool Interrupted() const { return interrupts_ > 0; }

private:
  std::atomic<int> interrupts_ = 0;  // set by the stop thread
  int handled_ = 0;
  std::optional<TStopSignalHandler> takeInterrupts_;
};

}  // namespace wl::cli
