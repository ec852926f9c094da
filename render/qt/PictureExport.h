#pragma once
// Renderings of the output kinds (project/OutputKinds.h) and their files,
// each made by its kind's writer (KindWriters.h).

#include <QImage>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CellGeometry.h"
#include "ExportNames.h"
#include "PrintDocuments.h"
#include "Renderer.h"
#include "ScriptWriter.h"

namespace wl {

// What the files name besides the picture: the script's header (the
// project, the CorelDraw version), the documents' title and author (the
// project and its author), and the PDF's pages.
struct TScriptHeader {
  std::string ProjectName = "Project1";
  int CDRVersion = kDefaultCDRVersion;
  std::string AuthorName;
  TPageSetup Page;
};

struct TPicture {
  TOutputKind Kind = okEmf;
  TPictureSize Size;
  // The file's contents; a raster kind keeps its image instead, and its
  // writer makes the file from it.
  std::string Bytes;
  QImage Raster;
  // The enhanced metafile a script is drawn beside, which the clipboard
  // takes for it.
  std::string Drawing;
  // Typeset riddles that do not fit their cells even at the smallest size.
  std::vector<std::string> UnfittedRiddles;
  // A print kind whose clues print below their floors on its page: how
  // large they come out.
  std::optional<TPrintedClues> SmallPrint;
  // Why the drawing stopped part way, when it did: the picture holds what
  // was drawn before (for the screen), and it is not saved.
  std::string Failure;
};

// The rendering of a kind at cell size a; the grid must exist. A failure
// while drawing a picture kind leaves what was drawn so far, and the
// reason in Failure.
TPicture RenderPicture(const TRenderInput& input, const TScriptHeader& header, const TTextMeasure& measure, int a,
                       TOutputKind kind);
// The same for an output kind text (".bmp", ...); none for any other
// text, and none when the grid does not exist.
std::optional<TPicture> RenderPicture(const TRenderInput& input, const TScriptHeader& header,
                                      const TTextMeasure& measure, int a, std::string_view kindText);

// The file's contents, as the kind's writer writes them.
std::string PictureFileBytes(const TPicture& picture);
// Writes the file atomically, so no half-written file is ever left under
// the name. Throws TFileError, also for a picture whose drawing failed.
void SavePicture(const TPicture& picture, const std::filesystem::path& path);

// One file of an export: the name's suffix and the picture.
struct TVariantFile {
  std::string Suffix;
  TPicture Picture;
};

// The files of a kind for the chosen variants of input's grid: the puzzle
// under the plain name, the key under it too when alone, else with
// kKeySuffix, as the kind's row says (TVariantFiles): a PDF of both holds
// both (TPageSetup::KeyLayout); an exchange file holds both always, so it
// is one file.
std::vector<TVariantFile> RenderVariants(const TRenderInput& input, const TScriptHeader& header,
                                         const TTextMeasure& measure, int a, TOutputKind kind,
                                         TExportVariants variants);

}  // namespace wl
