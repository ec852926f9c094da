#include "VocabularyWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <array>

#include "NormalizeWord.h"
#include "QtText.h"
#include "VocabularyModel.h"

namespace wl {
namespace {

// A used entry is drawn greyed, check box included; the score stands at
// the right end of the row.
class TVocabularyDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant score = index.data(TVocabularyModel::ScoreRole);
    if (!score.isValid()) return;
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const int margin = o.fontMetrics.averageCharWidth();
    painter->save();
    painter->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(o.rect.adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter, score.toString());
    painter->restore();
  }

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(TVocabularyModel::UsedRole).toBool()) option->state &= ~QStyle::State_Enabled;
  }
};

}  // namespace

TfmVoc::TfmVoc(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmVoc"));
  setWindowTitle(tr("Vocabulary"));

  model_ = new TVocabularyModel(this);
  model_->OnToggleCheck = [this](int entry) {
    if (OnToggleCheck) OnToggleCheck(entry);
  };
  lbVoc_ = new QListView(this);
  lbVoc_->setObjectName(QStringLiteral("lbVoc"));
  lbVoc_->setModel(model_);
  lbVoc_->setItemDelegate(new TVocabularyDelegate(lbVoc_));
  // Every row is one line of text: the view need not measure 65,536 rows.
  lbVoc_->setUniformItemSizes(true);
  lbVoc_->setSelectionMode(QAbstractItemView::SingleSelection);
  lbVoc_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lbVoc_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbVoc_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!showingCurrent_ && OnCurrentEntry) OnCurrentEntry(current.isValid() ? current.row() : -1);
          });
  connect(lbVoc_, &QListView::doubleClicked, this, [this] {
    if (OnCommand) OnCommand(TWordDialogMode::wdEdit);
  });

  pmVoc_ = new QMenu(this);
  pmVoc_->setObjectName(QStringLiteral("pmVoc"));
  acAddWord_ = MakeCommand(tr("Add word"), QStringLiteral("Ctrl+Ins"), TWordDialogMode::wdAdd);
  acEditWord_ = MakeCommand(tr("Edit word"), QStringLiteral("Shift+Ins"), TWordDialogMode::wdEdit);
  acDeleteWord_ = MakeCommand(tr("Delete word"), QStringLiteral("Ctrl+Del"), TWordDialogMode::wdDelete);
  pmVoc_->addAction(acAddWord_);
  pmVoc_->addAction(acEditWord_);
  pmVoc_->addSeparator();
  pmVoc_->addAction(acDeleteWord_);
  connect(lbVoc_, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    pmVoc_->popup(lbVoc_->viewport()->mapToGlobal(point));
  });

  edFilter_ = new QLineEdit(this);
  edFilter_->setObjectName(QStringLiteral("edVocFilter"));
  edFilter_->setPlaceholderText(tr("Filter: word or clue contains"));
  edFilter_->setClearButtonEnabled(true);
  connect(edFilter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  lbLengths_ = new QLabel(this);
  lbLengths_->setObjectName(QStringLiteral("lbVocLengths"));
  lbLengths_->setWordWrap(true);

  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  status_ = new QLabel(statusBar);
  status_->setMinimumWidth(200);
  statusBar->addWidget(status_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edFilter_);
  layout->addWidget(lbVoc_, 1);
  layout->addWidget(lbLengths_);
  layout->addWidget(statusBar);
  resize(674, 438);
}

QAction* TfmVoc::MakeCommand(const QString& caption, const QString& shortcut, TWordDialogMode command) {
  // The shortcut is shown in the menu; the main window's command of the
  // same name is the one that answers the key.
  auto* action = new QAction(caption, this);
  action->setShortcut(QKeySequence(shortcut));
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setEnabled(false);
  connect(action, &QAction::triggered, this, [this, command] {
    if (OnCommand) OnCommand(command);
  });
  return action;
}

void TfmVoc::SetList(const TWordList* list) {
  list_ = list;
  model_->SetList(list);
  ApplyFilter();
}

void TfmVoc::SetVocabulary(const TVocabulary* vocabulary) {
  list_ = vocabulary ? &vocabulary->List() : nullptr;
  model_->SetVocabulary(vocabulary);
  ApplyFilter();
}

bool TfmVoc::Shows(int entry) const {
  if (!list_ || entry < 0 || static_cast<std::size_t>(entry) >= list_->Count()) return false;
  const QString filter = edFilter_->text().trimmed();
  if (filter.isEmpty()) return true;
  const std::string& text = (*list_)[static_cast<std::size_t>(entry)].Text;
  return FromCp1251(EntryWord(text)).contains(filter, Qt::CaseInsensitive) ||
         FromCp1251(EntryExplanation(text)).contains(filter, Qt::CaseInsensitive);
}

void TfmVoc::ApplyFilter() {
  const int rows = model_->rowCount();
  std::array<int, kMaxLengthShown + 2> counts{};  // the last one: longer words
  for (int row = 0; row < rows; ++row) {
    const bool shown = Shows(row);
    if (lbVoc_->isRowHidden(row) == shown) lbVoc_->setRowHidden(row, !shown);
    if (!shown) continue;
    const std::size_t length = NormalizeWord(EntryWord((*list_)[static_cast<std::size_t>(row)].Text)).size();
    ++counts[std::min<std::size_t>(length, kMaxLengthShown + 1)];
  }
  QStringList parts;
  for (std::size_t length = 1; length < counts.size(); ++length) {
    if (counts[length] == 0) continue;
    const QString name = length <= kMaxLengthShown ? QString::number(length) : QStringLiteral(">%1").arg(kMaxLengthShown);
    parts << QStringLiteral("%1: %2").arg(name).arg(counts[length]);
  }
  lbLengths_->setText(tr("Letters") + QStringLiteral("  ") + parts.join(QStringLiteral("  ")));
}

QString TfmVoc::LengthCounts() const { return lbLengths_->text(); }

void TfmVoc::Refresh(int currentEntry, bool listEnabled, bool ownCommandsEnabled) {
  model_->Refresh();
  ApplyFilter();
  model_->SetInputEnabled(listEnabled);
  lbVoc_->setEnabled(listEnabled);
  for (QAction* action : {acAddWord_, acEditWord_, acDeleteWord_}) action->setEnabled(ownCommandsEnabled);
  ShowCurrent(currentEntry);
}

void TfmVoc::ShowCurrent(int entry) {
  const QModelIndex index = model_->index(entry, 0);
  if (index == lbVoc_->currentIndex()) return;
  showingCurrent_ = true;
  if (index.isValid()) {
    lbVoc_->setCurrentIndex(index);
    lbVoc_->scrollTo(index);
  } else {
    lbVoc_->selectionModel()->clear();
  }
  showingCurrent_ = false;
}

void TfmVoc::SetListVisible(bool visible) {
  lbVoc_->setVisible(visible);
  if (!visible) return;
  model_->Refresh();
  ApplyFilter();
}

void TfmVoc::SetStatusText(const std::string& text) { status_->setText(FromCp1251(text)); }

QString TfmVoc::StatusText() const { return status_->text(); }

QRect TfmVoc::EntryGlobalRect(int entry) const {
  const QRect row = lbVoc_->visualRect(model_->index(entry, 0));
  if (!row.isValid()) return {};
  return {lbVoc_->viewport()->mapToGlobal(row.topLeft()), row.size()};
}

}  // namespace wl
