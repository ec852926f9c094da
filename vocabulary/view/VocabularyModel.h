#pragma once
// The word list as an item model: one row per entry, its text converted
// from Windows-1251, its check mark as a check box, its used mark greyed and
// not toggleable, its word's score beside it. The model reads the list in place; a change is announced
// with Refresh, which resets the view only when the number of entries
// changed.

#include <QAbstractListModel>

#include <functional>

#include "Vocabulary.h"
#include "WordList.h"

namespace wl {

class TVocabularyModel : public QAbstractListModel {
public:
  // Marks an entry as used (greyed) for the delegate.
  static constexpr int UsedRole = Qt::UserRole + 1;
  // The entry's score (1..9); nothing while no vocabulary scores the list.
  static constexpr int ScoreRole = Qt::UserRole + 2;

  explicit TVocabularyModel(QObject* parent = nullptr);

  void SetList(const TWordList* list);
  // The list of a vocabulary, scored by it.
  void SetVocabulary(const TVocabulary* vocabulary);
  // The list changed: entries, texts or marks.
  void Refresh();
  // Whether the check boxes take input (off while a build runs).
  void SetInputEnabled(bool on);

  // A hand toggle of an entry's check box; the owner changes the list and
  // calls Refresh.
  std::function<void(int entry)> OnToggleCheck;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  const TWordEntry* Entry(const QModelIndex& index) const;

  const TWordList* list_ = nullptr;
  const TVocabulary* vocabulary_ = nullptr;
  int rows_ = 0;  // the count the view knows
  bool inputEnabled_ = true;
};

}  // namespace wl
