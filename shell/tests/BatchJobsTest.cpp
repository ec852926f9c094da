// The reading a command-line batch does before its run: each listed
// project file once, in list order, into the settings the entries start
// from.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "BatchJobs.h"
#include "Files.h"
#include "ProjectFile.h"
#include "Text1251.h"

namespace wl {
namespace {

struct TBatchJobsFixture {
  TBatchJobsFixture() { std::filesystem::create_directories(dir); }
  ~TBatchJobsFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::string Project(const std::string& name, const std::string& projectName, int rows) {
    TProjectSettings settings;
    settings.SetProjectName(projectName);
    settings.SetGridRows(rows);
    SaveProject(dir / name, settings, nullptr);
    return NativeName(dir / name);
  }
  // A project whose grid rows are no number: its name is read before the error.
  std::string Broken(const std::string& name, const std::string& projectName) {
    TProjectSettings settings;
    settings.SetProjectName(projectName);
    std::vector<std::string> lines;
    WriteProject(lines, settings, nullptr);
    const auto rows = std::find(lines.begin(), lines.end(), "[Grid.Rows]");
    EXPECT_NE(rows, lines.end());
    *std::next(rows) = "many";
    WriteTextLines(dir / name, lines);
    return NativeName(dir / name);
  }

  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("wl_batch_jobs_" + std::to_string(getpid()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST(BatchJobs, EachListedFileIsReadOnceAndItsSettingsCarryToTheEntriesAfterIt) {
  TBatchJobsFixture f;
  // A file that stops with an error keeps what it set before the error.
  const std::string broken = f.Broken("broken.wlp", "Broken");
  TBatchList list = MakeBatchList({f.Project("a.wlp", "A", 7), NativeName(f.dir / "missing.wlp"), broken,
                                   f.Project("b.wlp", "B", 9)});
  ASSERT_EQ(list.Files.size(), 4u);

  std::map<std::string, int> reads;
  const TBatchStarts starts = ReadBatchStarts(TProjectSettings(), list, [&](const std::filesystem::path& path) {
    ++reads[NativeName(path)];
    return ReadFileBytes(path);
  });
  for (const std::string& file : list.Files) EXPECT_EQ(reads[file], 1) << file;

  ASSERT_EQ(list.Unreadable.size(), 4u);
  EXPECT_EQ(list.Unreadable[0], "");
  EXPECT_NE(list.Unreadable[1].find("missing.wlp"), std::string::npos) << list.Unreadable[1];
  EXPECT_EQ(list.Unreadable[2], "");
  EXPECT_EQ(list.Unreadable[3], "");

  ASSERT_EQ(starts.Settings.size(), 4u);
  ASSERT_EQ(starts.Read.size(), 4u);
  EXPECT_EQ(starts.Settings[0], TProjectSettings());
  ASSERT_TRUE(starts.Read[0]);
  EXPECT_EQ(starts.Read[0]->ProjectName(), "A");
  EXPECT_EQ(starts.Read[0]->GridRows(), 7);
  // The missing file changes nothing.
  EXPECT_EQ(starts.Settings[1], *starts.Read[0]);
  EXPECT_FALSE(starts.Read[1]);
  EXPECT_EQ(starts.Settings[2], *starts.Read[0]);
  EXPECT_FALSE(starts.Read[2]);
  EXPECT_EQ(starts.Settings[3].ProjectName(), "Broken");
  EXPECT_EQ(starts.Settings[3].GridRows(), 7);
  ASSERT_TRUE(starts.Read[3]);
  EXPECT_EQ(starts.Read[3]->ProjectName(), "B");
}

}  // namespace
}  // namespace wl
