/*
 * Builds the tabbed dialog that sets up a puzzle project and moves the user through its pages. The
 * constructor makes the pages and the button row but loads no values; showing the dialog copies
 * the settings into the controls, and from then on the controls' handlers write user changes
 * straight back to the same settings object. While LoadControls runs, a shared flag keeps
 * value-change signals from being taken for user edits. The same dialog also serves as a shorter
 * options form, with the vocabulary tab, the step numbers and the buttons hidden, and Execute puts
 * the full form back afterwards.
 */
#include "Wizard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ArrowSpinBox.h"
#include "FillModeDefaults.h"
#include "LabelledSlider.h"
#include "QtText.h"
#include "Text1251.h"
#include "WizardGrid.h"

namespace wl {
namespace {

// The seed's client size: the dialog is never smaller, and grows to what
// its pages need in the user's language and font size.
constexpr QSize kClientSize(453, 360);
// Room for 18 cell pitches and one more pixel. The scroll area and the position label under it
// share this width, so the label's right-aligned text ends at the area's edge.
constexpr int kGridAreaSide = 18 * kWizardCellPitch + 1;

// Word wrap lets a long translated caption break into lines instead of widening the page.
QLabel* Label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// A one-letter field shows its letter in upper case.
QString LetterText(char letter) { return letter ? FromCp1251(std::string(1, letter)).toUpper() : QString(); }

}  // namespace

// Takes the taller of the text and the check box indicator, then adds the item margins and, on
// both sides, the spacing and the frame. Text of 16, an indicator of 13, a spacing of 6 and a
// frame of 1 give 16 + 6 + 12 + 2 = 36. The list's spacing has to be set before the call, because
// it is read here.
int OneRowHeight(const QListWidget& list) {
  const int row = std::max(list.fontMetrics().height(), list.style()->pixelMetric(QStyle::PM_IndicatorHeight));
  constexpr int kItemMargins = 6;
  return row + kItemMargins + 2 * list.spacing() + 2 * list.frameWidth();
}

// The settings are kept by reference and edited in place, so they must outlive the dialog. The
// controls hold no project values until showEvent loads them.
TfmWizard::TfmWizard(TProjectSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("fmWizard"));
  setWindowTitle(tr("New scanword wizard"));
  setModal(true);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pcWizard"));
  pages_->addTab(MakeProjectPage(), tr("Project"));
  pages_->addTab(MakeGridPage(), tr("Grid"));
  vocabularyPage_ = MakeVocabularyPage();
  pages_->addTab(vocabularyPage_, tr("Vocabulary"));
  pages_->addTab(MakeOptionsPage(), tr("Options"));
  pages_->addTab(MakeBatchPage(), tr("Batch"));
  // Connected after the tabs are added, because adding the first tab already changes the current
  // page, and UpdateButtons uses buttons that do not exist until MakeButtonRow has run.
  connect(pages_, &QTabWidget::currentChanged, this, [this] { UpdateButtons(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pages_, 1);
  buttonRow_ = MakeButtonRow();
  layout->addWidget(buttonRow_);
  // The layout keeps the dialog at least as large as the pages need.
  setSizeGripEnabled(true);
  // Takes the larger of the two sizes in each direction: a hint of 500 by 300 opens the dialog at
  // 500 by 360.
  resize(sizeHint().expandedTo(kClientSize));
}

// ---- Pages --------------------------------------------------------------------

void TfmWizard::SetPageLayout(QWidget* page, QLayout* content, int step) {
  // The grey step number stands under the page's controls, in a row of
  // its own, so that it covers none of them.
  auto* label = new QLabel(tr("Step %1").arg(step), page);
  // Steps count from 1 while tab indexes count from 0, so lbStep3 belongs to the tab with index 2.
  label->setObjectName(QStringLiteral("lbStep%1").arg(step));
  QFont font = label->font();
  font.setPointSize(20);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(160, 160, 160));
  label->setPalette(palette);
  // The page owns the label; the list only remembers it so that SetForm can hide the step numbers
  // together.
  stepLabels_.push_back(label);
  auto* layout = new QVBoxLayout(page);
  // The content takes all the spare height, which keeps the step number at the bottom of the page.
  layout->addLayout(content, 1);
  layout->addWidget(label, 0, Qt::AlignLeft | Qt::AlignBottom);
}

// The getter runs when an edit is refused, not when the field is made, so the field falls back to
// the last value the settings accepted.
QLineEdit* TfmWizard::MakeTextField(const char* name, std::function<std::string()> get,
                                    std::function<void(std::string)> set, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // textEdited reports the user's typing but not setText, so neither LoadControls nor the
  // restoring of a refused text comes back through this handler. Both callables are captured by
  // copy because the parameters are gone by the time the signal fires.
  connect(edit, &QLineEdit::textEdited, this, [this, edit, get, set](const QString& text) {
    if (auto value = ToCp1251OrRefuse(this, text)) {
      set(*value);
      return;
    }
    edit->setText(FromCp1251(get()));  // the refused character is taken back
  });
  return edit;
}

// Makes one radio button per item and hands the new group back through the reference, so that
// LoadControls can find a button by its id. The box owns the group.
QGroupBox* TfmWizard::MakeChoice(const char* name, const QString& title, const QStringList& items,
                                 QButtonGroup*& group, std::function<void(int)> set, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  layout->setSpacing(2);
  group = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    // The id is the item's place in the list and goes to the setter unchanged, so the order of the
    // items must match the values of the setting. Inserting an item in the middle would shift the
    // meaning of those after it.
    group->addButton(button, i);
    layout->addWidget(button);
  }
  // idClicked comes from a click and not from setChecked, so selecting a button while loading does
  // not call the setter.
  connect(group, &QButtonGroup::idClicked, this, [set](int id) { set(id); });
  return box;
}

