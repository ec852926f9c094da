// Magazine mode against grid size and vocabulary: for each list and size,
// 20 successive results of one project (each a fresh pattern and fill with
// its own random numbers), with the figures the magazine bar is measured
// by: the time of each build (median, slowest, their ratio) beside the
// vocabulary's preparation, and over the complete results the answers
// (average length, shares of 6+ and 8+ letters, the most frequent length
// and its share, two-letter answers, the shortest puzzle's longest
// answer), the clue cells (share of the usable cells, 2x2 blocks of them,
// three on a diagonal per 100 clue cells, double ones), the letters in
// only one answer, and the puzzles the grid checker refuses.
// --seed-modes adds the seed's fast and quality modes at 15 x 11.
// --pictures N asks for up to N picture blocks (ImagesCount N, interval 3)
// out of N + 2 image words of the list, --themes N for N theme words of 5,
// 7, 9 ... letters; a line under the figures then says in how many results
// all, some or none of them stood.
//
// The 30,000- and 4,000-word lists are made at start-up from Debian's
// hunspell-ru dictionary (nominative nouns, placeholder clues) into a
// temporary folder; without the dictionary only the built-in list runs.
//
//   magazine_bench [--max-length N] [--max-cross N] [--seeds N] [--list builtin|ru4000|ru30000]
//                  [--sizes 20x20,30x30,...] [--seed-modes] [--pictures N] [--themes N]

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

#include <unistd.h>

#include "BuiltinVocabulary.h"
#include "Engine.h"
#include "FillModeDefaults.h"
#include "GridCheck.h"
#include "HeadlessHost.h"
#include "PuzzleFixture.h"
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

// One folder per process: two benchmarks run at once must not read each
// other's half-written lists.
std::filesystem::path BenchFolder() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wordloom-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// count words spread evenly over the nouns, as "WORD слово n" lines.
std::filesystem::path WriteList(const std::vector<std::string>& nouns, std::size_t count, const std::string& name) {
  const std::filesystem::path path = BenchFolder() / name;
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

// The figures of the bar, over the complete results of one list and size.
struct TFigures {
  int builds = 0, complete = 0, failedChecks = 0;
  std::vector<double> seconds;
  long long answers = 0, letters = 0, byLength[64] = {};
  int shortestLongest = 0;  // the smallest of each puzzle's longest answer
  long long usable = 0, clueCells = 0, doubles = 0, blocks2x2 = 0, diagonals = 0, letterCells = 0, unchecked = 0;
};

void Measure(const TPlaceList& list, TFigures& f) {
  int longest = 0;
  for (const TPlace& place : list.Places) {
    f.answers++;
    f.letters += place.Len;
    f.byLength[std::min(place.Len, 63)]++;
    longest = std::max(longest, place.Len);
  }
  f.shortestLongest = f.complete == 1 ? longest : std::min(f.shortestLongest, longest);
  auto clue = [&](int x, int y) {
    return x >= 1 && y >= 1 && x <= list.XMax && y <= list.YMax && list.Cell(x, y).Kind == ckClue;
  };
  for (int y = 1; y <= list.YMax; ++y)
    for (int x = 1; x <= list.XMax; ++x) {
      const TPlacedCell& c = list.Cell(x, y);
      if (c.Kind == ckBlocked) continue;
      f.usable++;
      if (c.Kind == ckLetter) {
        f.letterCells++;
        f.unchecked += c.HPlace == 0 || c.VPlace == 0;
        continue;
      }
      f.clueCells++;
      f.doubles += c.Place2 > 0;
      f.blocks2x2 += clue(x + 1, y) && clue(x, y + 1) && clue(x + 1, y + 1);
      // Three clue cells on one diagonal: the start of a visible stripe.
      f.diagonals += (clue(x + 1, y + 1) && clue(x + 2, y + 2)) + (clue(x - 1, y + 1) && clue(x - 2, y + 2));
    }
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Percent(long long part, long long whole) { return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0; }

struct TLimits {
  int MaxLength = 0, MaxCross = 0;  // 0: the mode's defaults
  int Pictures = 0, Themes = 0;     // picture blocks and theme words asked for
};

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A word of Russian letters but Ё (either case) of the length range.
bool PlainWord(const std::string& word, std::size_t shortest, std::size_t longest) {
  return word.size() >= shortest && word.size() <= longest &&
         std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0; });
}

