// Rendering a finished 40 x 40 grid at the nominal cell size in each
// output kind (1 bmp, 2 wmf, 3 emf, 4 csc, 5 pdf, 6 svg, 7 ipuz), with the
// file's bytes; the riddles wrapped the classic way, and typeset
// (hyphenated, shrunk to fit).

#include <benchmark/benchmark.h>

#include <optional>

#include "GuiApplication.h"
#include "PictureExport.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"

namespace {

using namespace wl;

// warm: one measurement for every rendering, as a preview keeps it, so
// text widths come from its cache; cold: a new measurement each time.
void RenderEachTime(benchmark::State& state, bool warm, TTextLayout layout = tlClassic) {
  EnsureGuiApplication();
  static const fixture::TPuzzle puzzle = fixture::GeneratedPuzzle(40, 40);
  TAppearance look;
  look.TextLayout = layout;
  const TRenderInput input{puzzle.Grid, look, puzzle.EntryText()};
  const auto kind = static_cast<TOutputKind>(state.range(0));
  std::optional<TQtTextMeasure> kept;
  if (warm) kept.emplace();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::optional<TQtTextMeasure> fresh;
    if (!warm) fresh.emplace();
    const TPicture picture = RenderPicture(input, {}, warm ? *kept : *fresh, kNominalCellSize, kind);
    bytes = PictureFileBytes(picture).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(std::string(KindExtension(kind)) + ", " + std::to_string(bytes) + " bytes");
}

void BM_RenderWarm(benchmark::State& state) { RenderEachTime(state, true); }
void BM_RenderCold(benchmark::State& state) { RenderEachTime(state, false); }
void BM_RenderTypesetWarm(benchmark::State& state) { RenderEachTime(state, true, tlTypeset); }
void BM_RenderTypesetCold(benchmark::State& state) { RenderEachTime(state, false, tlTypeset); }

BENCHMARK(BM_RenderWarm)->DenseRange(okBmp, okIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderCold)->DenseRange(okBmp, okIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderTypesetWarm)->DenseRange(okBmp, okIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderTypesetCold)->DenseRange(okBmp, okIpuz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
