#pragma once
// What draws renderings and writes their files, seen from the code that
// asks for pictures (the project and the shell). Each program links one
// implementation: the Qt back ends (render/qt) in the program that draws,
// or none in the command-line front, which runs only the commands that
// draw nothing and so starts without loading the drawing libraries.

#include <filesystem>
#include <memory>
#include <vector>

#include "ExportNames.h"
#include "Picture.h"
#include "Renderer.h"
#include "Surface.h"

namespace wl {

class TPictureMaker {
public:
  virtual ~TPictureMaker() = default;
  // The measurement of the drawing's fonts (it starts what the fonts need).
  virtual std::unique_ptr<TTextMeasure> MakeMeasure() const = 0;
  // The rendering of a kind at cell size a (RenderPicture, PictureExport.h).
  virtual TPicture Render(const TRenderInput& input, const TScriptHeader& header, const TTextMeasure& measure,
                          int a, TOutputKind kind) const = 0;
  // The files of a kind for the chosen variants (RenderVariants, PictureExport.h).
  virtual std::vector<TVariantFile> RenderVariants(const TRenderInput& input, const TScriptHeader& header,
                                                   const TTextMeasure& measure, int a, TOutputKind kind,
                                                   TExportVariants variants) const = 0;
  // Writes a rendering to its file (SavePicture). Throws TFileError.
  virtual void Save(const TPicture& picture, const std::filesystem::path& path) const = 0;
};

// The program's drawing, defined by the implementation it links.
const TPictureMaker& ProgramPictureMaker();

}  // namespace wl