std::string Capitals(std::string word) {
  for (char& c : word)
    if (static_cast<unsigned char>(c) >= 0xE0) c = static_cast<char>(static_cast<unsigned char>(c) - 0x20);
  return word;
}

// The list with count image words ("WORD #n", n = 1..4 in turn: blocks of
// 2 x 2 to 4 x 2) of 4-6 letters taken evenly from its words, each with a
// bitmap in the images folder; the built-in list keeps its scores beside it.
std::filesystem::path WriteListWithImages(const TList& list, int count, const std::filesystem::path& images) {
  const std::string text = list.File.empty() ? std::string(BuiltinVocabularyText()) : FileText(list.File);
  const std::vector<std::string> lines = SplitLines(text);
  const std::filesystem::path path = BenchFolder() / (list.Name + "-pictures.txt");
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!text.empty() && text.back() != '\n') out << "\r\n";
  std::filesystem::create_directories(images);
  int made = 0;
  for (std::size_t i = 0; i < lines.size() && made < count; ++i) {
    const std::string entry = lines[(i * 7919 + lines.size() / 3) % lines.size()];
    const std::string w = entry.substr(0, entry.find(' '));
    if (!PlainWord(w, 4, 6)) continue;
    out << w << " #" << made % 4 + 1 << "\r\n";
    // The bitmap is named as the prepared list spells the word.
    std::ofstream(FsPath(StoredPath(images) + "\\" + Capitals(w) + ".bmp"), std::ios::binary)
        << fixture::BitmapBytes(4, 4, 0x0000FF, 0xFF0000);
    made++;
  }
  if (list.File.empty()) {
    std::filesystem::path scores = path;
    std::ofstream(scores.replace_extension(".scores"), std::ios::binary) << BuiltinScoresText();
  }
  return path;
}

// count theme words of 5, 7, 9 ... letters (within the longest word),
// each the first plain checked word of its length after an even share of
// the list.
std::vector<TThemeWord> ThemeWordsOf(const TPreparedVocabulary& prepared, int count, int maxLength) {
  std::vector<TThemeWord> themes;
  const auto& words = *prepared.Words;
  for (int k = 0; k < count; ++k) {
    const std::size_t length = static_cast<std::size_t>(std::min(5 + 2 * k, maxLength));
    for (std::size_t n = 0; n < words.size(); ++n) {
      const std::size_t i = (n + words.size() * static_cast<std::size_t>(k + 1) / static_cast<std::size_t>(count + 1)) % words.size();
      const std::string word(words[i].Word());
      const TWordEntry& entry = (*prepared.List)[i];
      if (!entry.Checked || entry.Text.find('#') != std::string::npos || !PlainWord(word, length, length) ||
          std::any_of(themes.begin(), themes.end(), [&](const TThemeWord& t) { return t.Spelled == word; }))
        continue;
      themes.push_back({word, word});
      break;
    }
  }
  return themes;
}

// In how many results all, some or none of what was asked for stood.
struct TKept {
  int all = 0, some = 0, none = 0;
  long long placed = 0;
  void Add(int stood, int asked) {
    placed += stood;
    (stood >= asked ? all : stood > 0 ? some : none)++;
  }
};

