// The reading a command-line batch does as its run goes: each listed
// project file once, in list order, into the settings the entries start
// from, and each word history once.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "BatchJobs.h"
#include "Files.h"
#include "ProjectFile.h"
#include "WordHistory.h"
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
                                   f.Project("b.wlp", "B", 9), f.Project("c.wlp", "C", 5)});
  ASSERT_EQ(list.Files.size(), 5u);

  std::map<std::string, int> reads;
  std::vector<std::string> warnings;
  TBatchReader reader(
      TProjectSettings(), list, "", [&](const std::string& text) { warnings.push_back(text); },
      [&](const std::filesystem::path& path) {
        ++reads[NativeName(path)];
        return ReadFileBytes(path);
      });
  std::vector<TBatchEntryRead> taken;
  for (int i = 0; i < 5; ++i) {
    taken.push_back(reader.Take(i));
    // One file read at a time, when its turn comes.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(reads[list.Files[j]], j <= i ? 1 : 0) << list.Files[j];
  }
  EXPECT_TRUE(warnings.empty());

  EXPECT_EQ(taken[0].Unreadable, "");
  EXPECT_NE(taken[1].Unreadable.find("missing.wlp"), std::string::npos) << taken[1].Unreadable;
  EXPECT_EQ(taken[2].Unreadable, "");
  EXPECT_EQ(taken[3].Unreadable, "");
  EXPECT_EQ(taken[0].Bytes, ReadFileBytes(NativePath(list.Files[0])));
  EXPECT_EQ(taken[1].Bytes, "");

  EXPECT_EQ(taken[0].Start, TProjectSettings());
  EXPECT_EQ(taken[1].Start.ProjectName(), "A");
  EXPECT_EQ(taken[1].Start.GridRows(), 7);
  // The missing file changes nothing.
  EXPECT_EQ(taken[2].Start, taken[1].Start);
  EXPECT_EQ(taken[3].Start.ProjectName(), "Broken");
  EXPECT_EQ(taken[3].Start.GridRows(), 7);
  EXPECT_EQ(taken[4].Start.ProjectName(), "B");
}

TEST(BatchJobs, EachWordHistoryIsReadOnceWhenTheFirstProjectThatUsesItComes) {
  TBatchJobsFixture f;
  const auto withHistory = [&](const std::string& name, const std::string& history) {
    TProjectSettings settings;
    settings.SetHistoryFile(history);
    const TWordList words;  // Open reads past the words to the later sections
    SaveProject(f.dir / name, settings, &words);
    return NativeName(f.dir / name);
  };
  WriteTextLines(f.dir / "not-a-history.txt", {"some text"});
  TWordHistory::Append(f.dir / "used.txt", {{"2026-12-01", "old", {Utf8ToCp1251("КОТ")}}});
  // The broken file reads its history section only past the error: it uses none.
  TBatchList list = MakeBatchList({withHistory("a.wlp", "used.txt"), f.Broken("broken.wlp", "Broken"),
                                   withHistory("b.wlp", "not-a-history.txt"), withHistory("c.wlp", "used.txt")});
  std::vector<std::string> warnings;
  TBatchReader reader(TProjectSettings(), list, "", [&](const std::string& text) { warnings.push_back(text); });

  EXPECT_EQ(reader.Take(0).HistoryPath, f.dir / "used.txt");
  ASSERT_EQ(reader.Histories().size(), 1u);
  EXPECT_EQ(reader.Histories().at(f.dir / "used.txt").Records().size(), 1u);
  EXPECT_EQ(reader.Take(1).HistoryPath, std::filesystem::path());
  EXPECT_TRUE(warnings.empty());
  // A history that cannot be read is named once, and stands empty.
  EXPECT_EQ(reader.Take(2).HistoryPath, f.dir / "not-a-history.txt");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("not-a-history.txt"), std::string::npos) << warnings[0];
  EXPECT_TRUE(reader.Histories().at(f.dir / "not-a-history.txt").Records().empty());
  // Read once: a change made to the file since is not seen.
  TWordHistory::Append(f.dir / "used.txt", {{"2026-12-02", "new", {Utf8ToCp1251("СОМ")}}});
  EXPECT_EQ(reader.Take(3).HistoryPath, f.dir / "used.txt");
  EXPECT_EQ(reader.Histories().at(f.dir / "used.txt").Records().size(), 1u);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace wl
