#pragma once
// The shell's user interface on the desktop: message boxes, file dialogs,
// the wizard, the word dialog and the other application-wide windows.

#include <QCoreApplication>
#include <QString>

#include "ShellUi.h"

namespace wl {

class TfmMain;

class TQtShellUi : public TShellUi {
  Q_DECLARE_TR_FUNCTIONS(TQtShellUi)

public:
  explicit TQtShellUi(TfmMain& main) : main_(main) {}

  // Asks nothing and shows nothing (the screenshot run): questions take
  // their harmless answer, the wizard creates, dialogs are cancelled,
  // messages go to the error stream.
  bool Unattended = false;

  void Warn(const std::string& text) override;
  void WarnUtf8(const std::string& utf8) override;
  bool WarnOkCancel(const std::string& text) override;
  void Inform(const std::string& text) override;
  TAnswer AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;
  bool ChooseOpenFile(TFileDialog& dialog) override;
  bool ChooseSaveFile(TFileDialog& dialog) override;
  bool EditWord(TWordDialogMode mode, std::string& word, std::string& explanation) override;
  TWizardResult ShowWizard(TWizardForm form) override;
  void ShowAbout() override;
  void ShowSource(const std::vector<std::string>& lines) override;
  void ChooseCDRVersion(int& version) override;
  bool ShowWordPicture(const std::string& path, const std::string& word) override;
  void HideWordPicture() override;
  void ProcessEvents() override;
  void TileVertically() override;
  void OpenExternally(const std::string& file) override;

private:
  bool ChooseFile(TFileDialog& dialog, bool save);
  TfmMain& main_;
  // Where the last file was chosen: a dialog without a name starts there.
  QString lastFolder_;
};

}  // namespace wl
