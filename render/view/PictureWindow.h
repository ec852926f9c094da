#pragma once
// The word-picture window: the bitmap of an image word, shown beside the
// vocabulary window at the height of the word's entry.

#include <QCoreApplication>
#include <QWidget>

#include <filesystem>

class QLabel;

namespace wl {

class TfmPic : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfmPic)

public:
  explicit TfmPic(QWidget* parent = nullptr);
  // Loads the picture and shows it titled word, the window's right edge at
  // anchor.x() and its top at anchor.y() (screen coordinates). False, with
  // the window hidden, when the file cannot be loaded.
  bool ShowPicture(const std::filesystem::path& file, const QString& word, const QPoint& anchor);

private:
  QLabel* image_;
};

}  // namespace wl
