#include "PictureExport.h"

#include <cassert>
#include <exception>

#include "EmfSurface.h"
#include "Ipuz.h"
#include "Messages.h"
#include "RasterSurface.h"
#include "Text1251.h"
#include "WmfSurface.h"

namespace wl {
namespace {

// Draws what it can: a failure while drawing still completes the picture.
std::vector<std::string> DrawAll(TSurface& surface, const TRenderInput& input, int a, TScriptWriter* script) {
  try {
    return DrawPreview(surface, input, a, script).UnfittedRiddles;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

TPicture RenderPicture(const TRenderInput& input, const TScriptHeader& header, const TTextMeasure& measure, int a,
                       TOutputKind kind) {
  assert(input.Grid.Exists() && "rendering a grid that was never prepared");
  TPicture picture;
  picture.Kind = kind;
  picture.Size = PictureSizeOf(input.Grid, a);
  const int w = picture.Size.Width, h = picture.Size.Height;
  switch (kind) {
    case okBmp: {
      TRasterSurface surface(measure, w, h);
      picture.UnfittedRiddles = DrawAll(surface, input, a, nullptr);
      picture.Bitmap = surface.Finish();
      break;
    }
    case okWmf: {
      TWmfSurface surface(measure, w, h);
      picture.UnfittedRiddles = DrawAll(surface, input, a, nullptr);
      picture.Metafile = surface.Finish();
      break;
    }
    case okEmf:
    case okCsc: {
      TEmfSurface surface(measure, w, h);
      TScriptWriter script(header.ProjectName, header.CorelVersion);
      picture.UnfittedRiddles = DrawAll(surface, input, a, kind == okCsc ? &script : nullptr);
      picture.Metafile = surface.Finish();
      if (kind == okCsc) picture.Script = script.Lines();
      break;
    }
    case okPdf:
      picture.Document = PdfBytes({&input, 1}, measure, a, header.Page, {header.ProjectName, header.AuthorName});
      break;
    case okSvg:
      picture.Document = SvgBytes(input, measure, a, {header.ProjectName, header.AuthorName});
      break;
    case okIpuz:
      picture.Document = IpuzBytes(input, {header.ProjectName, header.AuthorName});
      break;
  }
  return picture;
}

std::vector<TVariantFile> RenderVariants(const TRenderInput& input, const TScriptHeader& header,
                                         const TTextMeasure& measure, int a, TOutputKind kind,
                                         TExportVariants variants) {
  TRenderInput puzzle = input, key = input;
  puzzle.ShowLetters = false;
  key.ShowLetters = true;
  const bool both = variants.Puzzle && variants.Key;
  std::vector<TVariantFile> files;
  if (kind == okIpuz || (!variants.Puzzle && kind != okPdf)) {
    files.push_back({"", RenderPicture(key, header, measure, a, kind)});
  } else if (kind == okPdf && both) {
    TPicture pdf;
    pdf.Kind = okPdf;
    pdf.Size = PictureSizeOf(input.Grid, a);
    const TRenderInput pages[] = {puzzle, key};
    pdf.Document = PdfBytes(pages, measure, a, header.Page, {header.ProjectName, header.AuthorName});
    files.push_back({"", std::move(pdf)});
  } else {
    if (variants.Puzzle) files.push_back({"", RenderPicture(puzzle, header, measure, a, kind)});
    if (variants.Key) files.push_back({both ? kKeySuffix : "", RenderPicture(key, header, measure, a, kind)});
  }
  return files;
}

std::optional<TPicture> RenderPicture(const TRenderInput& input, const TScriptHeader& header,
                                      const TTextMeasure& measure, int a, std::string_view kindText) {
  const std::optional<TOutputKind> kind = OutputKindOf(kindText);
  if (!kind || !input.Grid.Exists()) return std::nullopt;
  return RenderPicture(input, header, measure, a, *kind);
}

std::string PictureFileBytes(const TPicture& picture) {
  switch (picture.Kind) {
    case okBmp: return BmpBytes(picture.Bitmap);
    case okWmf:
    case okEmf: return picture.Metafile;
    case okCsc: return JoinLines(picture.Script);
    case okPdf:
    case okSvg:
    case okIpuz: return picture.Document;
  }
  return {};
}

void SavePicture(const TPicture& picture, const std::filesystem::path& path) {
  WriteFileAtomically(path, PictureFileBytes(picture));
}

std::vector<std::filesystem::path> ExportResult(const TRenderInput& input, const TScriptHeader& header,
                                                const TTextMeasure& measure, const TAutoExport& target) {
  std::error_code ec;
  if (!std::filesystem::is_directory(target.Folder, ec))
    throw TFileError(FormatMessage(Message(msgExportFolderMissing), {StoredPath(target.Folder)}));

  std::vector<std::filesystem::path> written;
  for (TOutputKind kind : kOutputKinds) {
    if (!target.Formats[kind - 1]) continue;
    for (const TVariantFile& file : RenderVariants(input, header, measure, target.CellSize, kind, target.Variants)) {
      const std::filesystem::path path =
          target.Folder / AutoExportName(target.Cols, target.Rows, target.Position, target.Result, kind, file.Suffix);
      SavePicture(file.Picture, path);
      written.push_back(path);
    }
  }
  return written;
}

}  // namespace wl
