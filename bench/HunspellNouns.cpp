#include "HunspellNouns.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string_view>

#include "Text1251.h"

namespace wl::bench {
namespace {

// The dictionary's flags of noun stems (the stem is the nominative
// singular): the declension classes of its affix file.
constexpr std::string_view kNounFlags = "FHIJKO";

bool IsLowerCyrillic(unsigned char c) { return c >= 0xE0 || c == 0xB8; }  // а..я, ё

}  // namespace

std::vector<std::string> HunspellNouns(std::size_t count, TNounChoice choice, std::size_t maxLength) {
  std::ifstream in(kHunspellRussian);
  if (!in) throw std::runtime_error(std::string("cannot read ") + kHunspellRussian + " (package hunspell-ru)");
  std::vector<std::string> words;
  std::string line;
  std::getline(in, line);  // the number of stems
  while (std::getline(in, line)) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string_view flags = std::string_view(line).substr(slash + 1);
    if (flags.size() != 1 || kNounFlags.find(flags[0]) == std::string_view::npos) continue;
    bool lossless = false;
    const std::string word = Utf8ToCp1251(line.substr(0, slash), &lossless);
    if (!lossless || word.size() < 2 || word.size() > maxLength) continue;
    bool letters = true;
    for (char c : word) letters = letters && IsLowerCyrillic(static_cast<unsigned char>(c));
    if (!letters) continue;
    words.push_back(word);
  }

  std::vector<std::size_t> chosen(words.size());
  std::iota(chosen.begin(), chosen.end(), std::size_t{0});
  if (choice == TNounChoice::ncRandom) {
    std::mt19937 random(1);
    std::shuffle(chosen.begin(), chosen.end(), random);
  }
  if (chosen.size() > count) {
    if (choice == TNounChoice::ncLast) chosen.erase(chosen.begin(), chosen.end() - static_cast<std::ptrdiff_t>(count));
    chosen.resize(count);
  }
  std::sort(chosen.begin(), chosen.end());
  std::vector<std::string> entries;
  for (std::size_t i : chosen) entries.push_back(words[i] + " noun " + std::to_string(entries.size() + 1));
  return entries;
}

}  // namespace wl::bench
