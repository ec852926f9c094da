#include "KindWriters.h"

#include <cassert>
#include <exception>

#include "EmfSurface.h"
#include "HtmlPage.h"
#include "Ipuz.h"
#include "Jpz.h"
#include "PngPictures.h"
#include "RasterSurface.h"
#include "ScriptWriter.h"
#include "Text1251.h"
#include "WmfSurface.h"

namespace wl {
namespace {

// Draws what it can: a failure while drawing still completes the file of
// the picture (which the screen shows), and is kept as its failure.
void DrawAll(TSurface& surface, const TRenderInput& input, int a, TPicture& picture) {
  try {
    picture.UnfittedRiddles = DrawPreview(surface, input, a).UnfittedRiddles;
  } catch (const std::exception& e) {
    picture.Failure = e.what();
  }
}

const TRenderInput& OnePage(const TKindJob& job) {
  assert(job.Pages.size() == 1 && "a kind of one picture per file draws one page");
  return job.Pages.front();
}

TDocumentInfo InfoOf(const TScriptHeader& header) { return {header.ProjectName, header.AuthorName}; }

void RenderBmp(const TKindJob& job, TPicture& picture) {
  TRasterSurface surface(job.Measure, picture.Size.Width, picture.Size.Height);
  DrawAll(surface, OnePage(job), job.CellSize, picture);
  QImage image = surface.Finish();
  if (!image.isNull()) picture.Raster = std::make_shared<const QImage>(std::move(image));
}

bool WriteBitmap(const TPicture& picture, const TByteSink& sink) {
  return WriteBmp(picture.Raster ? *picture.Raster : QImage(), sink);
}

void RenderWmf(const TKindJob& job, TPicture& picture) {
  TWmfSurface surface(job.Measure, picture.Size.Width, picture.Size.Height);
  DrawAll(surface, OnePage(job), job.CellSize, picture);
  picture.Bytes = surface.Finish();
}

void RenderEmf(const TKindJob& job, TPicture& picture) {
  TEmfSurface surface(job.Measure, picture.Size.Width, picture.Size.Height);
  DrawAll(surface, OnePage(job), job.CellSize, picture);
  picture.Bytes = surface.Finish();
}

void RenderCsc(const TKindJob& job, TPicture& picture) {
  RenderEmf(job, picture);
  picture.Drawing = std::move(picture.Bytes);
  TScriptWriter script(job.Header.ProjectName, job.Header.CDRVersion);
  try {
    DrawScript(script, OnePage(job), job.CellSize, job.Measure);
  } catch (const std::exception& e) {
    picture.Failure = e.what();
  }
  picture.Bytes = script.Text();
}

void KeepDocument(TPrintDocument document, TPicture& picture) {
  picture.Bytes = std::move(document.Bytes);
  if (!document.Clues.Readable()) picture.SmallPrint = document.Clues;
}

void RenderPdf(const TKindJob& job, TPicture& picture) {
  KeepDocument(PdfDocument(job.Pages, job.Measure, job.CellSize, job.Header.Page, InfoOf(job.Header)), picture);
}

void RenderSvg(const TKindJob& job, TPicture& picture) {
  KeepDocument(SvgDocument(OnePage(job), job.Measure, job.CellSize, job.Header.Page, InfoOf(job.Header)), picture);
}

void RenderIpuz(const TKindJob& job, TPicture& picture) {
  picture.Bytes = IpuzBytes(OnePage(job), InfoOf(job.Header), PngPicturesOf(OnePage(job)));
}

void RenderJpz(const TKindJob& job, TPicture& picture) {
  picture.Bytes = JpzBytes(OnePage(job), job.Header.ProjectName, job.Header.AuthorName, PngPicturesOf(OnePage(job)));
}

void RenderHtml(const TKindJob& job, TPicture& picture) {
  picture.Bytes =
      HtmlPageBytes(OnePage(job), job.Header.ProjectName, job.Header.AuthorName, PngPicturesOf(OnePage(job)));
}

// In kKindTable's order.
constexpr TKindWriter kKindWriters[] = {
    {okBmp, RenderBmp, WriteBitmap},
    {okWmf, RenderWmf},
    {okEmf, RenderEmf},
    {okCsc, RenderCsc},
    {okPdf, RenderPdf},
    {okSvg, RenderSvg},
    {okIpuz, RenderIpuz},
    {okJpz, RenderJpz},
    {okHtml, RenderHtml},
};

constexpr bool EveryKindHasItsWriter() {
  if (std::size(kKindWriters) != kExportFormatCount) return false;
  for (std::size_t i = 0; i < kExportFormatCount; ++i)
    if (kKindWriters[i].Kind != kKindTable[i].Kind) return false;
  return true;
}
static_assert(EveryKindHasItsWriter(), "kKindWriters has a writer for each row of kKindTable, in its order");

}  // namespace

const TKindWriter& KindWriter(TOutputKind kind) { return kKindWriters[kind - 1]; }

}  // namespace wl
