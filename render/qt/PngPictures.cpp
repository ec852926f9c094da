#include "PngPictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "BitmapFile.h"

namespace wl {
namespace {

std::string PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// A cell's side in the cut images: as fine as the bitmap where it fits in
// a few hundred pixels, never so coarse that a reader's cell shows blocks.
int CellPixels(const QImage& bitmap, const TPictureShape& shape) {
  const int fine =
      std::max((bitmap.width() + shape.Cols - 1) / shape.Cols, (bitmap.height() + shape.Rows - 1) / shape.Rows);
  return std::clamp(fine, 32, 256);
}

}  // namespace

TPictureImages PngPicturesOf(const TRenderInput& input) {
  TPictureImages images;
  for (const TPictureBlock& block : input.Places.Pictures) {
    const std::optional<TBitmapFile> file = ReadBitmapFile(std::filesystem::path(block.Path));
    QImage bitmap;
    if (!file || !bitmap.loadFromData(reinterpret_cast<const uchar*>(file->Bytes.data()),
                                      static_cast<int>(file->Bytes.size()), "BMP"))
      continue;
    const TPictureShape shape = block.Shape();
    TPictureImage image{block.Left, block.Top, shape.Cols, shape.Rows, PngBytes(bitmap), {}};

    // The block as the picture draws it inside its frame: the bitmap fitted
    // on the background.
    const int side = CellPixels(bitmap, shape);
    QImage drawn(shape.Cols * side, shape.Rows * side, QImage::Format_RGB32);
    const TColor background = input.Look.BackgroundBrush;
    drawn.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
    const TRect fitted = FittedPicture({0, 0, drawn.width(), drawn.height()}, bitmap.width(), bitmap.height());
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(fitted.Left, fitted.Top, fitted.Width(), fitted.Height()), bitmap);
    painter.end();
    for (int row = 0; row < shape.Rows; ++row)
      for (int col = 0; col < shape.Cols; ++col)
        image.Cells.push_back(PngBytes(drawn.copy(col * side, row * side, side, side)));
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace wl
