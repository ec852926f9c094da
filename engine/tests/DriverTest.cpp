// The build driver: stop requests, the progress text, the used marks and
// the sameness of repeated and packed builds.

#include <gtest/gtest.h>


#include "EngineFixture.h"
#include "GridText.h"
#include "Messages.h"

namespace wl::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

struct TDriver : ::testing::Test {
  TEngineFixture f;
  TGridModel& m = f.M();

  void PrepareRich(int cols, int rows, bool pack = false) {
    f.Settings.SetGridCols(cols);
    f.Settings.SetGridRows(rows);
    f.SetEntries(RandomVocabulary(31, "ABCDEFG", {40, 100, 200, 200, 200, 200, 200, 200}));
    f.Prepare(pack);
  }
};

// A 20 x 20 layout needs far more two-letter places than the default
// quota of 20: the progress text says so and names the quota; with room in
// the quotas it shows message 9 alone.
TEST_F(TDriver, ALayoutStuckOnAUsedUpQuotaNamesIt) {
  struct Row {
    int mayUse;
    bool named;
  };
  for (const Row row : {Row{0, true}, Row{1000, false}}) {
    TEngineFixture g;
    g.Settings.SetGridCols(20);
    g.Settings.SetGridRows(20);
    if (row.mayUse > 0) {
      g.Settings.SetMayUse2(row.mayUse);
      g.Settings.SetMayUse3(row.mayUse);
    }
    g.PrepareBuiltin();
    std::string last;
    g.Build(row.named ? 500000 : 2000);
    last = g.Engine.ProgressText();
    const std::string told = FormatMessage(Message(msgQuotaUsedUp), {"2", "2"});
    EXPECT_EQ(last.find(told) != std::string::npos, row.named) << last;
  }
}

TEST_F(TDriver, StopAtTheFirstYieldReturnsAtOnceWithoutACompleteGrid) {
  f.PrepareBuiltin();  // the default project
  bool stop = true;
  std::vector<std::string> shown;
  THeadlessHost host([&](const std::string& text) { shown.push_back(text); }, &stop);
  EXPECT_EQ(f.Engine.StepIt(fmFast, host), TBuildOutcome::boStopped);
  // Promptly: the run ends at the very yield point that saw the stop.
  EXPECT_EQ(host.Yields(), 1);
  EXPECT_NE(m.PlaceCount, m.FillPos);
  EXPECT_FALSE(f.Engine.Running());
  // The final figures: no filling pass yet, the places laid out so far.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(" / Words: " + std::to_string(m.PlaceCount) + " / Steps: 0"), std::string::npos);
}

TEST_F(TDriver, StoppedRunNeverLooksComplete) {
  // One two-letter place, then no second place fits: the first yield comes
  // with PlaceCount 1 and FillPos 1.
  f.Settings.SetGridCols(4);
  f.Settings.SetGridRows(4);
  f.Settings.SetMayUse2(1);
  f.SetEntries(RandomVocabulary(17, "ABCD", {10}));
  f.Prepare();
  int placesAtStop = 0;
  THeadlessHost host({}, nullptr, [&](const TEngine&) {
    placesAtStop = m.PlaceCount;
    f.Engine.Stop();
  });
  EXPECT_EQ(f.Engine.StepIt(fmFast, host), TBuildOutcome::boStopped);
  EXPECT_EQ(placesAtStop, 1);
  EXPECT_EQ(m.PlaceCount, 1);
  EXPECT_NE(m.PlaceCount, m.FillPos);
}

TEST_F(TDriver, ProgressIsShownEvery900Milliseconds) {
  PrepareRich(15, 15);
  f.Settings.SetWordsFill(1);
  double now = 0;
  f.Engine.SetClock([&] { return now += 0.05 * kSecond; });
  std::vector<double> shownAt;
  long long yields = 0;
  THeadlessHost host([&](const std::string&) { shownAt.push_back(now); }, nullptr, [&](const TEngine&) {
    if (++yields == 2000) f.Engine.Stop();
  });
  f.Engine.StepIt(fmQuality, host);
  ASSERT_GT(shownAt.size(), 3u);
  for (std::size_t i = 1; i + 1 < shownAt.size(); ++i) EXPECT_GE(shownAt[i] - shownAt[i - 1], 0.9 * kSecond - 1e-12);
}

TEST_F(TDriver, ProgressTextCountsDaysAndTime) {
  PrepareRich(9, 9);
  const double start = 1000.0;
  double now = start;
  f.Engine.SetClock([&] { return now; });
  THeadlessHost host;
  ASSERT_EQ(f.Engine.StepIt(fmFast, host), TBuildOutcome::boComplete);
  now = start + 1.0 + (2 * 3600 + 3 * 60 + 4) * kSecond;
  EXPECT_EQ(f.Engine.ProgressText(), "Days-Time: 1-2:03:04 / Words: " + std::to_string(m.PlaceCount) +
                                         " / Steps: " + std::to_string(m.StepCount));
}

TEST_F(TDriver, UsedMarksAreExactlyTheCheckedWordsOfTheGrid) {
  PrepareRich(7, 7);
  f.List[0].Checked = false;  // unchecked after preparation: Used, but not placed
  f.InitGrid();
  THeadlessHost host;
  ASSERT_EQ(f.Engine.StepIt(fmFast, host), TBuildOutcome::boComplete);
  std::set<int> placed;
  for (const TPlace& place : f.Engine.PlaceList().Places) placed.insert(place.Entry);
  f.Engine.DisableUsedMarks(f.List);
  for (std::size_t i = 0; i < f.List.Count(); ++i)
    EXPECT_EQ(f.List[i].Used, placed.count(static_cast<int>(i)) == 1) << i;
  EXPECT_FALSE(f.List[0].Used);
  f.List[0].Used = true;  // a mark the engine does not own stays
  f.Engine.EnableUsedMarks(f.List);
  for (std::size_t i = 1; i < f.List.Count(); ++i) EXPECT_FALSE(f.List[i].Used) << i;
  EXPECT_TRUE(f.List[0].Used);
}

TEST_F(TDriver, SameProjectBuildsTheSamePuzzlePackedOrNot) {
  std::string texts[2][2];
  for (int pack = 0; pack < 2; ++pack) {
    for (int mode = 0; mode < 2; ++mode) {
      TEngineFixture g;
      g.Settings.SetGridCols(10);
      g.Settings.SetGridRows(8);
      g.Settings.SetCellMark(3, 4, kExcludedMark);
      g.SetEntries(RandomVocabulary(41, "ABCDEFG", {40, 100, 200, 200, 200, 200, 200, 200}));
      g.Prepare(pack == 1);
      ASSERT_EQ(g.Build(0, mode), TBuildOutcome::boComplete) << pack << mode;
      ASSERT_EQ(g.Build(0, mode), TBuildOutcome::boComplete) << pack << mode;  // the second result too
      texts[pack][mode] = GridText(g.Engine.PlaceList(), g.List);
    }
  }
  EXPECT_EQ(texts[0][0], texts[1][0]);
  EXPECT_EQ(texts[0][1], texts[1][1]);
  EXPECT_NE(texts[0][0], texts[0][1]);
}

}  // namespace
}  // namespace wl::test
