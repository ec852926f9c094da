// Rendering a finished 40 x 40 grid at the nominal cell size in each
// output kind (1 bmp, 2 wmf, 3 emf, 4 csc, 5 pdf, 6 svg, 7 ipuz, and so on
// through the kinds table), with the
// file's bytes; the riddles wrapped the classic way, and typeset
// (hyphenated, shrunk to fit). BM_Save: writing the file of a rendering,
// with the memory the writing takes beyond what the process held before
// ("extra MB": the peak while saving less the resident size before it).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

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
  const TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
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

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), 0 when unknown.
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  long value = 0;
  while (status >> name) {
    if (name == field + ":") return status >> value ? value : 0;
    std::getline(status, name);
  }
  return 0;
}

// Starts the peak resident size afresh from the current one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_Save(benchmark::State& state) {
  EnsureGuiApplication();
  static const fixture::TPuzzle puzzle = fixture::GeneratedPuzzle(40, 40);
  const TAppearance look;
  const TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
  const auto kind = static_cast<TOutputKind>(state.range(0));
  const TQtTextMeasure measure;
  const TPicture picture = RenderPicture(input, {}, measure, kNominalCellSize, kind);
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("wl_render_bench_" + std::to_string(getpid()) + "." + KindExtension(kind));
  long extraKb = 0;
  for (auto _ : state) {
    ResetPeak();
    const long before = StatusKb("VmRSS");
    SavePicture(picture, file);
    extraKb = std::max(extraKb, StatusKb("VmHWM") - before);
  }
  std::error_code ignored;
  state.SetLabel(std::string(KindExtension(kind)) + ", " + std::to_string(std::filesystem::file_size(file, ignored)) +
                 " bytes");
  std::filesystem::remove(file, ignored);
  state.counters["extra MB"] = static_cast<double>(extraKb) / 1024;
}

void BM_RenderWarm(benchmark::State& state) { RenderEachTime(state, true); }
void BM_RenderCold(benchmark::State& state) { RenderEachTime(state, false); }
void BM_RenderTypesetWarm(benchmark::State& state) { RenderEachTime(state, true, tlTypeset); }
void BM_RenderTypesetCold(benchmark::State& state) { RenderEachTime(state, false, tlTypeset); }

constexpr int kLastKind = static_cast<int>(kExportFormatCount);

BENCHMARK(BM_RenderWarm)->DenseRange(okBmp, kLastKind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderCold)->DenseRange(okBmp, kLastKind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderTypesetWarm)->DenseRange(okBmp, kLastKind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderTypesetCold)->DenseRange(okBmp, kLastKind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->DenseRange(okBmp, kLastKind)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