QWidget* TfmWizard::MakeProjectPage() {
  // The page starts without a parent; adding it to the tab widget gives it an owner.
  auto* page = new QWidget;
  edName_ = MakeTextField(
      "edName", [this] { return settings_.ProjectName(); },
      [this](std::string value) { settings_.SetProjectName(std::move(value)); }, page);
  edAuthor_ = MakeTextField(
      "edAuthor", [this] { return settings_.AuthorName(); },
      [this](std::string value) { settings_.SetAuthorName(std::move(value)); }, page);
  auto* layout = new QVBoxLayout;
  layout->addWidget(new QLabel(tr("Project name: "), page));
  layout->addWidget(edName_);
  layout->addSpacing(8);
  layout->addWidget(new QLabel(tr("Author's name:"), page));
  layout->addWidget(edAuthor_);
  layout->addStretch(1);
  SetPageLayout(page, layout, 1);
  return page;
}

QWidget* TfmWizard::MakeGridPage() {
  auto* page = new QWidget;

  edYMax_ = new TArrowSpinBox(page);
  edYMax_->setObjectName(QStringLiteral("edYMax"));
  edXMax_ = new TArrowSpinBox(page);
  edXMax_->setObjectName(QStringLiteral("edXMax"));
  // This is the widest range for either side. LoadGridRanges later lowers the maximums to what the
  // settings allow for the current grid.
  for (QSpinBox* spin : {edYMax_, edXMax_}) spin->setRange(kMinGridSize, kMaxGridSize);
  connect(edYMax_, &QSpinBox::valueChanged, this, [this](int value) {
    // setValue emits valueChanged just as typing does. Without this check, loading the rows would
    // write to the settings while the columns field still showed an old value.
    if (loading_) return;
    settings_.SetGridRows(value);
    // The new row count may change how many columns are allowed. The setting has to be written
    // first, because the limits are computed from it.
    LoadGridRanges();
    grWizard_->Refresh();
  });
  connect(edXMax_, &QSpinBox::valueChanged, this, [this](int value) {
    if (loading_) return;
    settings_.SetGridCols(value);
    LoadGridRanges();
    grWizard_->Refresh();
  });

  // The editor scrolls when a large grid does not fit the page.
  auto* gridArea = new QScrollArea(page);
  gridArea->setObjectName(QStringLiteral("sbWizard"));
  gridArea->setFrameShape(QFrame::NoFrame);
  gridArea->setFixedSize(kGridAreaSide, kGridAreaSide);
  // The grid works on the same settings object as the fields, so the two need no copying between
  // them. It gets its owner from setWidget below.
  grWizard_ = new TWizardGrid(settings_);
  grWizard_->setObjectName(QStringLiteral("grWizard"));
  gridArea->setWidget(grWizard_);
  lbPosition_ = new QLabel(page);
  lbPosition_->setObjectName(QStringLiteral("lbPosition"));
  lbPosition_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbPosition_->setFixedWidth(kGridAreaSide);
  grWizard_->OnPosition = [this](int col, int row) {
    // Cells count from 0 and the user's numbers from 1: column 0, row 4 reads as Col: 1 Row: 5.
    lbPosition_->setText(tr("Col: %1 Row: %2").arg(col + 1).arg(row + 1));
  };

  auto* cleanUp = new QPushButton(tr("Clean up"), page);
  cleanUp->setObjectName(QStringLiteral("btCleanUp"));
  cleanUp->setAutoDefault(false);
  connect(cleanUp, &QPushButton::clicked, this, [this] {
    settings_.ClearGridMarks();
    grWizard_->update();
  });

  auto* symmetric = new QGroupBox(tr(" Symmetric filling "), page);
  cbCol_ = new QCheckBox(tr("Columns"), symmetric);
  cbCol_->setObjectName(QStringLiteral("cbCol"));
  cbRow_ = new QCheckBox(tr("Rows"), symmetric);
  cbRow_->setObjectName(QStringLiteral("cbRow"));
  auto* symmetricLayout = new QHBoxLayout(symmetric);
  symmetricLayout->addWidget(cbCol_);
  symmetricLayout->addWidget(cbRow_);
  // The grid asks for the state of the boxes through these callbacks, so a change of symmetry
  // needs no signal. The choice is not kept in the settings, and LoadControls leaves it alone, so
  // it lasts as long as the dialog object.
  grWizard_->MirrorCols = [this] { return cbCol_->isChecked(); };
  grWizard_->MirrorRows = [this] { return cbRow_->isChecked(); };

  auto* sizes = new QGridLayout;
  sizes->addWidget(new QLabel(tr("Rows:"), page), 0, 0);
  sizes->addWidget(edYMax_, 0, 1);
  sizes->addWidget(new QLabel(tr("Columns:"), page), 1, 0);
  sizes->addWidget(edXMax_, 1, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(Label(tr("Please set size of new crossword."), page));
  left->addLayout(sizes);
  left->addWidget(cleanUp, 0, Qt::AlignLeft);
  left->addWidget(Label(tr("You can also edit the grid by clicking on cells.\n\nYou can use symmetric filling: "),
                        page));
  left->addWidget(symmetric);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  right->addWidget(gridArea);
  right->addWidget(lbPosition_);
  right->addStretch(1);

  auto* layout = new QHBoxLayout;
  layout->addLayout(left, 1);
  layout->addLayout(right);
  SetPageLayout(page, layout, 2);
  return page;
}

QWidget* TfmWizard::MakeVocabularyPage() {
  auto* page = new QWidget;
  auto* choice = MakeChoice(
      "rgVoc", tr(" Type of vocabulary "),
      {tr("Internal (built-in)"), tr("External (from user's text file)")}, rgVoc_,
      [this](int id) {
        // The kind is stored before the page is updated, because UpdateVocabularyPage reads it
        // back from the settings and not from the radio buttons.
        settings_.SetVocabularyKind(id);
        UpdateVocabularyPage();
      },
      page);

  gbFile_ = new QGroupBox(tr(" Please enter path to vocabulary file for new cross-word: "), page);
  gbFile_->setObjectName(QStringLiteral("gbFile"));
  // A file name is the system's own, never Windows-1251 text.
  FilenameEdit1_ = new QLineEdit(gbFile_);
  FilenameEdit1_->setObjectName(QStringLiteral("FilenameEdit1"));
  connect(FilenameEdit1_, &QLineEdit::textEdited, this,
          [this](const QString& text) { settings_.SetVocabularyFile(QFile::encodeName(text).toStdString()); });
  auto* browse = new QPushButton(QStringLiteral("..."), gbFile_);
  browse->setAutoDefault(false);
  browse->setFixedWidth(28);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString name = QFileDialog::getOpenFileName(this, QString(), FilenameEdit1_->text(),
                                                      tr("Vocabulary files, UTF-8 or Windows-1251 (*.txt);;All files (*)"));
    // An empty name means the file dialog was cancelled, and the path already chosen stays.
    if (name.isEmpty()) return;
    settings_.SetVocabularyFile(QFile::encodeName(name).toStdString());
    // setText does not emit textEdited, which is why the setting is written separately above.
    FilenameEdit1_->setText(name);
  });
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(FilenameEdit1_, 1);
  fileRow->addWidget(browse);
  // The forms word lists are kept in, in the order of TVocabularyFormat.
  cbVocFormat_ = new QComboBox(gbFile_);
  cbVocFormat_->setObjectName(QStringLiteral("cbVocFormat"));
  for (const QString& form : {tr("Detected from the lines"), tr("word explanation"), tr("WORD - explanation"),
                              tr("word: explanation"), tr("word<TAB>explanation"), tr("CSV with a header line")})
    cbVocFormat_->addItem(form);
  // The index picks the format from the table here, while LoadControls turns the stored format
  // into an index by a cast. The captions, the table and the enumeration must therefore keep one
  // order. The signal comes from the user's choice alone, so no loading check is needed.
  connect(cbVocFormat_, &QComboBox::activated, this,
          [this](int index) { settings_.SetVocabularyFormat(kVocabularyFormats[index]); });
  auto* formatRow = new QHBoxLayout;
  formatRow->addWidget(Label(tr("Lines:"), gbFile_));
  formatRow->addWidget(cbVocFormat_, 1);
  auto* fileLayout = new QVBoxLayout(gbFile_);
  fileLayout->addWidget(Label(tr("Choose 'file.txt' with following string format: 'word explanation'"),
                              gbFile_));
  auto* encodings = Label(tr("The file may be UTF-8 or Windows-1251 text."), gbFile_);
  encodings->setObjectName(QStringLiteral("lbVocEncodings"));
  fileLayout->addWidget(encodings);
  fileLayout->addLayout(fileRow);
  fileLayout->addLayout(formatRow);

  seMinScore_ = new QSpinBox(page);
  seMinScore_->setObjectName(QStringLiteral("seMinScore"));
  seMinScore_->setRange(kMinWordScore, kMaxWordScore);
  connect(seMinScore_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetMinScore(value);
  });
  // The word history: a file name (the system's own, stored as text) and
  // how far back its words are left out.
  edHistory_ = new QLineEdit(page);
  edHistory_->setObjectName(QStringLiteral("edHistory"));
  edHistory_->setPlaceholderText(tr("none"));
  connect(edHistory_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // The typed name goes through the system's encoding to a path and then to the stored text
    // form. LoadControls takes the way back with FsPath and NativeName, so a change to one
    // direction needs the matching change to the other.
    settings_.SetHistoryFile(StoredPath(NativePath(QFile::encodeName(text).toStdString())));
  });
  cbHistoryKind_ = new QComboBox(page);
  cbHistoryKind_->setObjectName(QStringLiteral("cbHistoryKind"));
  cbHistoryKind_->addItems({tr("results"), tr("days")});  // in the order of THistorySpanKind
  seHistoryCount_ = new QSpinBox(page);
  seHistoryCount_->setObjectName(QStringLiteral("seHistoryCount"));
  seHistoryCount_->setRange(1, kMaxHistorySpan);
  // The span is stored as a whole, so a change in either control writes both. The loading check
  // matters for the count, whose signal also fires when LoadControls sets it.
  auto setSpan = [this] {
    if (!loading_)
      settings_.SetHistorySpan({static_cast<THistorySpanKind>(cbHistoryKind_->currentIndex()), seHistoryCount_->value()});
  };
  connect(cbHistoryKind_, &QComboBox::activated, this, setSpan);
  connect(seHistoryCount_, &QSpinBox::valueChanged, this, setSpan);
  auto* historyRow = new QHBoxLayout;
  historyRow->addWidget(Label(tr("Word history file:"), page));
  historyRow->addWidget(edHistory_, 1);
  historyRow->addWidget(Label(tr("leaves out the words of the last"), page));
  historyRow->addWidget(seHistoryCount_);
  historyRow->addWidget(cbHistoryKind_);

  // The theme words: a file of entries that must stand in the puzzle.
  edTheme_ = new QLineEdit(page);
  edTheme_->setObjectName(QStringLiteral("edTheme"));
  edTheme_->setPlaceholderText(tr("none"));
  connect(edTheme_, &QLineEdit::textEdited, this, [this](const QString& text) {
    settings_.SetThemeFile(StoredPath(NativePath(QFile::encodeName(text).toStdString())));
  });
  auto* themeRow = new QHBoxLayout;
  themeRow->addWidget(Label(tr("Theme words file (they stand in every magazine puzzle):"), page));
  themeRow->addWidget(edTheme_, 1);

  auto* scoreRow = new QHBoxLayout;
  scoreRow->addWidget(Label(tr("Leave out words scored below (1 keeps all):"), page));
  scoreRow->addWidget(seMinScore_);
  scoreRow->addStretch(1);

  auto* layout = new QVBoxLayout;
  layout->addWidget(choice);
  layout->addWidget(gbFile_);
  layout->addLayout(scoreRow);
  layout->addLayout(historyRow);
  layout->addLayout(themeRow);
  layout->addStretch(1);
  SetPageLayout(page, layout, 3);
  return page;
}

