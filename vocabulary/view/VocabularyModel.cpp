#include "VocabularyModel.h"

#include <QColor>

#include "QtText.h"

namespace wl {

TVocabularyModel::TVocabularyModel(QObject* parent) : QAbstractListModel(parent) {}

void TVocabularyModel::SetList(const TWordList* list) {
  beginResetModel();
  list_ = list;
  vocabulary_ = nullptr;
  rows_ = list_ ? static_cast<int>(list_->Count()) : 0;
  endResetModel();
}

void TVocabularyModel::SetVocabulary(const TVocabulary* vocabulary) {
  SetList(vocabulary ? &vocabulary->List() : nullptr);
  vocabulary_ = vocabulary;
}

void TVocabularyModel::Refresh() {
  const int rows = list_ ? static_cast<int>(list_->Count()) : 0;
  if (rows != rows_) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
    return;
  }
  if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
}

void TVocabularyModel::SetInputEnabled(bool on) {
  if (inputEnabled_ == on) return;
  inputEnabled_ = on;
  if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1), {Qt::CheckStateRole});
}

int TVocabularyModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

const TWordEntry* TVocabularyModel::Entry(const QModelIndex& index) const {
  if (!list_ || !index.isValid() || index.row() < 0) return nullptr;
  const auto row = static_cast<std::size_t>(index.row());
  return row < list_->Count() ? &(*list_)[row] : nullptr;
}

QVariant TVocabularyModel::data(const QModelIndex& index, int role) const {
  const TWordEntry* entry = Entry(index);
  if (!entry) return {};
  switch (role) {
    case Qt::DisplayRole: return FromCp1251(entry->Text);
    case Qt::CheckStateRole: return entry->Checked ? Qt::Checked : Qt::Unchecked;
    case UsedRole: return entry->Used;
    case ScoreRole:
      if (!vocabulary_) return {};
      return vocabulary_->ScoreOfText(entry->Text);
    case Qt::ForegroundRole:
      if (entry->Used) return QColor(128, 128, 128);
      return {};
    default: return {};
  }
}

bool TVocabularyModel::setData(const QModelIndex& index, const QVariant&, int role) {
  const TWordEntry* entry = Entry(index);
  if (role != Qt::CheckStateRole || !entry || entry->Used || !inputEnabled_) return false;
  if (OnToggleCheck) OnToggleCheck(index.row());
  return true;
}

Qt::ItemFlags TVocabularyModel::flags(const QModelIndex& index) const {
  const TWordEntry* entry = Entry(index);
  if (!entry) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (!entry->Used && inputEnabled_) result |= Qt::ItemIsUserCheckable;
  return result;
}

}  // namespace wl
