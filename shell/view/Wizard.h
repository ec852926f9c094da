#pragma once
// The new-project wizard: five pages whose controls edit TProjectSettings
// directly (every change takes effect at once, whatever button ends the
// dialog), the grid editor for the excluded cells, and the options form
// that Project options shows.

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <vector>

#include "ProjectSettings.h"
#include "ShellUi.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace wl {

class TFolderField;
class TPrintOptions;

class TWizardGrid;

// The height of a list that shows one row of check boxes side by side.
int OneRowHeight(const QListWidget& list);

class TfmWizard : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TfmWizard)

public:
  explicit TfmWizard(TProjectSettings& settings, QWidget* parent = nullptr);

  // Shows the dialog modally in the given form; the options form ends by
  // its close box and always reports Cancel.
  TWizardResult Execute(TWizardForm form);

  // The open project's file (a native name, empty for none), against
  // which a relative export folder is checked.
  std::function<std::string()> ProjectFileName;

  // Switches between the full wizard and the options form (Execute does it
  // around the dialog; tests call it directly).
  void SetForm(TWizardForm form);

protected:
  void showEvent(QShowEvent* event) override;
  // Create, and the options form's close box: refused while a folder the
  // user typed does not exist, unless it is made then.
  void done(int result) override;

private:
  QWidget* MakeProjectPage();
  QWidget* MakeGridPage();
  QWidget* MakeVocabularyPage();
  QWidget* MakeOptionsPage();
  QWidget* MakeBatchPage();
  QWidget* MakeButtonRow();
  // Gives the page its content and, under it, the grey label of its step.
  void SetPageLayout(QWidget* page, QLayout* content, int step);
  QLineEdit* MakeTextField(const char* name, std::function<std::string()> get,
                           std::function<void(std::string)> set, QWidget* parent);
  QGroupBox* MakeChoice(const char* name, const QString& title, const QStringList& items, QButtonGroup*& group,
                        std::function<void(int)> set, QWidget* parent);
  QWidget* MakeReplaceRow(int index, QWidget* parent);
  // The Batch page's auto-export controls (WizardBatchPage.cpp).
  QWidget* MakeAutoExportGroup(QWidget* parent);
  // The print kinds and their choices (WizardPrintGroup.cpp).
  QWidget* MakePrintGroup(QWidget* parent);
  void LoadPrintControls();
  // The grid size fields' limits for the mode and the other side.
  void LoadGridRanges();
  // The print controls again, without their change reaching the settings.
  void ReloadPrintControls();
  // A check box item for each kind the section keeps (kKindTable), each
  // setting its kind's export flag.
  void AddKindItems(QListWidget* list, TKindSection section);
  void LoadKindItems(QListWidget* list);
  void LoadBatchControls();

  // Everything the controls show, taken from the settings.
  void LoadControls();
  void UpdateButtons();
  void UpdateVocabularyPage();
  void GoToPage(int step);
  void RestoreDefaults();

  TProjectSettings& settings_;
  bool loading_ = false;  // controls are being filled from the settings

  QTabWidget* pages_ = nullptr;
  QWidget* vocabularyPage_ = nullptr;
  QWidget* batchPage_ = nullptr;
  std::vector<QLabel*> stepLabels_;
  QWidget* buttonRow_ = nullptr;
  QPushButton* btBack_ = nullptr;
  QPushButton* btNext_ = nullptr;
  QPushButton* btCreate_ = nullptr;

  QLineEdit* edName_ = nullptr;
  QLineEdit* edAuthor_ = nullptr;
  QSpinBox* edYMax_ = nullptr;
  QSpinBox* edXMax_ = nullptr;
  TWizardGrid* grWizard_ = nullptr;
  QCheckBox* cbCol_ = nullptr;
  QCheckBox* cbRow_ = nullptr;
  QLabel* lbPosition_ = nullptr;
  QButtonGroup* rgVoc_ = nullptr;
  QGroupBox* gbFile_ = nullptr;
  QLineEdit* FilenameEdit1_ = nullptr;
  QComboBox* cbVocFormat_ = nullptr;
  QSpinBox* seMinScore_ = nullptr;
  QLineEdit* edHistory_ = nullptr;
  QLineEdit* edTheme_ = nullptr;
  QComboBox* cbHistoryKind_ = nullptr;
  QSpinBox* seHistoryCount_ = nullptr;
  QButtonGroup* rgBadWords_ = nullptr;
  QSlider* tbMIC_ = nullptr;
  QSlider* tbMWL_ = nullptr;
  QSpinBox* se2_ = nullptr;
  QSpinBox* se3_ = nullptr;
  QButtonGroup* rgMem_ = nullptr;
  struct TReplaceRow {
    QCheckBox* Enabled = nullptr;
    QLineEdit* From = nullptr;
    QLineEdit* To = nullptr;
  };
  TReplaceRow replaceRows_[3];
  QSpinBox* seCount_ = nullptr;
  QSpinBox* seDif_ = nullptr;
  TFolderField* deExp_ = nullptr;
  QListWidget* cbFMT_ = nullptr;
  QSpinBox* seVer_ = nullptr;
  QListWidget* cbPrintFMT_ = nullptr;
  TPrintOptions* print_ = nullptr;
};

}  // namespace wl
