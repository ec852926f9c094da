#pragma once
// The user interface of the command line: messages go to the standard
// error stream as UTF-8; nobody is there to answer, so warnings proceed
// (OK) and questions answer No.

#include "UserInterface.h"

namespace wl::cli {

class TConsoleUserInterface : public TUserInterface {
public:
  void Warn(const std::string& text) override;
  bool WarnOkCancel(const std::string& text) override;
  void Inform(const std::string& text) override;
  TAnswer AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;

  int ErrorCount() const { return errorCount_; }

private:
  int errorCount_ = 0;
};

}  // namespace wl::cli
