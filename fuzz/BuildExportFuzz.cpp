// Feeds arbitrary bytes to the road of a project: read as a project file,
// its vocabulary prepared, its grid built (stopped after a number of the
// search's yield points, so that every input ends), and the result drawn in
// every export kind (in memory: nothing is written to disk). Nothing may
// crash, leak or overflow.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Appearance.h"
#include "Engine.h"
#include "PictureExport.h"
#include "PreparationProgress.h"
#include "Project.h"
#include "ProjectFile.h"
#include "Text1251.h"

namespace {

// Stops a run after a fixed number of yield points. Magazine mode yields
// after every 256 steps of its search, the seed's modes after each one.
class TCappedHost : public wl::TBuildHost {
public:
  explicit TCappedHost(bool magazine) : cap_(magazine ? 8 : 2000) {}
  void Yield(wl::TEngine& engine) override {
    if (++yields_ >= cap_) engine.Stop();
  }
  void ShowProgress(const wl::TEngine&) override {}

private:
  int cap_;
  int yields_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = wl::SplitLines({reinterpret_cast<const char*>(data), size});
  wl::TProjectSettings settings;
  wl::TAppearanceSettings appearance;
  wl::TProject project(settings, appearance);
  project.LoadVocabulary();
  std::vector<std::string> warnings;
  try {
    wl::ReadProjectLines(lines, settings, &project.Vocabulary()->List(), warnings);
  } catch (const wl::TProjectFileError&) {
    // Reading stops at the bad value; the project is built as read so far.
  }
  // Larger grids only take longer without reaching other code.
  settings.SetGridRows(std::min(settings.GridRows(), 15));
  settings.SetGridCols(std::min(settings.GridCols(), 15));
  wl::TSilentPreparationProgress progress;
  try {
    project.PrepareVocabulary(progress);
  } catch (const wl::TIndexError&) {
    return 0;
  }
  project.PrepareGrid();
  TCappedHost host(settings.Magazine());
  project.Build(host);
  for (wl::TOutputKind kind : wl::kOutputKinds)
    if (const auto picture = project.Render(kind, 12, 10)) (void)wl::PictureFileBytes(*picture);
  return 0;
}