void Run(const TList& list, int cols, int rows, TFillMode fillMode, const TLimits& limits, int seeds) {
  TProjectSettings settings;
  settings.SetGridCols(cols);
  settings.SetGridRows(rows);
  if (fillMode == fmMagazine) ChooseMagazine(settings, true);  // a magazine's limits, unless given
  else settings.SetWordsFill(fillMode);
  if (limits.MaxLength > 0) settings.SetMaxWordLength(limits.MaxLength);
  if (limits.MaxCross > 0) settings.SetMaxIntersections(limits.MaxCross);
  std::filesystem::path file = list.File;
  if (limits.Pictures > 0) {
    const std::filesystem::path images = BenchFolder() / (list.Name + "-images");
    file = WriteListWithImages(list, limits.Pictures + 2, images);
    settings.SetImagesPath(StoredPath(images));
    settings.SetImagesCountText(std::to_string(limits.Pictures));
    settings.SetImagesIntervalText("3");
  }
  if (!file.empty()) {
    settings.SetVocabularyKind(vsFile);
    settings.SetVocabularyFile(file.string());
  }
  const auto prepareStart = std::chrono::steady_clock::now();
  TBranchCounter counter;
  TSilentUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  TSilentPreparationProgress progress;
  vocabulary.PrepareVocabulary(settings, progress);
  TPreparedVocabulary prepared = PreparedVocabularyOf(vocabulary);
  const std::vector<TThemeWord> themes = ThemeWordsOf(prepared, limits.Themes, settings.MaxWordLength());
  if (!themes.empty()) prepared.ThemeWords = &themes;
  for (const TThemeWord& theme : themes) std::printf("    theme word %s\n", Cp1251ToUtf8(theme.Name).c_str());
  const double prepareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - prepareStart).count();
  TFigures f;
  TKept pictures, themesKept;
  std::string why;
  // Magazine mode: successive results of one engine. The seed's modes: a
  // fresh grid each time (their next result only changes the last words).
  TEngine engine;
  engine.TakeOptions(settings, vocabulary.Pack());
  engine.Init(settings, prepared);
  for (const std::string& warning : engine.TakePreparationWarnings())
    std::printf("    warning: %s\n", Cp1251ToUtf8(warning).c_str());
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
    const TBuildOutcome outcome = engine.StepIt(fillMode, host);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.builds++;
    f.seconds.push_back(s);
    if (outcome == TBuildOutcome::boComplete) {
      f.complete++;
      Measure(engine.PlaceList(), f);
      f.failedChecks += !CheckGrid(engine.Model(), engine.PlaceList(), settings, prepared, TCheckScope::csComplete).empty();
      if (limits.Pictures > 0) pictures.Add(static_cast<int>(engine.PlaceList().Pictures.size()), limits.Pictures);
      if (!themes.empty()) {
        const auto& places = engine.PlaceList().Places;
        const auto& entries = engine.Model().ThemeEntries;
        themesKept.Add(static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                                      [&](std::int32_t e) {
                                                        return std::any_of(places.begin(), places.end(),
                                                                           [&](const TPlace& p) { return p.Entry == e; });
                                                      })),
                       static_cast<int>(themes.size()));
      }
    } else if (why.empty()) {
      why = engine.ProgressText();
    }
    // The seed's modes: one build is enough when it never completes.
    if (fillMode != fmMagazine && outcome != TBuildOutcome::boComplete) break;
  }
  const char* mode = fillMode == fmMagazine ? "magazine" : fillMode == fmQuality ? "quality" : "fast";
  int top = 2;
  for (int len = 2; len < 64; ++len)
    if (f.byLength[len] > f.byLength[top]) top = len;
  long long six = 0, eight = 0;
  for (int len = 6; len < 64; ++len) six += f.byLength[len];
  for (int len = 8; len < 64; ++len) eight += f.byLength[len];
  const double median = Median(f.seconds);
  const double slowest = *std::max_element(f.seconds.begin(), f.seconds.end());
  std::printf("%-8s %5dx%-3d %-8s %5.2f %2d/%-2d %7.3f %7.3f %5.1f | %5.2f %5.1f%% %5.1f%% %2d:%4.1f%% %4.1f%% %3d | %5.1f%% "
              "%4lld %5.1f %5.1f%% %5.1f%% | %d\n",
              list.Name.c_str(), cols, rows, mode, prepareSeconds, f.complete, f.builds, median, slowest,
              median > 0 ? slowest / median : 0.0, f.answers ? double(f.letters) / f.answers : 0.0,
              Percent(six, f.answers), Percent(eight, f.answers), top, Percent(f.byLength[top], f.answers),
              Percent(f.byLength[2], f.answers), f.shortestLongest, Percent(f.clueCells, f.usable), f.blocks2x2,
              f.clueCells ? 100.0 * static_cast<double>(f.diagonals) / static_cast<double>(f.clueCells) : 0.0,
              Percent(f.doubles, f.clueCells), Percent(f.unchecked, f.letterCells), f.failedChecks);
  if (limits.Pictures > 0 || !themes.empty())
    std::printf("    pictures of %d: all %d, some %d, none %d (%lld placed) | themes of %zu: all %d, some %d, none %d\n",
                limits.Pictures, pictures.all, pictures.some, pictures.none, pictures.placed, themes.size(),
                themesKept.all, themesKept.some, themesKept.none);
  if (!why.empty()) std::printf("    first failure: %s\n", Cp1251ToUtf8(why).c_str());
  std::fflush(stdout);
}

