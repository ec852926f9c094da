// The word history across batches: a batch leaves out the words its
// history records, gives the same files with -j 1 and -j 4, appends its
// results in list order; a foreign file is refused and left as it was; two
// batches that share one history at once lose no entry.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "ProgramRun.h"
#include "SmallProjects.h"
#include "Text1251.h"
#include "WordHistory.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

struct TBatchHistoryFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() /
                 (std::string("wl_batch_history_") + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "own");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Four small projects, named so that the history tells them apart.
  std::vector<std::string> MakeProjects(const std::string& prefix) {
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i) {
      TProjectSettings s = SmallProjectSettings(5 + i % 2, 5, 1, "bmp", dir / "own");
      s.SetProjectName(prefix + std::to_string(i));
      const fs::path file = dir / (prefix + std::to_string(i) + ".wlp");
      SaveSmallProject(file, s);
      files.push_back(file.string());
    }
    return files;
  }

  TRun Batch(const std::string& outDir, const std::string& jobs, const fs::path& history,
             const std::vector<std::string>& projects) const {
    fs::create_directories(dir / outDir);
    std::vector<std::string> arguments = {"batch", "-j", jobs, "--out", (dir / outDir).string(),
                                          "--history", history.string()};
    arguments.insert(arguments.end(), projects.begin(), projects.end());
    return RunProgram(arguments, dir);
  }

  std::map<std::string, std::string> Files(const std::string& outDir) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir / outDir))
      files[entry.path().filename().string()] = ReadAll(entry.path());
    return files;
  }
};

std::set<std::string> AllWords(const TWordHistory& history) {
  std::set<std::string> words;
  for (const THistoryRecord& record : history.Records()) words.insert(record.Words.begin(), record.Words.end());
  return words;
}

TEST_F(TBatchHistoryFixture, ParallelWorkersGiveTheOneAtATimeRunAndAppendInListOrder) {
  const std::vector<std::string> projects = MakeProjects("p");
  const fs::path seed = dir / "seed.history";
  // A history from an earlier batch, the same for both runs.
  ASSERT_EQ(Batch("first", "1", seed, projects).Status, 0);
  const std::string earlier = ReadAll(seed);
  const std::set<std::string> earlierWords = AllWords(TWordHistory::Read(seed));
  ASSERT_FALSE(earlierWords.empty());

  fs::copy_file(seed, dir / "single.history");
  fs::copy_file(seed, dir / "parallel.history");
  const TRun single = Batch("single", "1", dir / "single.history", projects);
  const TRun parallel = Batch("parallel", "4", dir / "parallel.history", projects);
  ASSERT_EQ(single.Status, 0) << single.Err;
  ASSERT_EQ(parallel.Status, 0) << parallel.Err;
  EXPECT_EQ(Files("single"), Files("parallel"));
  EXPECT_EQ(ReadAll(dir / "single.history"), ReadAll(dir / "parallel.history"));

  // The new results come after the old ones, in list order, and use none
  // of the old words (the default span, the last 10 results, covers them).
  const TWordHistory history = TWordHistory::Read(dir / "parallel.history");
  ASSERT_EQ(history.Records().size(), 8u);
  EXPECT_TRUE(ReadAll(dir / "parallel.history").starts_with(earlier));
  for (int i = 0; i < 4; ++i) {
    const THistoryRecord& record = history.Records()[4 + static_cast<std::size_t>(i)];
    EXPECT_EQ(record.Label, "p" + std::to_string(i));
    for (const std::string& word : record.Words) EXPECT_FALSE(earlierWords.count(word)) << Cp1251ToUtf8(word);
  }
}

TEST_F(TBatchHistoryFixture, AForeignHistoryIsRefusedAndLeftAsItWas) {
  const std::vector<std::string> projects = MakeProjects("f");
  const fs::path history = dir / "notes.txt";
  {
    std::ofstream(history, std::ios::binary) << "my notes\r\n";
  }
  const TRun run = Batch("out", "2", history, projects);
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("is not a Wordloom word history"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadAll(history), "my notes\r\n");
  EXPECT_EQ(Files("out").size(), 4u);  // the puzzles are made all the same
}

TEST_F(TBatchHistoryFixture, TwoBatchesSharingOneHistoryAtOnceLoseNoEntry) {
  const std::vector<std::string> first = MakeProjects("a");
  const std::vector<std::string> second = MakeProjects("b");
  const fs::path history = dir / "shared.history";
  for (int round = 0; round < 3; ++round) {
    TRun a, b;
    std::thread other([&] { b = Batch("b" + std::to_string(round), "2", history, second); });
    a = Batch("a" + std::to_string(round), "2", history, first);
    other.join();
    ASSERT_EQ(a.Status, 0) << a.Err;
    ASSERT_EQ(b.Status, 0) << b.Err;
  }
  const TWordHistory read = TWordHistory::Read(history);
  std::map<std::string, int> perProject;
  for (const THistoryRecord& record : read.Records()) ++perProject[record.Label];
  ASSERT_EQ(read.Records().size(), 24u);
  for (const auto& [label, count] : perProject) EXPECT_EQ(count, 3) << label;
}

}  // namespace
}  // namespace wl::test
