/*
 * Reads an image file into a label, fits a tool window to it and places that window to the left of
 * a given point. One window serves for successive pictures.
 */
#include "PictureWindow.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace wl {

TfmPic::TfmPic(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("fmPic"));
  setWindowTitle(tr("Picture"));
  image_ = new QLabel(this);
  image_->setObjectName(QStringLiteral("imPicture"));
  image_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image_);
}

bool TfmPic::ShowPicture(const std::filesystem::path& file, const QString& word, const QPoint& anchor) {
  // Hidden first, so a file that fails to load does not leave the previous picture on screen.
  hide();
  const std::u8string name = file.u8string();
  QImageReader reader(QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size())));
  const QImage picture = reader.read();
  if (picture.isNull()) return false;
  image_->setPixmap(QPixmap::fromImage(picture));
  setWindowTitle(word);
  setToolTip(word);
  setFixedSize(picture.size());
  show();
  // The frame is known once the window is shown.
  const int frameWidth = frameGeometry().width();
  // With the anchor at x 500 and a frame 216 wide, the window starts at 284.
  move(anchor.x() - frameWidth, anchor.y());
  return true;
}

}  // namespace wl
