#include "PictureExport.h"

#include <cassert>
#include <vector>

#include "KindWriters.h"
#include "Messages.h"
#include "Text1251.h"

namespace wl {
namespace {

// Whether the shading tints the clue cells of a kind: the web page prints
// as the puzzle, so it is shaded with the print kinds; ipuz and JPZ draw no
// cells.
bool Shades(TClueShading shading, TOutputKind kind) {
  switch (shading) {
    case shNone: return false;
    case shPrint: return kind == okPdf || kind == okSvg || kind == okHtml;
    case shEvery: return kind != okIpuz && kind != okJpz;
  }
  return false;
}

// The look a kind draws in: the shading's tint instead of the default
// white clue fill, and in the print kinds (PDF, SVG: the riddles are set
// for paper there) the page's riddle face instead of the default one. A
// fill or face the user chose stays.
TAppearance LookOf(const TAppearance& look, const TPageSetup& page, TOutputKind kind) {
  const TAppearance start;
  TAppearance drawn = look;
  if (Shades(page.Shading, kind) && look.RiddleBrush == start.RiddleBrush) drawn.RiddleBrush = kClueTint;
  const bool printKind = kind == okPdf || kind == okSvg;
  if (printKind && page.RiddleFace == rfNarrow && look.RiddleFont == start.RiddleFont)
    drawn.RiddleFont = kNarrowRiddleFace;
  return drawn;
}

TPicture RenderPages(std::span<const TRenderInput> pages, const TScriptHeader& header, const TTextMeasure& measure,
                     int a, TOutputKind kind) {
  assert(pages.front().Places.Exists() && "rendering a grid that was never prepared");
  TPicture picture;
  picture.Kind = kind;
  picture.Size = PictureSizeOf(pages.front().Places, a);
  const TAppearance& look = pages.front().Look;
  const TAppearance drawn = LookOf(look, header.Page, kind);
  if (drawn != look) {
    std::vector<TRenderInput> redrawn;
    for (const TRenderInput& page : pages) redrawn.push_back(WithLook(page, drawn));
    KindWriter(kind).Render(TKindJob{redrawn, header, measure, a}, picture);
    return picture;
  }
  KindWriter(kind).Render(TKindJob{pages, header, measure, a}, picture);
  return picture;
}

}  // namespace

TPicture RenderPicture(const TRenderInput& input, const TScriptHeader& header, const TTextMeasure& measure, int a,
                       TOutputKind kind) {
  return RenderPages({&input, 1}, header, measure, a, kind);
}

std::vector<TVariantFile> RenderVariants(const TRenderInput& input, const TScriptHeader& header,
                                         const TTextMeasure& measure, int a, TOutputKind kind,
                                         TExportVariants variants) {
  TRenderInput puzzle = input, key = input;
  puzzle.ShowLetters = false;
  key.ShowLetters = true;
  const bool both = variants.Puzzle && variants.Key;
  std::vector<TVariantFile> files;
  switch (KindRow(kind).Variants) {
    case vfBothInOneFile:
      files.push_back({"", RenderPicture(key, header, measure, a, kind)});
      break;
    case vfPagesOfOneFile: {
      const TRenderInput pages[] = {puzzle, key};
      const std::span<const TRenderInput> chosen =
          both ? std::span(pages) : std::span(variants.Puzzle ? &pages[0] : &pages[1], 1);
      files.push_back({"", RenderPages(chosen, header, measure, a, kind)});
      break;
    }
    case vfFilePerVariant:
      if (variants.Puzzle) files.push_back({"", RenderPicture(puzzle, header, measure, a, kind)});
      if (variants.Key) files.push_back({both ? kKeySuffix : "", RenderPicture(key, header, measure, a, kind)});
      break;
  }
  return files;
}

std::optional<TPicture> RenderPicture(const TRenderInput& input, const TScriptHeader& header,
                                      const TTextMeasure& measure, int a, std::string_view kindText) {
  const std::optional<TOutputKind> kind = OutputKindOf(kindText);
  if (!kind || !input.Places.Exists()) return std::nullopt;
  return RenderPicture(input, header, measure, a, *kind);
}

namespace {

bool WriteFile(const TPicture& picture, const TByteSink& sink) {
  const TKindWriter& writer = KindWriter(picture.Kind);
  return writer.Write ? writer.Write(picture, sink) : sink(picture.Bytes);
}

}  // namespace

std::string PictureFileBytes(const TPicture& picture) {
  std::string bytes;
  WriteFile(picture, [&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  return bytes;
}

void SavePicture(const TPicture& picture, const std::filesystem::path& path) {
  // A part of the puzzle is missing: no file would say so.
  if (!picture.Failure.empty())
    throw TFileError(FormatMessage(Message(msgPictureIncomplete), {StoredPath(path), picture.Failure}));
  WriteFileAtomically(path, [&picture](const TByteSink& sink) { return WriteFile(picture, sink); });
}

}  // namespace wl