// The index, from 0 to 2, selects the object names, the entry in replaceRows_ and the pair in the
// settings, so the three stay in step.
QWidget* TfmWizard::MakeReplaceRow(int index, QWidget* parent) {
  // The spelling differs between the rows, as in edRSFrom1 and edRsFrom2. Object names are
  // case-sensitive, so a lookup has to use them exactly as they stand here.
  static const char* const kNames[3][3] = {{"cbRS1", "edRSFrom1", "edRsTo1"},
                                           {"cbRS2", "edRsFrom2", "edRsTo2"},
                                           {"cbRS3", "edRsFrom3", "edRsTo3"}};
  auto* row = new QWidget(parent);
  TReplaceRow& controls = replaceRows_[index];
  controls.Enabled = new QCheckBox(row);
  controls.Enabled->setObjectName(QString::fromLatin1(kNames[index][0]));
  controls.From = new QLineEdit(row);
  controls.From->setObjectName(QString::fromLatin1(kNames[index][1]));
  controls.To = new QLineEdit(row);
  controls.To->setObjectName(QString::fromLatin1(kNames[index][2]));

  connect(controls.Enabled, &QCheckBox::toggled, this, [this, index](bool on) {
    if (loading_) return;
    // A pair is written back whole, so it is read from the settings first; that way ticking the
    // box leaves both letters as they are.
    TReplacePair pair = settings_.ReplacePairs()[index];
    pair.Enabled = on;
    settings_.SetReplacePair(index, pair);
  });
  for (QLineEdit* edit : {controls.From, controls.To}) {
    const bool isFrom = edit == controls.From;
    // Each side of a pair is stored as a single char, so the field takes no more than one
    // character.
    edit->setMaxLength(1);
    edit->setFixedWidth(28);
    edit->setAlignment(Qt::AlignCenter);
    connect(edit, &QLineEdit::textEdited, this, [this, edit, index, isFrom](const QString& typed) {
      TReplacePair pair = settings_.ReplacePairs()[index];
      // Refers to the local copy of the pair. The settings stay untouched until SetReplacePair,
      // and on a refused character this still holds the old letter to show again.
      char& letter = isFrom ? pair.From : pair.To;
      const QString upper = typed.toUpper();
      auto value = ToCp1251OrRefuse(this, upper);
      if (!value) {
        edit->setText(LetterText(letter));
        return;
      }
      // Typing q shows Q. setText emits no textEdited, so the correction does not run this handler
      // again.
      if (upper != typed) edit->setText(upper);
      // An emptied field is stored as 0, which LetterText turns back into an empty field on
      // loading.
      letter = value->empty() ? 0 : (*value)[0];
      settings_.SetReplacePair(index, pair);
    });
  }
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(controls.Enabled);
  layout->addWidget(controls.From);
  layout->addWidget(new QLabel(tr("to"), row));
  layout->addWidget(controls.To);
  layout->addStretch(1);
  return row;
}

