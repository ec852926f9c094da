#pragma once
// A folder typed or chosen by the user (the wizard's export folder): the
// field keeps what was typed, and while the folder it names does not exist
// it is marked, says so under the field and offers to make the folder. The
// dialog that holds it refuses its OK only then (ConfirmExists).

#include <QWidget>

#include <filesystem>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wl {

class TFolderField : public QWidget {
  Q_OBJECT

public:
  // name: the object name of the line edit.
  explicit TFolderField(const QString& name, QWidget* parent = nullptr);

  QLineEdit* Edit() const { return edit_; }
  QString Text() const;
  // Shows a folder without emitting Edited.
  void SetText(const QString& text);

  // The folder a text names; an empty path when it cannot be told (a
  // relative name of a project without a file), which is never marked.
  std::function<std::filesystem::path(const QString&)> Resolve;

  // The folder the field names does not exist (as last checked).
  bool Missing() const { return missing_; }
  // Checks the folder again and marks the field.
  void Check();
  // At the dialog's OK: true when the folder exists, names none, or was
  // not typed since SetText (a folder a project file brought is only
  // marked); otherwise asks whether to make it, and makes it. False keeps
  // the dialog open, with the focus in the field.
  bool ConfirmExists();

signals:
  // The user typed or chose a folder (the text as shown).
  void Edited(const QString& text);

private:
  bool MakeFolder();
  std::filesystem::path Folder() const;

  QLineEdit* edit_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* create_ = nullptr;
  QPalette normal_;       // the line edit's own colours
  bool missing_ = false;
  bool edited_ = false;   // typed or chosen since SetText
};

}  // namespace wl
