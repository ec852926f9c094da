// The vocabulary window's side of the shell: its activation, the word
// commands, the bulk check commands and the picture of an image word.

#include "BitmapFile.h"
#include "Messages.h"
#include "Shell.h"
#include "Text1251.h"

namespace wl {

void TShell::ActivateVocabulary() {
  if (!scheme_ || building_ || buildCommand_ || !vocabulary_) return;
  vocabularyCommands_ = true;
  UpdateCommandStates();
  vocabulary_->OwnCommandsEnabled = true;
  if (events_.VocabularyChanged) events_.VocabularyChanged();
}

void TShell::DeactivateVocabulary() {
  vocabularyCommands_ = false;
  UpdateCommandStates();
  if (vocabulary_) {
    vocabulary_->OwnCommandsEnabled = false;
    if (events_.VocabularyChanged) events_.VocabularyChanged();
  }
}

bool TShell::HasCurrentEntry() {
  return vocabulary_ && vocabulary_->CurrentEntry >= 0 &&
         static_cast<std::size_t>(vocabulary_->CurrentEntry) < OpenVocabulary().List().Count();
}

bool TShell::ShowWordImage() {
  ui_.HideWordPicture();
  if (!vocabulary_ || !HasCurrentEntry()) return false;
  const std::string& text = OpenVocabulary().List()[vocabulary_->CurrentEntry].Text;
  const std::string word = EntryWord(text);
  const std::string explanation = EntryExplanation(text);
  if (explanation.size() != 2 || explanation[0] != '#' || !IsSafePictureName(word)) return false;
  const std::string path = settings_.ImagesPath() + "\\" + word + ".bmp";
  try {
    return ui_.ShowWordPicture(path, word);
  } catch (...) {
    ui_.HideWordPicture();
    return false;
  }
}

void TShell::WordCommand(TWordDialogMode mode) {
  if (!vocabulary_) return;
  if (ShowWordImage()) return;
  TVocabulary& vocabulary = OpenVocabulary();
  if (mode != TWordDialogMode::wdAdd && vocabulary.List().Empty()) return;
  if (!HasCurrentEntry() && !vocabulary.List().Empty()) vocabulary_->CurrentEntry = 0;

  std::string word, explanation;
  if (mode != TWordDialogMode::wdAdd) {
    const std::string& text = vocabulary.List()[vocabulary_->CurrentEntry].Text;
    word = EntryWord(text);
    explanation = EntryExplanation(text);
  }
  const std::string oldWord = word;
  if (!ui_.EditWord(mode, word, explanation)) return;
  word = Trim(word);
  explanation = Trim(explanation);
  const std::string text = word + " " + explanation;

  switch (mode) {
    case TWordDialogMode::wdAdd:
      if (!vocabulary.VocChanged()) {
        if (!ConfirmReset()) return;
        RunIfEnabled(TCommandId::ResetAction);
      }
      if (!vocabulary.AddEntry(text, true)) return ui_.ShowError(WordListFullMessage());
      vocabulary.List().Sort();
      vocabulary.SetVocChanged(true);
      break;
    case TWordDialogMode::wdEdit: {
      const bool wordChanged = word != oldWord;
      if (!vocabulary.VocChanged() && wordChanged) {
        if (!ConfirmReset()) return;
        RunIfEnabled(TCommandId::ResetAction);
      }
      if (!HasCurrentEntry()) return;
      vocabulary.List()[vocabulary_->CurrentEntry].Text = text;
      RefreshView();
      if (wordChanged) vocabulary.SetVocChanged(true);
      break;
    }
    case TWordDialogMode::wdDelete:
      if (!vocabulary.VocChanged()) {
        if (!ConfirmReset()) return;
        RunIfEnabled(TCommandId::ResetAction);
      }
      if (!HasCurrentEntry()) return;
      vocabulary.List().Delete(static_cast<std::size_t>(vocabulary_->CurrentEntry));
      if (!HasCurrentEntry()) vocabulary_->CurrentEntry = -1;
      vocabulary.SetVocChanged(true);
      break;
  }
  if (events_.VocabularyChanged) events_.VocabularyChanged();
}

void TShell::CheckAll() {
  if (!vocabulary_) return;
  TVocabulary& vocabulary = OpenVocabulary();
  if (!vocabulary.VocChanged()) {
    if (!ConfirmReset()) return;
    RunIfEnabled(TCommandId::ResetAction);
  }
  vocabulary.SetVocChanged(true);
  vocabulary.CheckAll();
  if (events_.VocabularyChanged) events_.VocabularyChanged();
}

void TShell::UnCheckUsed() {
  if (!vocabulary_) return;
  TVocabulary& vocabulary = OpenVocabulary();
  if (!vocabulary.VocChanged() && !ConfirmReset()) return;
  vocabulary.SetVocChanged(true);
  bool unchecked = false;
  auto& list = vocabulary.List();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (!list[i].Used || !list[i].Checked) continue;
    list[i].Used = false;
    list[i].Checked = false;
    unchecked = true;
  }
  if (events_.VocabularyChanged) events_.VocabularyChanged();
  if (unchecked) RunIfEnabled(TCommandId::ResetAction);
}

std::vector<int> UnCheckSomePlaces(int n, int exportDif) {
  std::vector<int> places;
  if (n < 1) return places;
  // Any int from a hand-edited file: the product is taken in 64 bits.
  const long long share = static_cast<long long>(exportDif) * n / 100;
  // A share above 100 % (or below 0) takes every place, as 0 does, instead
  // of stepping by 0 forever.
  const int a = share <= 0 || share > n ? n : static_cast<int>(share);
  const int step = n / a;
  for (int k = 1; k <= n; k += step) places.push_back(k);
  return places;
}

void TShell::UnCheckSome() {
  if (!vocabulary_ || !scheme_) return;
  const TPlaceList& places = OpenEngine().PlaceList();
  auto& list = OpenVocabulary().List();
  for (int k : UnCheckSomePlaces(static_cast<int>(places.Places.size()), settings_.ExportDif())) {
    const int word = places.Place(k).Entry;
    if (word >= 0 && static_cast<std::size_t>(word) < list.Count()) list[word].Checked = false;
  }
  if (events_.VocabularyChanged) events_.VocabularyChanged();
}

}  // namespace wl
