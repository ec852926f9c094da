// A command-line batch reads each project file once in its whole run: the
// batch reads it when its turn comes and Open takes those bytes, in this
// process and in the workers the bytes are handed to.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include "BatchJobs.h"
#include "BatchWorkers.h"
#include "Files.h"
#include "ShellUi.h"
#include "SmallProjects.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

struct TBatchReadsFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() /
                 (std::string("wl_batch_reads_") + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // a: two results; b: cut after the memory mode, so it keeps a's export
  // count; a file that is missing; c: one result.
  TBatchList MakeBatch(const fs::path& out) {
    SaveSmallProject(dir / "a.wlp", SmallProjectSettings(5, 5, 2, "bmp", out));
    SaveSmallProject(dir / "b.wlp", SmallProjectSettings(5, 5, 1, "bmp", out));
    CutProjectAt(dir / "b.wlp", "[Images.Path]");
    SaveSmallProject(dir / "c.wlp", SmallProjectSettings(6, 5, 1, "bmp", out));
    return MakeBatchList({NativeName(dir / "a.wlp"), NativeName(dir / "b.wlp"), NativeName(dir / "missing.wlp"),
                          NativeName(dir / "c.wlp")});
  }
};

TEST_F(TBatchReadsFixture, EachProjectFileIsReadOnceInTheWholeRunInThisProcessAndInWorkers) {
  std::map<int, std::map<std::string, std::string>> filesByJobs;
  // The workers first: they are forked before this process starts Qt to draw.
  for (int jobs : {3, 1}) {
    SCOPED_TRACE(jobs);
    const fs::path out = dir / ("out" + std::to_string(jobs));
    fs::create_directories(out);
    const TBatchList list = MakeBatch(out);
    std::map<std::string, int> reads;
    // Once read, each file asks for five results: a second reading of it
    // would build them.
    TBatchReader reader(TProjectSettings(), list, "", [](const std::string& text) { ADD_FAILURE() << text; },
                        [&](const fs::path& path) {
                          ++reads[NativeName(path)];
                          std::string bytes = ReadFileBytes(path);
                          SetProjectValue(path, "[Export.Count]", "5");
                          return bytes;
                        });
    TBatchChoices choices;
    choices.Histories = &reader.Histories();
    TSilentShellUi ui;
    std::map<int, TProjectOutcome> outcomes;
    const auto onDone = [&](int entry, const TProjectOutcome& outcome) { outcomes[entry] = outcome; };
    const std::vector<int> todo = {0, 1, 2, 3};
    if (jobs == 1) {
      TProjectSettings settings;
      RunProjects(settings, list, todo, [&](int entry) { return reader.Take(entry); }, "", TAppearance(), ui, onDone,
                  choices);
    } else {
      RunInWorkers(todo, jobs, BatchHandOut(reader), BatchProjectJob(list, "", TAppearance(), ui, choices), onDone);
    }

    for (const std::string& file : list.Files) EXPECT_EQ(reads[file], 1) << file;
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(outcomes[0].Results, 2);
    EXPECT_EQ(outcomes[1].Results, 2) << "b keeps what a left";
    EXPECT_TRUE(outcomes[2].Failed);
    EXPECT_NE(outcomes[2].Error.find("missing.wlp"), std::string::npos) << outcomes[2].Error;
    EXPECT_EQ(outcomes[3].Results, 1);
    for (int entry : {0, 1, 3}) EXPECT_FALSE(outcomes[entry].Failed) << entry << ": " << outcomes[entry].Error;

    for (const auto& file : fs::directory_iterator(out))
      filesByJobs[jobs][file.path().filename().string()] = ReadFileBytes(file.path());
  }
  EXPECT_EQ(filesByJobs[1].size(), 5u);
  EXPECT_EQ(filesByJobs[3], filesByJobs[1]) << "the workers write what the one-at-a-time run writes";
}

}  // namespace
}  // namespace wl::test
