#pragma once
// The preview window: the rendered puzzle at its natural size in the top
// left corner, with scroll bars when it is larger than the window, and a
// pop-up menu that copies it to the clipboard.

#include <QCoreApplication>
#include <QWidget>

#include <string>

#include "PictureExport.h"

class QLabel;
class QMenu;
class QMimeData;
class QScrollArea;

namespace wl {

class TfmView : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfmView)

public:
  explicit TfmView(QWidget* parent = nullptr);

  // The picture, what the screen shows of it (the bitmap itself, or a
  // raster drawing of a metafile) and the caption (Windows-1251).
  void ShowPicture(const TPicture& picture, const QImage& screen, const std::string& caption);
  // Puts the picture on the clipboard in its own form; failures are ignored.
  void CopyToClipboard() const;
  // What CopyToClipboard puts there (null without a picture).
  QMimeData* ClipboardData() const;

  QMenu* PopupMenu() const { return pmView_; }
  QLabel* Image() const { return image_; }

private:
  QScrollArea* scroll_;
  QLabel* image_;
  QMenu* pmView_;
  const TPicture* picture_ = nullptr;
  QImage screen_;
};

}  // namespace wl
