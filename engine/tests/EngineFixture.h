#pragma once
// A small vocabulary made in the test, prepared the way the vocabulary
// window prepares its own (records, counts of checked words, word index or
// letter tree), and an engine over it.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"
#include "HeadlessHost.h"
#include "LightTree.h"
#include "ProjectSettings.h"
#include "Vocabulary.h"
#include "WordList.h"

namespace wl::test {

// Entries "WORD explanation" (Windows-1251, upper-case words); a leading
// '-' makes the entry unchecked.
std::vector<std::string> Lines(std::initializer_list<const char*> utf8);

// Distinct random words over the letters of alphabet (Windows-1251), count
// of each length from 2 up, as entries "WORD w<i>".
std::vector<std::string> RandomVocabulary(unsigned seed, const std::string& alphabet,
                                          const std::vector<int>& countByLength);

struct TEngineFixture {
  TProjectSettings Settings;
  TWordList List;
  std::vector<TWordRecord> Words;
  TWordCountByLength Counts{};
  std::vector<std::uint8_t> Scores;  // one per entry, or none (every entry 5)
  TBranchCounter Counter;
  std::unique_ptr<TLightTree> Tree;
  std::unique_ptr<TWordIndex> Index;
  TEngine Engine;
  // The built-in vocabulary, when PrepareBuiltin made it.
  std::unique_ptr<TVocabulary> Builtin;
  std::vector<TThemeWord> Themes;  // the theme words Init takes

  // Replaces the word list (sorted, as the vocabulary keeps it).
  void SetEntries(const std::vector<std::string>& lines);
  // Records, counts and the index of the kind for the current settings,
  // then the engine's options and Init.
  void Prepare(bool pack = false, TIndexKind kind = TIndexKind::ikWordIndex);
  // The built-in vocabulary prepared by the vocabulary store for the
  // current settings, then the engine's options and Init.
  void PrepareBuiltin(bool pack = false, TIndexKind kind = TIndexKind::ikWordIndex);
  // Init again on the prepared vocabulary (a fresh grid).
  void InitGrid();
  TPreparedVocabulary Vocabulary() const;
  const TWordList& Entries() const { return Builtin ? Builtin->List() : List; }

  // A build run stopped after maxYields yield points (0: never).
  TBuildOutcome Build(long long maxYields = 0, int wordsFill = -1);
  // Problems the checker finds in the current grid.
  std::vector<std::string> Check(bool complete) const;
  TGridModel& M() { return Engine.Model(); }
};

}  // namespace wl::test