QWidget* TfmWizard::MakeOptionsPage() {
  auto* page = new QWidget;
  auto* wordsFill = MakeChoice(
      "rgBadWords", tr(" Words fill "),
      {tr("Fast (as needed)"), tr("Quality (every place)"), tr("Magazine")},
      rgBadWords_,
      [this](int id) {
        // Magazine mode leaves WordsFill as it was, for the seed's modes;
        // its own limits replace the ones still at the other mode's start.
        // The controls show them (the page at its start value follows the
        // mode too).
        if (loading_) return;
        // The mode is switched before the fill value is stored and the controls are loaded, so
        // that they show the limits that belong to the new mode.
        ChooseMagazine(settings_, id == fmMagazine);
        if (id != fmMagazine) settings_.SetWordsFill(id);
        // More than this page can change with the mode, the grid's size and limits included, so
        // all the controls are loaded again. The grid editor is not part of LoadControls and is
        // refreshed separately.
        LoadControls();
        grWizard_->Refresh();
      },
      page);
  auto* memory = MakeChoice(
      "rgMem", tr(" Memory usage "), {tr("Fast"), tr("Econom")}, rgMem_,
      [this](int id) { settings_.SetMemoryMode(id); }, page);

  tbMIC_ = new TLabelledSlider(2, 9, 1, page);
  tbMIC_->setObjectName(QStringLiteral("tbMIC"));
  connect(tbMIC_, &QSlider::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetMaxIntersections(value);
  });
  tbMWL_ = new TLabelledSlider(4, 20, 2, page);
  tbMWL_->setObjectName(QStringLiteral("tbMWL"));
  connect(tbMWL_, &QSlider::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetMaxWordLength(value);
  });

  auto* quantity = new QGroupBox(tr(" Quantity of words of sizes: "), page);
  se2_ = new QSpinBox(quantity);
  se2_->setObjectName(QStringLiteral("se2"));
  se3_ = new QSpinBox(quantity);
  se3_->setObjectName(QStringLiteral("se3"));
  for (QSpinBox* spin : {se2_, se3_}) spin->setRange(1, 1000);
  connect(se2_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetMayUse2(value);
  });
  connect(se3_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetMayUse3(value);
  });
  auto* quantityLayout = new QHBoxLayout(quantity);
  quantityLayout->addWidget(new QLabel(QStringLiteral("2:"), quantity));
  quantityLayout->addWidget(se2_, 1);
  quantityLayout->addWidget(new QLabel(QStringLiteral("3:"), quantity));
  quantityLayout->addWidget(se3_, 1);

  auto* replace = new QGroupBox(tr(" Replace symbols "), page);
  auto* replaceLayout = new QVBoxLayout(replace);
  replaceLayout->setSpacing(2);
  // The count must agree with the size of replaceRows_ and of the name table in MakeReplaceRow.
  for (int i = 0; i < 3; ++i) replaceLayout->addWidget(MakeReplaceRow(i, replace));

  auto* restore = new QPushButton(tr("Restore defaults"), page);
  restore->setObjectName(QStringLiteral("btRestoreDefaults"));
  restore->setAutoDefault(false);
  connect(restore, &QPushButton::clicked, this, [this] { RestoreDefaults(); });

  auto* left = new QVBoxLayout;
  left->addWidget(wordsFill);
  left->addWidget(Label(tr("Maximum intersection count for a word:"), page));
  left->addWidget(tbMIC_);
  left->addWidget(Label(tr("Maximum word length: "), page));
  left->addWidget(tbMWL_);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(quantity);
  right->addWidget(memory);
  right->addWidget(replace);
  right->addWidget(restore, 0, Qt::AlignRight);
  right->addStretch(1);
  auto* layout = new QHBoxLayout;
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  SetPageLayout(page, layout, 4);
  return page;
}

