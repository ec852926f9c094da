// The drawing of the program that draws: the Qt back ends.

#include "PictureMaker.h"
#include "GuiApplication.h"
#include "PictureExport.h"
#include "QtTextMeasure.h"

namespace wl {
namespace {

class TQtPictureMaker final : public TPictureMaker {
public:
  std::unique_ptr<TTextMeasure> MakeMeasure() const override {
    EnsureGuiApplication();
    return std::make_unique<TQtTextMeasure>();
  }
  TPicture Render(const TRenderInput& input, const TScriptHeader& header, const TTextMeasure& measure, int a,
                  TOutputKind kind) const override {
    return RenderPicture(input, header, measure, a, kind);
  }
  std::vector<TVariantFile> RenderVariants(const TRenderInput& input, const TScriptHeader& header,
                                           const TTextMeasure& measure, int a, TOutputKind kind,
                                           TExportVariants variants) const override {
    return wl::RenderVariants(input, header, measure, a, kind, variants);
  }
  void Save(const TPicture& picture, const std::filesystem::path& path) const override { SavePicture(picture, path); }
};

}  // namespace

const TPictureMaker& ProgramPictureMaker() {
  static const TQtPictureMaker maker;
  return maker;
}

}  // namespace wl
