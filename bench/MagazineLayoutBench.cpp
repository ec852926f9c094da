// The magazine layout alone (no fill): for each size, several patterns
// with their own random numbers, the layout search's time and the shape
// it leaves: answers by length (average, 6+, 8+, the commonest length and
// its share, two-letter ones, the longest), clue cells (share, 2x2 blocks,
// three on a diagonal per 100 clue cells), letters in one answer only, and
// the patterns left with a broken rule. The per-length word counts are the
// built-in list's or 30,000 hunspell nouns'.
//
//   magazine_layout_bench [--max-length N] [--max-cross N] [--seeds N] [--list builtin|ru30000]
//                         [--sizes 20x20,30x30,...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "BuiltinVocabulary.h"
#include "HunspellNouns.h"
#include "MagazineLayout.h"

namespace wl::magazine {
namespace {

// Words per length of the first token of each line.
void CountLengths(std::string_view text, int (&counts)[32]) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    const std::size_t space = std::min(line.find(' '), line.size());
    if (space >= 2 && space < 32) counts[space]++;
    at = end + 1;
  }
}

struct TShape {
  long long answers = 0, letters = 0, byLength[kLengthSlots] = {};
  long long usable = 0, clues = 0, blocks = 0, diagonals = 0, letterCells = 0, unchecked = 0;
  int longest = 0, broken = 0;
};

void Measure(const TLayout& layout, TShape& s) {
  int longest = 0;
  for (const TSlot& slot : layout.Slots()) {
    s.answers++;
    s.letters += slot.Len;
    s.byLength[std::min(slot.Len, kLengthSlots - 1)]++;
    longest = std::max(longest, slot.Len);
  }
  s.longest = s.longest == 0 ? longest : std::min(s.longest, longest);
  auto clue = [&](int x, int y) {
    return x >= 1 && y >= 1 && x <= layout.Cols() && y <= layout.Rows() && layout.Kind(layout.Index(x, y)) == lkClue;
  };
  for (int index : layout.Usable()) {
    const int x = layout.X(index), y = layout.Y(index);
    s.usable++;
    if (layout.Kind(index) == lkLetter) {
      s.letterCells++;
      s.unchecked += layout.AcrossSlot(index) < 0 || layout.DownSlot(index) < 0;
      continue;
    }
    s.clues++;
    s.blocks += clue(x + 1, y) && clue(x, y + 1) && clue(x + 1, y + 1);
    s.diagonals += (clue(x + 1, y + 1) && clue(x + 2, y + 2)) + (clue(x - 1, y + 1) && clue(x - 2, y + 2));
  }
  s.broken += layout.Broken() > 0;
}

double Percent(long long part, long long whole) { return whole > 0 ? 100.0 * double(part) / double(whole) : 0; }

void Run(const int (&counts)[32], int cols, int rows, int maxLen, int maxCross, int seeds) {
  TLayoutLimits limits;
  limits.MaxLen = maxLen;
  limits.MaxCross = maxCross;
  for (int len = 2; len < 32; ++len) {
    limits.Available[len] = counts[len];
    limits.Quota[len] = len <= maxLen ? counts[len] : 0;
  }
  limits.Quota[2] = std::min(limits.Quota[2], 15);
  limits.Quota[3] = std::min(limits.Quota[3], 50);
  TShape s;
  std::vector<double> seconds;
  for (int seed = 0; seed < seeds; ++seed) {
    std::mt19937 random(static_cast<unsigned>(seed * 7919 + cols * 31 + rows));
    TLayout layout;
    layout.Reset(cols, rows, std::vector<bool>(static_cast<std::size_t>(cols * rows), false));
    const auto start = std::chrono::steady_clock::now();
    layout.Generate(limits, TLayoutWeights{}, random, 2);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Measure(layout, s);
  }
  std::sort(seconds.begin(), seconds.end());
  int top = 2;
  long long six = 0, eight = 0;
  for (int len = 2; len < kLengthSlots; ++len) {
    if (s.byLength[len] > s.byLength[top]) top = len;
    six += len >= 6 ? s.byLength[len] : 0;
    eight += len >= 8 ? s.byLength[len] : 0;
  }
  std::printf("%3dx%-3d %2d/%d %7.3f %7.3f | %5.2f %5.1f%% %5.1f%% %2d:%4.1f%% %4.1f%% %3d | %5.1f%% %4lld %5.1f %5.1f%% | %d\n",
              cols, rows, maxLen, maxCross, seconds[seconds.size() / 2], seconds.back(),
              s.answers ? double(s.letters) / double(s.answers) : 0.0, Percent(six, s.answers), Percent(eight, s.answers),
              top, Percent(s.byLength[top], s.answers), Percent(s.byLength[2], s.answers), s.longest,
              Percent(s.clues, s.usable), s.blocks, s.clues ? 100.0 * double(s.diagonals) / double(s.clues) : 0.0,
              Percent(s.unchecked, s.letterCells), s.broken);
  std::fflush(stdout);
}

}  // namespace
}  // namespace wl::magazine

int main(int argc, char** argv) {
  using namespace wl::magazine;
  int maxLen = 12, maxCross = 5, seeds = 10;
  std::string list = "builtin", sizes = "20x20,30x30,40x40,60x40";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--max-length")) maxLen = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--max-cross")) maxCross = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--seeds")) seeds = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--list")) list = argv[i + 1];
    else if (!std::strcmp(argv[i], "--sizes")) sizes = argv[i + 1];
  }
  int counts[32] = {};
  if (list == "ru30000") {
    std::string text;
    for (const std::string& entry : wl::bench::HunspellNouns(30000, wl::bench::TNounChoice::ncRandom)) text += entry + "\n";
    CountLengths(text, counts);
  } else {
    CountLengths(wl::BuiltinVocabularyText(), counts);
  }
  std::printf("layouts of the %s list's lengths, %d each, seconds\n", list.c_str(), seeds);
  std::printf("%-7s %-4s %7s %7s | %5s %6s %6s %7s %5s %3s | %6s %4s %5s %6s | %s\n", "grid", "lim", "median", "max",
              "avg", "6+", "8+", "top", "2-let", "max", "clues", "2x2", "diag", "unchk", "broken");
  for (std::size_t at = 0; at < sizes.size();) {
    const std::size_t comma = std::min(sizes.find(',', at), sizes.size());
    const std::string size = sizes.substr(at, comma - at);
    const std::size_t x = size.find('x');
    if (x != std::string::npos) Run(counts, std::atoi(size.c_str()), std::atoi(size.c_str() + x + 1), maxLen, maxCross, seeds);
    at = comma + 1;
  }
  return 0;
}
