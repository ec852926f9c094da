// The drawing of the command-line front: none. The front runs only the
// commands that draw nothing (FrontCommands.h) and hands every other one
// to the program that draws, so reaching this is a fault of the program.

#include <cassert>
#include <stdexcept>

#include "PictureMaker.h"

namespace wl {
namespace {

[[noreturn]] void NoPictureMakerHere() {
  assert(false && "the command-line front draws nothing: a drawing command is handed to wordloom-draw");
  throw std::logic_error("This command draws, and this program draws nothing: run wordloom-draw");
}

class TNoPictureMaker final : public TPictureMaker {
public:
  std::unique_ptr<TTextMeasure> MakeMeasure() const override { NoPictureMakerHere(); }
  TPicture Render(const TRenderInput&, const TScriptHeader&, const TTextMeasure&, int, TOutputKind) const override {
    NoPictureMakerHere();
  }
  std::vector<TVariantFile> RenderVariants(const TRenderInput&, const TScriptHeader&, const TTextMeasure&, int,
                                           TOutputKind, TExportVariants) const override {
    NoPictureMakerHere();
  }
  void Save(const TPicture&, const std::filesystem::path&) const override { NoPictureMakerHere(); }
};

}  // namespace

const TPictureMaker& ProgramPictureMaker() {
  static const TNoPictureMaker maker;
  return maker;
}

}  // namespace wl
