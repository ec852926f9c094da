// Magazine mode against grid size and vocabulary: for each list and size,
// 20 successive results of one project (each a fresh pattern and fill with
// its own random numbers), with the median time, the completion rate and
// the look of the puzzles (two-letter answers, average answer, clue cells
// among the usable cells, double clue cells). The 15 x 11 rows compare the
// seed's fast and quality modes on the same vocabulary.
//
// The 30,000- and 4,000-word lists are made at start-up from Debian's
// hunspell-ru dictionary (nominative nouns, placeholder clues) into a
// temporary folder; without the dictionary only the built-in list runs.
//
//   magazine_bench [--max-length N] [--max-cross N] [--seeds N] [--list builtin|ru4000|ru30000]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "HeadlessHost.h"
#include "Text1251.h"
#include "Vocabulary.h"

namespace wl {
namespace {

constexpr const char* kDictionary = "/usr/share/hunspell/ru_RU.dic";
constexpr double kCapSeconds = 60;

// Nominative nouns of the dictionary: lower-case words whose affix flags
// are only noun declensions, upper-cased Windows-1251.
std::vector<std::string> DictionaryNouns() {
  std::ifstream in(kDictionary);
  std::set<std::string> nouns;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string flags = line.substr(slash + 1);
    if (flags.empty() || flags.find_first_not_of("KJIHF") != std::string::npos) continue;
    bool lossless = true;
    std::string word = Utf8ToCp1251(line.substr(0, slash), &lossless);
    if (!lossless || word.size() < 2 || word.size() > 15) continue;
    bool lower = true;
    for (char& c : word) {
      const auto u = static_cast<unsigned char>(c);
      if (u >= 0xE0) c = static_cast<char>(u - 0x20);
      else if (u == 0xB8) c = static_cast<char>(0xA8);
      else lower = false;
    }
    if (lower) nouns.insert(word);
  }
  return {nouns.begin(), nouns.end()};
}

// count words spread evenly over the nouns, as "WORD слово n" lines.
std::filesystem::path WriteList(const std::vector<std::string>& nouns, std::size_t count, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wordloom-bench";
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / name;
  std::ofstream out(path, std::ios::binary);
  const std::string clue = Utf8ToCp1251("слово");
  const std::size_t n = std::min(count, nouns.size());
  for (std::size_t i = 0; i < n; ++i) out << nouns[i * nouns.size() / n] << ' ' << clue << ' ' << i + 1 << "\r\n";
  return path;
}

struct TList {
  std::string Name;
  std::filesystem::path File;  // empty: the built-in list
};

struct TFigures {
  int builds = 0, complete = 0;
  std::vector<double> seconds;
  long long answers = 0, letters = 0, twoLetters = 0, clueCells = 0, usable = 0, doubles = 0;
};

void Measure(const TEngine& engine, TFigures& f) {
  const TGridModel& m = engine.Model();
  for (const TPlace& place : engine.PlaceList().Places) {
    f.answers++;
    f.letters += place.Len;
    f.twoLetters += place.Len == 2;
  }
  for (int x = 1; x <= m.XMax; ++x)
    for (int y = 1; y <= m.YMax; ++y) {
      const TCell& c = m.Cell(x, y);
      if (c.Kind == ckBlocked) continue;
      f.usable++;
      f.clueCells += c.Kind == ckClue;
      f.doubles += c.Kind == ckClue && c.Place2 > 0;
    }
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Run(const TList& list, int cols, int rows, int fillMode, int maxLength, int maxCross, int seeds) {
  TProjectSettings settings;
  settings.SetGridCols(cols);
  settings.SetGridRows(rows);
  settings.SetMaxWordLength(maxLength);
  settings.SetMaxIntersections(maxCross);
  if (!list.File.empty()) {
    settings.SetVocabularyKind(vsFile);
    settings.SetVocabularyFile(list.File.string());
  }
  TBranchCounter counter;
  TSilentUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  TSilentPreparationProgress progress;
  vocabulary.PrepareVocabulary(settings, progress);
  const TPreparedVocabulary prepared = PreparedVocabularyOf(vocabulary);
  TFigures f;
  std::string why;
  // Magazine mode: successive results of one engine. The seed's modes: a
  // fresh grid each time (their next result only changes the last words).
  TEngine engine;
  engine.TakeOptions(settings, vocabulary.Pack());
  engine.Init(settings, prepared);
  for (int seed = 0; seed < seeds; ++seed) {
    if (fillMode != fmMagazine || engine.Model().PlaceCount != engine.Model().FillPos) {
      engine.TakeOptions(settings, vocabulary.Pack());
      engine.Init(settings, prepared);
    }
    const auto start = std::chrono::steady_clock::now();
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > kCapSeconds)
        engine.Stop();
    });
    const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(fillMode), host);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.builds++;
    f.seconds.push_back(s);
    if (outcome == TBuildOutcome::boComplete) {
      f.complete++;
      Measure(engine, f);
    } else if (why.empty()) {
      why = engine.ProgressText();
    }
    // The seed's modes: one build is enough when it never completes.
    if (fillMode != fmMagazine && outcome != TBuildOutcome::boComplete) break;
  }
  const char* mode = fillMode == fmMagazine ? "magazine" : fillMode == 1 ? "quality" : "fast";
  std::printf("%-8s %5dx%-3d %-9s %2d/%-2d %9.3f %9.3f %7.1f%% %6.2f %7.1f%% %7.1f%%\n", list.Name.c_str(), cols, rows,
              mode, f.complete, f.builds, Median(f.seconds), *std::max_element(f.seconds.begin(), f.seconds.end()),
              f.answers ? 100.0 * f.twoLetters / f.answers : 0.0, f.answers ? double(f.letters) / f.answers : 0.0,
              f.usable ? 100.0 * f.clueCells / f.usable : 0.0, f.clueCells ? 100.0 * f.doubles / f.clueCells : 0.0);
  if (!why.empty()) std::printf("    first failure: %s\n", Cp1251ToUtf8(why).c_str());
  std::fflush(stdout);
}

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
  using namespace wl;
  int maxLength = 9, maxCross = 5, seeds = 20;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--max-length")) maxLength = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--max-cross")) maxCross = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seeds")) seeds = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--list")) only = argv[i + 1];
  }
  std::vector<TList> lists{{"builtin", {}}};
  const std::vector<std::string> nouns = DictionaryNouns();
  if (nouns.size() >= 30000) {
    lists.push_back({"ru4000", WriteList(nouns, 4000, "ru4000.txt")});
    lists.push_back({"ru30000", WriteList(nouns, 30000, "ru30000.txt")});
  } else {
    std::printf("(%s gave %zu nouns: the 4,000- and 30,000-word lists are left out)\n", kDictionary, nouns.size());
  }
  std::printf("max length %d, max crossings %d, %d seeds, times in seconds (cap %.0f s)\n", maxLength, maxCross, seeds,
              kCapSeconds);
  std::printf("%-8s %9s %-9s %5s %9s %9s %8s %6s %8s %8s\n", "list", "grid", "mode", "done", "median", "max", "2-letter",
              "avg", "clues", "double");
  for (const TList& list : lists) {
    if (!only.empty() && list.Name != only) continue;
    for (int fillMode : {0, 1}) Run(list, 15, 11, fillMode, maxLength, maxCross, seeds);
    for (const auto& [cols, rows] : {std::pair{15, 11}, {20, 20}, {30, 30}, {40, 40}})
      Run(list, cols, rows, fmMagazine, maxLength, maxCross, seeds);
  }
  return 0;
}