QWidget* TfmWizard::MakeButtonRow() {
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("pnButtons"));
  auto* cancel = new QPushButton(tr("Cancel"), row);
  cancel->setObjectName(QStringLiteral("btCancel"));
  btBack_ = new QPushButton(tr("<< Back"), row);
  btBack_->setObjectName(QStringLiteral("btBack"));
  btNext_ = new QPushButton(tr("Next >>"), row);
  btNext_->setObjectName(QStringLiteral("btNext"));
  btCreate_ = new QPushButton(tr("Create"), row);
  btCreate_->setObjectName(QStringLiteral("btCreate"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
  // would then press one of them. Turning this off keeps Enter from cancelling the wizard or
  // creating the project.
  for (QPushButton* button : {cancel, btBack_, btNext_, btCreate_}) button->setAutoDefault(false);
  // Both reject and accept end in done(), which this class overrides, so the check of the export
  // folder there applies to Create as well as to closing the dialog.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btBack_, &QPushButton::clicked, this, [this] { GoToPage(-1); });
  connect(btNext_, &QPushButton::clicked, this, [this] { GoToPage(+1); });
  connect(btCreate_, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cancel);
  layout->addStretch(1);
  layout->addWidget(btBack_);
  layout->addWidget(btNext_);
  layout->addWidget(btCreate_);
  return row;
}

// ---- Behaviour ------------------------------------------------------------------

void TfmWizard::showEvent(QShowEvent* event) {
  // The settings may have changed since the dialog was last shown, so the controls are filled on
  // showing and not in the constructor.
  LoadControls();
  pages_->setCurrentIndex(0);
  // Called directly because currentChanged is not emitted when the first page was already the
  // current one.
  UpdateButtons();
  grWizard_->Refresh();
  UpdateVocabularyPage();
  QDialog::showEvent(event);
  // A tab made visible again while the dialog was hidden keeps an empty
  // place in the tab bar until the bar lays its tabs out anew.
  const int vocabulary = pages_->indexOf(vocabularyPage_);
  // Writing the same caption back is what makes the bar lay itself out.
  pages_->setTabText(vocabulary, pages_->tabText(vocabulary));
}

void TfmWizard::LoadGridRanges() {
  // A side goes up to what the mode allows beside the other side; the
  // settings keep the same limits.
  const QSignalBlocker rows(edYMax_), cols(edXMax_);
  // The limits cross over: the number of columns decides how many rows are allowed, and the number
  // of rows how many columns.
  edYMax_->setMaximum(settings_.MaxGridSide(settings_.GridCols()));
  edXMax_->setMaximum(settings_.MaxGridSide(settings_.GridRows()));
}

void TfmWizard::LoadControls() {
  // Stays set until the last line. A return added in between would leave it on, and the handlers
  // that check it would then ignore the user's changes.
  loading_ = true;
  edName_->setText(FromCp1251(settings_.ProjectName()));
  edAuthor_->setText(FromCp1251(settings_.AuthorName()));
  // The limits come before the values because setValue cuts a number to the current maximum. If
  // the maximum were still 20 from an earlier project, a stored 30 would show as 20.
  LoadGridRanges();
  edYMax_->setValue(settings_.GridRows());
  edXMax_->setValue(settings_.GridCols());
  // button() gives null for a value that has no radio button, and the selection then stays as it
  // was.
  if (auto* button = rgVoc_->button(settings_.VocabularyKind())) button->setChecked(true);
  FilenameEdit1_->setText(QFile::decodeName(QByteArray::fromStdString(settings_.VocabularyFile())));
  cbVocFormat_->setCurrentIndex(static_cast<int>(settings_.VocabularyFormat()));
  seMinScore_->setValue(settings_.MinScore());
  edHistory_->setText(QFile::decodeName(QByteArray::fromStdString(NativeName(FsPath(settings_.HistoryFile())))));
  // An empty setting means no file, so the field is cleared whatever the path conversion made of
  // it, and the placeholder text shows.
  if (settings_.HistoryFile().empty()) edHistory_->clear();
  edTheme_->setText(QFile::decodeName(QByteArray::fromStdString(NativeName(FsPath(settings_.ThemeFile())))));
  if (settings_.ThemeFile().empty()) edTheme_->clear();
  cbHistoryKind_->setCurrentIndex(static_cast<int>(settings_.HistorySpan().Kind));
  seHistoryCount_->setValue(settings_.HistorySpan().Count);
  // A value without its choice (a hand-edited file) leaves none selected.
  for (QButtonGroup* group : {rgBadWords_, rgMem_}) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared.
    group->setExclusive(false);
    for (auto* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
  }
  // Reads the fill mode and not the words fill, which in magazine mode still holds the earlier
  // choice.
  if (auto* button = rgBadWords_->button(settings_.FillMode())) button->setChecked(true);
  if (auto* button = rgMem_->button(settings_.MemoryMode())) button->setChecked(true);
  tbMIC_->setValue(settings_.MaxIntersections());
  tbMWL_->setValue(settings_.MaxWordLength());
  se2_->setValue(settings_.MayUse2());
  se3_->setValue(settings_.MayUse3());
  for (int i = 0; i < 3; ++i) {
    const TReplacePair& pair = settings_.ReplacePairs()[i];
    replaceRows_[i].Enabled->setChecked(pair.Enabled);
    replaceRows_[i].From->setText(LetterText(pair.From));
    replaceRows_[i].To->setText(LetterText(pair.To));
  }
  // Belongs inside the loading span, because the number fields on the Batch page check the same
  // flag.
  LoadBatchControls();
  loading_ = false;
}

// Looks for visible tabs on either side of the current one. With all five shown, the first page
// gives Next without Back or Create, and the last gives Back and Create without Next.
void TfmWizard::UpdateButtons() {
  const int current = pages_->currentIndex();
  bool visibleAfter = false, visibleBefore = false;
  for (int i = 0; i < pages_->count(); ++i) {
    if (!pages_->isTabVisible(i)) continue;
    if (i > current) visibleAfter = true;
    if (i < current) visibleBefore = true;
  }
  btNext_->setEnabled(visibleAfter);
  btBack_->setEnabled(visibleBefore);
  // isEnabled() is also false while the whole button row is disabled, so SetForm enables the row
  // before it calls this method. In the other order Create would be enabled on a page that has
  // others after it.
  btCreate_->setEnabled(!btNext_->isEnabled());
}

// Walks from the current page in steps of +1 or -1 until it meets a visible tab. With tab 2
// hidden, a step of +1 from tab 1 passes over 2 and stops at 3. If there is none in that
// direction, the page stays. The step must not be 0, or the loop could not advance past a hidden
// tab.
void TfmWizard::GoToPage(int step) {
  for (int i = pages_->currentIndex() + step; i >= 0 && i < pages_->count(); i += step) {
    if (!pages_->isTabVisible(i)) continue;
    pages_->setCurrentIndex(i);
    break;
  }
  UpdateButtons();
}

void TfmWizard::UpdateVocabularyPage() {
  // The file controls matter only for an external vocabulary, so the group is hidden for the
  // built-in one.
  const bool external = settings_.VocabularyKind() == vsFile;
  gbFile_->setEnabled(external);
  gbFile_->setVisible(external);
}

void TfmWizard::RestoreDefaults() {
  ChooseMagazine(settings_, false);
  // The limits are set after leaving magazine mode, because that switch may put in limits of its
  // own; these values are the ones that remain.
  settings_.SetMaxIntersections(5);
  settings_.SetMaxWordLength(9);
  settings_.SetMemoryMode(mmFast);
  settings_.SetImagesCountText("10");
  settings_.SetImagesIntervalText("5");
  settings_.SetWordsFill(fmFast);
  settings_.SetMagazine(false);
  // The setters do not move the controls, so the page is filled again from the settings.
  LoadControls();
}

void TfmWizard::SetForm(TWizardForm form) {
  const bool options = form == TWizardForm::wfOptions;
  setWindowTitle(options ? tr("Project options") : tr("New scanword wizard"));
  // done() also reads this visibility: with the row hidden, it treats a rejected dialog as
  // finished editing and checks the export folder. Showing the row in the options form would
  // change that as well.
  buttonRow_->setVisible(!options);
  buttonRow_->setEnabled(!options);
  const int vocabulary = pages_->indexOf(vocabularyPage_);
  pages_->setTabEnabled(vocabulary, !options);
  pages_->setTabVisible(vocabulary, !options);
  // The options form has no steps to follow, and with the vocabulary tab gone the numbers would
  // jump from 2 to 4.
  for (QLabel* label : stepLabels_) label->setVisible(!options);
  UpdateButtons();
}

TWizardResult TfmWizard::Execute(TWizardForm form) {
  // The full form comes back however the dialog ends.
  struct TRestore {
    TfmWizard* Wizard;
    // Runs on each way out of Execute, after the return value is worked out, so the next caller
    // starts from the full form. The wizard itself must still exist when exec() returns.
    ~TRestore() { Wizard->SetForm(TWizardForm::wfNewProject); }
  } restore{this};
  SetForm(form);
  // Showing the dialog brings in showEvent, which loads the settings, so the form has to be set
  // before this call.
  const int result = exec();
  // Cancel here does not mean that anything was undone: the edits are already in the settings, and
  // there is just no project to create.
  if (form == TWizardForm::wfOptions) return TWizardResult::wrCancel;
  return result == QDialog::Accepted ? TWizardResult::wrCreate : TWizardResult::wrCancel;
}

}  // namespace wl
