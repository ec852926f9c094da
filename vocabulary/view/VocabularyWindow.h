#pragma once
// The vocabulary window: the project's word list as a check list with its
// pop-up menu (the window's own Add word, Edit word and Delete word), a
// filter box that shows only the entries whose word or clue holds its text,
// the count of the shown entries per word length, and a status bar for the
// preparation's progress. The window decides nothing
// about words: it reports toggles, the current entry and its commands to
// its owner, and shows what it is told.

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <string>

#include "Vocabulary.h"
#include "WordDialogMode.h"
#include "WordList.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;

namespace wl {

class TVocabularyModel;


class TfmVoc : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfmVoc)

public:
  explicit TfmVoc(QWidget* parent = nullptr);

  void SetList(const TWordList* list);
  // The list of a vocabulary, each entry with its score.
  void SetVocabulary(const TVocabulary* vocabulary);
  // The list, its current entry (-1 for none), whether the list takes input
  // and whether the window's own commands are enabled.
  void Refresh(int currentEntry, bool listEnabled, bool ownCommandsEnabled);
  // The list is hidden while the preparation rewrites its texts.
  void SetListVisible(bool visible);
  void SetStatusText(const std::string& text);

  // The row of an entry on the screen (for the picture beside the window).
  QRect EntryGlobalRect(int entry) const;

  QListView* List() const { return lbVoc_; }
  TVocabularyModel* Model() const { return model_; }
  QMenu* PopupMenu() const { return pmVoc_; }
  QString StatusText() const;
  QLineEdit* Filter() const { return edFilter_; }
  // "2: 14  3: 120 ...": the shown entries per word length.
  QString LengthCounts() const;
  // Whether the filter shows an entry.
  bool Shows(int entry) const;

  std::function<void(int entry)> OnToggleCheck;
  std::function<void(int entry)> OnCurrentEntry;
  std::function<void(TWordDialogMode)> OnCommand;

private:
  QAction* MakeCommand(const QString& caption, const QString& shortcut, TWordDialogMode command);
  void ShowCurrent(int entry);
  // Hides the rows the filter leaves out and counts the others by length.
  void ApplyFilter();

  // Word lengths counted one by one; longer words are counted together.
  static constexpr std::size_t kMaxLengthShown = 25;

  const TWordList* list_ = nullptr;
  TVocabularyModel* model_;
  QListView* lbVoc_;
  QMenu* pmVoc_;
  QAction* acAddWord_;
  QAction* acEditWord_;
  QAction* acDeleteWord_;
  QLabel* status_;
  QLineEdit* edFilter_;
  QLabel* lbLengths_;
  bool showingCurrent_ = false;  // the current entry is being set from the document
};

}  // namespace wl
