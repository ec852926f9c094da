#include "VocabularyWindow.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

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

  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  status_ = new QLabel(statusBar);
  status_->setMinimumWidth(200);
  statusBar->addWidget(status_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(lbVoc_, 1);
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

void TfmVoc::SetList(const TWordList* list) { model_->SetList(list); }

void TfmVoc::SetVocabulary(const TVocabulary* vocabulary) { model_->SetVocabulary(vocabulary); }

void TfmVoc::Refresh(int currentEntry, bool listEnabled, bool ownCommandsEnabled) {
  model_->Refresh();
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
  if (visible) model_->Refresh();
}

void TfmVoc::SetStatusText(const std::string& text) { status_->setText(FromCp1251(text)); }

QString TfmVoc::StatusText() const { return status_->text(); }

QRect TfmVoc::EntryGlobalRect(int entry) const {
  const QRect row = lbVoc_->visualRect(model_->index(entry, 0));
  if (!row.isValid()) return {};
  return {lbVoc_->viewport()->mapToGlobal(row.topLeft()), row.size()};
}

}  // namespace wl
