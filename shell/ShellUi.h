#pragma once
// Everything the shell asks of the user or of the windows. The desktop
// application implements it with dialogs and window operations; the tests
// with a scripted fake; the command line with a silent version.

#include <optional>
#include <string>
#include <vector>

#include "PrintDocuments.h"
#include "ProjectSettings.h"
#include "Translatable.h"
#include "UserInterface.h"
#include "WordDialogMode.h"

namespace wl {

enum class TWizardForm { wfNewProject, wfOptions };
enum class TWizardResult { wrCreate, wrCancel };

// What an export makes besides its kind: the variants, and the PDF's pages.
struct TExportChoice {
  TExportVariants Variants;
  TPageSetup Page;
};

struct TFileDialog {
  std::string Title = WL_TR("Dialogs", "Save as");
  std::string Filter;         // "Caption|*.ext|Caption|*.ext"
  std::string DefaultExt;     // without the dot
  int FilterIndex = 1;        // 1-based; the dialog may change it
  std::string FileName;       // initial name; the chosen name on return (native, Files.h)
  // The folder the dialog starts in when it has chosen none before (a
  // native name; empty: the user's documents).
  std::string Folder;
  bool FolderMustExist = false;  // a name in a folder that does not exist is refused
  bool FileMustExist = false;    // an open dialog refuses a file that does not exist
  // The export dialog's print choices, shown with the file names when set;
  // the dialog leaves the user's choice here.
  TExportChoice* Print = nullptr;
};

class TShellUi : public TUserInterface {
public:
  // Open and save dialogs; false when cancelled.
  virtual bool ChooseOpenFile(TFileDialog& dialog) = 0;
  virtual bool ChooseSaveFile(TFileDialog& dialog) = 0;
  // The word dialog; word and explanation hold the fields on entry and,
  // on OK, what the user typed. False when cancelled.
  virtual bool EditWord(TWordDialogMode mode, std::string& word, std::string& explanation) = 0;
  // The new-project wizard, editing the settings directly.
  virtual TWizardResult ShowWizard(TWizardForm form) = 0;
  virtual void ShowAbout() = 0;
  // The Project source window with the text that saving would write.
  virtual void ShowSource(const std::vector<std::string>& lines) = 0;
  // The CorelDraw version dialog; version holds the field's value.
  virtual void ChooseCDRVersion(int& version) = 0;
  // Shows the picture of an image word beside the vocabulary window; false
  // (and nothing shown) when the file cannot be loaded.
  virtual bool ShowWordPicture(const std::string& path, const std::string& word) = 0;
  virtual void HideWordPicture() = 0;
  // Lets pending window events run (progress repaints, Stop).
  virtual void ProcessEvents() = 0;
  // Arranges the project windows side by side.
  virtual void TileVertically() = 0;
  // Opens a file the program wrote in the program the system opens it with.
  virtual void OpenExternally(const std::string& file) = 0;
};

// Asks nothing, shows nothing: the command line and batch runs.
class TSilentShellUi : public TShellUi {
public:
  void Warn(const std::string&) override {}
  bool WarnOkCancel(const std::string&) override { return true; }
  void Inform(const std::string&) override {}
  TAnswer AskYesNoCancel(const std::string&) override { return TAnswer::No; }
  void ShowError(const std::string& text) override { LastError = text; }
  bool ChooseOpenFile(TFileDialog&) override { return false; }
  bool ChooseSaveFile(TFileDialog&) override { return false; }
  bool EditWord(TWordDialogMode, std::string&, std::string&) override { return false; }
  TWizardResult ShowWizard(TWizardForm) override { return TWizardResult::wrCreate; }
  void ShowAbout() override {}
  void ShowSource(const std::vector<std::string>&) override {}
  void ChooseCDRVersion(int&) override {}
  bool ShowWordPicture(const std::string&, const std::string&) override { return false; }
  void HideWordPicture() override {}
  void ProcessEvents() override {}
  void TileVertically() override {}
  void OpenExternally(const std::string&) override {}

  std::string LastError;  // the text of the last error shown
};

}  // namespace wl