std::vector<std::pair<int, int>> SizesFrom(const std::string& text) {
  std::vector<std::pair<int, int>> sizes;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string size = text.substr(at, comma - at);
    const std::size_t x = size.find('x');
    if (x != std::string::npos) sizes.emplace_back(std::atoi(size.c_str()), std::atoi(size.c_str() + x + 1));
    at = comma + 1;
  }
  return sizes;
}

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
  using namespace wl;
  TLimits limits;
  int seeds = 20;
  bool seedModes = false;
  std::string only, sizesText = "20x20,30x30,40x40,60x40";
  for (int i = 1; i < argc; ++i) {
    const bool value = i + 1 < argc;
    if (!std::strcmp(argv[i], "--seed-modes")) seedModes = true;
    else if (value && !std::strcmp(argv[i], "--max-length")) limits.MaxLength = std::atoi(argv[++i]);
    else if (value && !std::strcmp(argv[i], "--max-cross")) limits.MaxCross = std::atoi(argv[++i]);
    else if (value && !std::strcmp(argv[i], "--seeds")) seeds = std::atoi(argv[++i]);
    else if (value && !std::strcmp(argv[i], "--list")) only = argv[++i];
    else if (value && !std::strcmp(argv[i], "--sizes")) sizesText = argv[++i];
    else if (value && !std::strcmp(argv[i], "--pictures")) limits.Pictures = std::atoi(argv[++i]);
    else if (value && !std::strcmp(argv[i], "--themes")) limits.Themes = std::atoi(argv[++i]);
  }
  std::vector<TList> lists{{"builtin", {}}};
  const std::vector<std::string> nouns = DictionaryNouns();
  if (nouns.size() >= 30000) {
    lists.push_back({"ru4000", WriteList(nouns, 4000, "ru4000.txt")});
    lists.push_back({"ru30000", WriteList(nouns, 30000, "ru30000.txt")});
  } else {
    std::printf("(%s gave %zu nouns: the 4,000- and 30,000-word lists are left out)\n", kDictionary, nouns.size());
  }
  std::printf("%d results each, times in seconds (cap %.0f s); limits: %s\n", seeds, kCapSeconds,
              limits.MaxLength || limits.MaxCross ? "as given" : "the mode's defaults");
  std::printf("%-8s %9s %-8s %5s %5s %7s %7s %5s | %5s %6s %6s %7s %5s %3s | %6s %4s %5s %6s %6s | %s\n", "list",
              "grid", "mode", "prep", "done", "median", "max", "ratio", "avg", "6+", "8+", "top", "2-let", "max",
              "clues", "2x2", "diag", "double", "unchk", "bad");
  for (const TList& list : lists) {
    if (!only.empty() && list.Name != only) continue;
    if (seedModes)
      for (TFillMode fillMode : {fmFast, fmQuality}) Run(list, 15, 11, fillMode, limits, seeds);
    for (const auto& [cols, rows] : SizesFrom(sizesText)) Run(list, cols, rows, fmMagazine, limits, seeds);
  }
  std::error_code ignored;
  std::filesystem::remove_all(BenchFolder(), ignored);
  return 0;
}
