#pragma once
// The About window: the application's icon, its version text and OK. Its
// first showing, at start-up, closes by itself after 900 ms.

#include <QCoreApplication>
#include <QDialog>

class QTimer;

namespace wl {

// The application's icon: a small scanword.
QIcon ApplicationIcon();

class TfmAbout : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TfmAbout)

public:
  explicit TfmAbout(QWidget* parent = nullptr);
  // The start-up screen: shown modally, closed after 900 ms.
  void ShowSplash();

  void done(int result) override;

private:
  QTimer* splashTimer_;
};

}  // namespace wl
