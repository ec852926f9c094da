#pragma once
// A user interface for scenario tests: records every question and notice
// in order, and answers from scripted queues (a question without a
// scripted answer fails the test).

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ShellUi.h"

namespace wl::test {

class TFakeShellUi : public TShellUi {
public:
  // What was shown, in order: "warn: text", "ask: text", "open dialog", ...
  std::vector<std::string> Log;

  std::deque<bool> OkCancelAnswers;
  std::deque<TAnswer> YesNoCancelAnswers;
  std::deque<std::string> OpenNames;  // "" cancels
  std::deque<std::string> SaveNames;  // "" cancels
  std::deque<int> SaveFilterIndexes;  // the file type the user picks, if any
  std::deque<TExportChoice> PrintChoices;  // the export's print choices the user makes, if any
  struct TWordAnswer {
    bool Ok;
    std::string Word, Explanation;
  };
  std::deque<TWordAnswer> WordAnswers;
  std::deque<TWizardResult> WizardResults;
  std::function<void(TWizardForm)> OnWizard;  // edits the settings like the user
  int CDRVersionAnswer = 0;                   // 0 keeps the field
  bool PictureLoads = false;
  std::vector<std::string> Errors;
  std::vector<std::string> SourceLines;
  std::vector<TFileDialog> Dialogs;  // every file dialog as it was opened

  bool Asked(const std::string& prefix) const {
    for (const auto& line : Log)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }

  void Warn(const std::string& text) override { Log.push_back("warn: " + text); }
  // Kept as it came, in UTF-8 (the other lines are Windows-1251).
  void WarnUtf8(const std::string& utf8) override { Log.push_back("warn: " + utf8); }
  bool WarnOkCancel(const std::string& text) override {
    Log.push_back("warn ok/cancel: " + text);
    return Next(OkCancelAnswers, "WarnOkCancel");
  }
  void Inform(const std::string& text) override { Log.push_back("inform: " + text); }
  TAnswer AskYesNoCancel(const std::string& text) override {
    Log.push_back("ask: " + text);
    return Next(YesNoCancelAnswers, "AskYesNoCancel");
  }
  void ShowError(const std::string& text) override {
    Log.push_back("error: " + text);
    Errors.push_back(text);
  }
  bool ChooseOpenFile(TFileDialog& dialog) override {
    Log.push_back("open dialog");
    Dialogs.push_back(dialog);
    dialog.FileName = Next(OpenNames, "ChooseOpenFile");
    return !dialog.FileName.empty();
  }
  bool ChooseSaveFile(TFileDialog& dialog) override {
    Log.push_back("save dialog");
    Dialogs.push_back(dialog);
    dialog.FileName = Next(SaveNames, "ChooseSaveFile");
    if (!SaveFilterIndexes.empty()) {
      dialog.FilterIndex = SaveFilterIndexes.front();
      SaveFilterIndexes.pop_front();
    }
    if (dialog.Print && !PrintChoices.empty()) {
      *dialog.Print = PrintChoices.front();
      PrintChoices.pop_front();
    }
    return !dialog.FileName.empty();
  }
  bool EditWord(TWordDialogMode mode, std::string& word, std::string& explanation) override {
    Log.push_back("word dialog " + std::to_string(static_cast<int>(mode)) + ": " + word + " " + explanation);
    const TWordAnswer answer = Next(WordAnswers, "EditWord");
    if (!answer.Ok) return false;
    word = answer.Word;
    explanation = answer.Explanation;
    return true;
  }
  TWizardResult ShowWizard(TWizardForm form) override {
    Log.push_back(form == TWizardForm::wfNewProject ? "wizard" : "options");
    if (OnWizard) OnWizard(form);
    if (form == TWizardForm::wfOptions) return TWizardResult::wrCancel;
    return Next(WizardResults, "ShowWizard");
  }
  void ShowAbout() override { Log.push_back("about"); }
  void ShowSource(const std::vector<std::string>& lines) override {
    Log.push_back("source");
    SourceLines = lines;
  }
  void ChooseCDRVersion(int& version) override {
    Log.push_back("cdr version");
    if (CDRVersionAnswer) version = CDRVersionAnswer;
  }
  bool ShowWordPicture(const std::string& path, const std::string& word) override {
    Log.push_back("picture " + path + " " + word);
    return PictureLoads;
  }
  void HideWordPicture() override {}
  void ProcessEvents() override {
    if (OnProcessEvents) OnProcessEvents();
  }
  void TileVertically() override {}
  void OpenExternally(const std::string& file) override { Log.push_back("open externally: " + file); }

  std::function<void()> OnProcessEvents;

private:
  template <typename T>
  T Next(std::deque<T>& queue, const char* what) {
    if (queue.empty()) {
      ADD_FAILURE() << "unexpected " << what << " (log: " << Log.back() << ")";
      return T{};
    }
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};

}  // namespace wl::test
