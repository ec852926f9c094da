#include "EngineFixture.h"

#include <algorithm>
#include <set>

#include "GridCheck.h"
#include "Text1251.h"

namespace wl::test {

std::vector<std::string> Lines(std::initializer_list<const char*> utf8) {
  std::vector<std::string> lines;
  for (const char* line : utf8) lines.push_back(Utf8ToCp1251(line));
  return lines;
}

std::vector<std::string> RandomVocabulary(unsigned seed, const std::string& alphabet,
                                          const std::vector<int>& countByLength) {
  // The engine's output is pinned by some tests: only the generator, whose
  // sequence the standard fixes, picks the letters.
  std::mt19937 random(seed);
  auto letter = [&] { return static_cast<std::size_t>(random() % alphabet.size()); };
  std::vector<std::string> lines;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < countByLength.size(); ++i) {
    const int length = static_cast<int>(i) + 2;
    for (int made = 0, tries = 0; made < countByLength[i] && tries < 100000; ++tries) {
      std::string word;
      for (int k = 0; k < length; ++k) word += alphabet[letter()];
      if (!seen.insert(word).second) continue;
      lines.push_back(word + " w" + std::to_string(lines.size()));
      ++made;
    }
  }
  return lines;
}

void TEngineFixture::SetEntries(const std::vector<std::string>& lines) {
  List.Clear();
  for (const auto& line : lines) {
    const bool unchecked = !line.empty() && line[0] == '-';
    List.Add(unchecked ? line.substr(1) : line, !unchecked);
  }
  List.Sort();
}

void TEngineFixture::Prepare(bool pack, TIndexKind kind) {
  Words.clear();
  Counts.fill(0);
  int longest = 0;
  for (std::size_t i = 0; i < List.Count(); ++i) {
    const std::string word = EntryWord(List[i].Text);
    Words.push_back(TWordRecord::Of(word));
    const int length = static_cast<int>(word.size());
    if (List[i].Checked && length >= 2 && length <= 25) Counts[static_cast<std::size_t>(length)]++;
    longest = std::max(longest, length);
  }
  Tree.reset();
  Index.reset();
  const int indexed = Settings.LongestIndexedLength(longest);
  if (kind == TIndexKind::ikLetterTree) {
    Tree = std::make_unique<TLightTree>(Counter);
    for (int q = 1; q <= indexed; ++q) Tree->IndexLength(q, Words, pack);
  } else {
    Index = std::make_unique<TWordIndex>();
    Index->Build(Words, indexed);
  }
  Engine.TakeOptions(Settings, pack);
  InitGrid();
}

void TEngineFixture::PrepareBuiltin(bool pack, TIndexKind kind) {
  TSilentUserInterface ui;
  Builtin = std::make_unique<TVocabulary>(Counter, Settings, ui);
  Builtin->SetPack(pack);
  Builtin->SetIndexKind(kind);
  TSilentPreparationProgress progress;
  Builtin->PrepareVocabulary(Settings, progress);
  Engine.TakeOptions(Settings, pack);
  InitGrid();
}

TPreparedVocabulary TEngineFixture::Vocabulary() const {
  TPreparedVocabulary prepared = Builtin ? PreparedVocabularyOf(*Builtin)
                                         : TPreparedVocabulary{&List, &Words, &Counts, Tree.get(), Index.get(),
                                                               Scores.empty() ? nullptr : &Scores};
  if (!Themes.empty()) prepared.ThemeWords = &Themes;
  return prepared;
}

void TEngineFixture::InitGrid() { Engine.Init(Settings, Vocabulary()); }

TBuildOutcome TEngineFixture::Build(long long maxYields, int wordsFill) {
  long long yields = 0;
  THeadlessHost limited({}, nullptr, [&](const TEngine&) {
    if (maxYields > 0 && ++yields >= maxYields) Engine.Stop();
  });
  return Engine.StepIt(wordsFill >= 0 ? static_cast<TFillMode>(wordsFill) : Settings.FillMode(), limited);
}

std::vector<std::string> TEngineFixture::Check(bool complete) const {
  return CheckGrid(Engine.Model(), Engine.PlaceList(), Settings, Vocabulary(),
                   complete ? TCheckScope::csComplete : TCheckScope::csLayout);
}

}  // namespace wl::test
