// The engine over the word index against the engine over the letter tree:
// the same builds, step for step, over random grids, options and
// vocabularies in both memory modes, stopped, failed and complete ones,
// and the next result after a complete one.

#include <gtest/gtest.h>

#include <random>

#include "EngineFixture.h"
#include "GridText.h"
#include "Text1251.h"

namespace wl::test {
namespace {

struct TVocabularyPair {
  std::string name;
  TEngineFixture tree;
  TEngineFixture index;
};

std::unique_ptr<TVocabularyPair> MakePair(const std::string& name, const std::vector<std::string>& lines, bool pack) {
  auto pair = std::make_unique<TVocabularyPair>();
  pair->name = name;
  for (auto [f, kind] : {std::pair{&pair->tree, TIndexKind::ikLetterTree}, {&pair->index, TIndexKind::ikWordIndex}}) {
    f->Settings.SetGridRows(kMaxGridSize);
    f->Settings.SetGridCols(kMaxGridSize);
    f->Settings.SetMaxWordLength(12);
    if (lines.empty()) {
      f->PrepareBuiltin(pack, kind);
    } else {
      f->SetEntries(lines);
      f->Prepare(pack, kind);
    }
  }
  return pair;
}

// A build and, when it completed, the next result; what it leaves behind.
std::string Outcome(const TEngineFixture& prepared, const TProjectSettings& settings, int fillMode,
                    long long yieldBudget) {
  TEngine engine;
  engine.TakeOptions(settings, prepared.Engine.Model().PackedIndex);
  engine.Init(settings, prepared.Vocabulary());
  long long yields = 0;
  THeadlessHost host({}, nullptr, [&](const TEngine&) {
    if (++yields >= yieldBudget) engine.Stop();
  });
  std::string out;
  for (int result = 0; result < 2; ++result) {
    yields = 0;
    const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(fillMode), host);
    const TGridModel& m = engine.Model();
    out += "outcome " + std::to_string(static_cast<int>(outcome)) + ", steps " + std::to_string(m.StepCount) +
           ", places " + std::to_string(m.PlaceCount) + ", fill " + std::to_string(m.FillPos) + "\n";
    if (m.PlaceCount < 0) break;
    out += GridText(engine.PlaceList(), prepared.Entries());
    if (outcome != TBuildOutcome::boComplete) break;
  }
  return out;
}

void ExpectSameBuilds(const std::vector<std::unique_ptr<TVocabularyPair>>& pairs, int builds, unsigned seed,
                      long long yieldBudget) {
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
  int completed = 0;
  for (int i = 0; i < builds; ++i) {
    const TVocabularyPair& pair = *pairs[static_cast<std::size_t>(i) % pairs.size()];
    TProjectSettings settings;
    settings.SetGridCols(pick(4, 15));
    settings.SetGridRows(pick(4, 15));
    if (pick(0, 2) > 0) {
      const int holes = pick(0, settings.GridRows() * settings.GridCols() / 6);
      for (int h = 0; h < holes; ++h)
        settings.SetCellMark(pick(0, settings.GridRows() - 1), pick(0, settings.GridCols() - 1), kExcludedMark);
    }
    settings.SetMaxWordLength(pick(4, 12));
    settings.SetMaxIntersections(pick(2, 9));
    settings.SetMayUse2(pick(1, 40));
    settings.SetMayUse3(pick(1, 80));
    const int fillMode = i % 2;
    const std::string fromTree = Outcome(pair.tree, settings, fillMode, yieldBudget);
    const std::string fromIndex = Outcome(pair.index, settings, fillMode, yieldBudget);
    completed += fromTree.starts_with("outcome 0");
    ASSERT_EQ(Cp1251ToUtf8(fromIndex), Cp1251ToUtf8(fromTree))
        << pair.name << " " << settings.GridCols() << " x " << settings.GridRows() << ", mode " << fillMode
        << ", build " << i;
  }
  EXPECT_GT(completed, builds / 10);
}

TEST(IndexEquivalence, SmallVocabulariesBuildTheSameWithEitherIndex) {
  const std::string cyrillic = Utf8ToCp1251("АБВГДЕИКЛМНОПРСТ");
  const std::vector<int> counts = {30, 100, 250, 250, 250, 250, 250, 250, 60, 60, 60};
  std::vector<std::unique_ptr<TVocabularyPair>> pairs;
  for (int pack = 0; pack < 2; ++pack) {
    const std::string mode = pack ? " packed" : " unpacked";
    pairs.push_back(MakePair("5 letters" + mode, RandomVocabulary(101, cyrillic.substr(0, 5), counts), pack));
    pairs.push_back(MakePair("16 letters" + mode, RandomVocabulary(103, cyrillic, counts), pack));
  }
  ExpectSameBuilds(pairs, 600, 11, 3000);
}

TEST(IndexEquivalence, BuiltinVocabularyBuildsTheSameWithEitherIndex) {
  std::vector<std::unique_ptr<TVocabularyPair>> pairs;
  pairs.push_back(MakePair("built-in unpacked", {}, false));
  pairs.push_back(MakePair("built-in packed", {}, true));
  ExpectSameBuilds(pairs, 400, 12, 10000);
}

}  // namespace
}  // namespace wl::test
