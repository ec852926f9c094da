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
#include "Picture.h"
#include "PrintDocuments.h"
#include "Renderer.h"
#include "ScriptWriter.h"

namespace wl {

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

// The files of a kind for the chosen variants of input's grid: the puzzle
// under the plain name, the key under it too when alone, else with
// kKeySuffix, as the kind's row says (TVariantFiles): a PDF of both holds
// both (TPageSetup::KeyLayout); an exchange file holds both always, so it
// is one file.
std::vector<TVariantFile> RenderVariants(const TRenderInput& input, const TScriptHeader& header,
                                         const TTextMeasure& measure, int a, TOutputKind kind,
                                         TExportVariants variants);

}  // namespace wl
