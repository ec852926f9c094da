// How magazine puzzles print: for each grid size, successive results
// exported as PDF on the "auto" page and on A4, with the paper taken and
// the smallest clue sizes on it (whole cells, half cells) against the
// floors of 6 pt and 5 pt. Grids the built-in list cannot fill take the
// hunspell-ru nouns with the built-in list's riddles, so that the riddles
// are as long as real ones.
//
//   print_bench [--results N] [--sizes 20,30,40] [--face Arial]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine.h"
#include "GuiApplication.h"
#include "HeadlessHost.h"
#include "HunspellNouns.h"
#include "PrintDocuments.h"
#include "QtTextMeasure.h"
#include "Vocabulary.h"

namespace wl {
namespace {

// The riddles of the built-in list.
std::vector<std::string> BuiltinRiddles() {
  TProjectSettings settings;
  TBranchCounter counter;
  TSilentUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  TSilentPreparationProgress progress;
  vocabulary.PrepareVocabulary(settings, progress);
  std::vector<std::string> riddles;
  for (const TWordEntry& entry : vocabulary.List().Entries()) riddles.push_back(RiddleOf(entry.Text));
  return riddles;
}

// The dictionary's nouns, each with a built-in riddle in turn.
std::filesystem::path NounsWithRiddles() {
  const std::vector<std::string> nouns = bench::HunspellNouns(30000, bench::TNounChoice::ncRandom);
  const std::vector<std::string> riddles = BuiltinRiddles();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "wordloom-print-bench.txt";
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < nouns.size(); ++i)
    out << nouns[i].substr(0, nouns[i].find(' ')) << ' ' << riddles[i % riddles.size()] << "\r\n";
  return path;
}

void Report(const char* list, int size, int result, const TRenderInput& input, const TTextMeasure& measure) {
  for (TPdfPage page : {pgAuto, pgA4}) {
    TPageSetup setup;
    setup.Page = page;
    const TPrintedClues clues = PdfDocument({&input, 1}, measure, kNominalCellSize, setup, {}).Clues;
    std::printf("%-8s %2dx%-2d #%d %-5s %-6s %7.1f %7.1f %s\n", list, size, size, result, page == pgAuto ? "auto" : "A4",
                clues.Paper.c_str(), clues.FullPoints, clues.HalfPoints, clues.Readable() ? "reads" : "too small");
  }
  std::fflush(stdout);
}

bool Run(const std::filesystem::path& file, int size, int results, const TAppearance& look) {
  TProjectSettings settings;
  settings.SetGridCols(size);
  settings.SetGridRows(size);
  if (!file.empty()) {
    settings.SetVocabularyKind(vsFile);
    settings.SetVocabularyFile(file.string());
  }
  TBranchCounter counter;
  TSilentUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  TSilentPreparationProgress progress;
  vocabulary.PrepareVocabulary(settings, progress);
  TEngine engine;
  engine.TakeOptions(settings, vocabulary.Pack());
  engine.Init(settings, PreparedVocabularyOf(vocabulary));
  const TQtTextMeasure measure;
  for (int result = 1; result <= results; ++result) {
    THeadlessHost host({}, nullptr, {});
    if (engine.StepIt(fmMagazine, host) != TBuildOutcome::boComplete) return false;
    const TRenderInput input{engine.PlaceList(), look, WordListEntryText(vocabulary.List())};
    Report(file.empty() ? "builtin" : "ru+clues", size, result, input, measure);
  }
  return true;
}

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
  using namespace wl;
  int results = 3;
  std::vector<int> sizes{20, 30, 40};
  // As the windows and the command line draw a magazine puzzle's PDF.
  TAppearance look = StartAppearance();
  look.RiddleFont = kNarrowRiddleFace;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--results")) results = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--face")) look.RiddleFont = argv[i + 1];
    if (!std::strcmp(argv[i], "--sizes")) {
      sizes.clear();
      std::stringstream list(argv[i + 1]);
      for (std::string n; std::getline(list, n, ',');) sizes.push_back(std::atoi(n.c_str()));
    }
  }
  EnsureGuiApplication();
  std::printf("list     grid  res page  paper  full pt half pt (floors 6 pt, 5 pt)\n");
  for (int size : sizes) {
    if (Run({}, size, results, look)) continue;
    std::printf("builtin  %2dx%-2d does not complete: the nouns with built-in riddles instead\n", size, size);
    Run(NounsWithRiddles(), size, results, look);
  }
  return 0;
}
