#pragma once
// How the core talks to the user. The desktop windows implement it with
// message boxes; the command line and the tests with their own versions.
// The core never opens a window itself.

#include <string>

#include "Text1251.h"

namespace wl {

enum class TAnswer { Yes, No, Cancel };

class TUserInterface {
public:
  virtual ~TUserInterface() = default;
  // Warning with an OK button.
  virtual void Warn(const std::string& text) = 0;
  // The same for a UTF-8 text, one that quotes a UTF-8 file as it is
  // written; an interface that shows only Windows-1251 shows a "?" for
  // each character the code page lacks.
  virtual void WarnUtf8(const std::string& utf8) { Warn(Utf8ToCp1251(utf8)); }
  // Warning with OK and Cancel; true for OK.
  virtual bool WarnOkCancel(const std::string& text) = 0;
  // Information with an OK button.
  virtual void Inform(const std::string& text) = 0;
  // Confirmation with Yes, No and Cancel.
  virtual TAnswer AskYesNoCancel(const std::string& text) = 0;
  // A failed command's error text.
  virtual void ShowError(const std::string& text) = 0;
};

// Answers nothing and shows nothing: Cancel to questions.
class TSilentUserInterface : public TUserInterface {
public:
  void Warn(const std::string&) override {}
  bool WarnOkCancel(const std::string&) override { return false; }
  void Inform(const std::string&) override {}
  TAnswer AskYesNoCancel(const std::string&) override { return TAnswer::Cancel; }
  void ShowError(const std::string&) override {}
};

}  // namespace wl
