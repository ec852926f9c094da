#pragma once
// The CorelDraw version dialog: the version a saved script names.

#include <QCoreApplication>
#include <QDialog>

class QSpinBox;

namespace wl {

class TfmCDRVer : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TfmCDRVer)

public:
  explicit TfmCDRVer(QWidget* parent = nullptr);
  // Shows the dialog with version; OK and Cancel both give the version the
  // field shows when the dialog closes.
  int Execute(int version);
  QSpinBox* VersionField() const { return seVer_; }

private:
  QSpinBox* seVer_;
};

}  // namespace wl
