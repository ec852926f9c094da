// The word history: its file read and written back, the words a span keeps
// out, a foreign or damaged file refused and left as it was, and two
// processes appending to one file at once without losing an entry.

#include "WordHistory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Text1251.h"

namespace wl {
namespace {

using testing::HasSubstr;

class WordHistoryTest : public testing::Test {
protected:
  void SetUp() override {
    // Process id and test name together give each test its own directory, so test programs running
    // at the same time do not meet in one file.
    dir_ = std::filesystem::temp_directory_path() /
           ("wordloom-history-" + std::to_string(getpid()) + "-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    // Only the directory is made. The file stays missing until a test writes or appends, which the
    // first test depends on.
    path_ = dir_ / "words.history";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Binary mode keeps line ends and zero bytes as given. The temporary stream closes at the end of
  // the statement, so the bytes are in the file before the next read.
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

  std::filesystem::path dir_;
  std::filesystem::path path_;
};

THistoryRecord Record(const char* date, const char* label, std::vector<std::string> words) {
  return {date, label, std::move(words)};
}

TEST_F(WordHistoryTest, AMissingFileIsAnEmptyHistoryAndAppendsMakeIt) {
  EXPECT_TRUE(TWordHistory::Read(path_).Records().empty());
  TWordHistory::Append(path_, {Record("2026-12-01", "Issue 48", {"KOT", "KIT"})});
  TWordHistory::Append(path_, {Record("2026-12-08", "Issue\t49", {"SOM"}), Record("2026-12-08", "Issue 49b", {})});
  // The header is written once, by the append that creates the file. The tab in "Issue\t49"
  // becomes a space because tabs separate the fields, and a record without words keeps its second
  // tab so that it still has three fields.
  EXPECT_EQ(ReadFileBytes(path_),
            "# Wordloom word history 1\r\n2026-12-01\tIssue 48\tKOT KIT\r\n2026-12-08\tIssue 49\tSOM\r\n"
            "2026-12-08\tIssue 49b\t\r\n");
  const TWordHistory history = TWordHistory::Read(path_);
  ASSERT_EQ(history.Records().size(), 3u);
  EXPECT_EQ(history.Records()[0].Words, (std::vector<std::string>{"KOT", "KIT"}));
  EXPECT_EQ(history.Records()[1].Label, "Issue 49");
  EXPECT_TRUE(history.Records()[2].Words.empty());
}

TEST_F(WordHistoryTest, ASpanKeepsTheWordsOfTheLastResultsOrDays) {
  TWordHistory::Append(path_, {Record("2026-11-20", "a", {"A1", "X"}), Record("2026-12-01", "b", {"B1"}),
                               Record("2026-12-07", "c", {"C1", "X"}), Record("2026-12-08", "d", {"D1"})});
  const TWordHistory history = TWordHistory::Read(path_);
  using W = std::set<std::string>;
  // A span of results counts records back from the end, and asking for 9 of 4 takes them all. A
  // span of days includes today: 8 days up to 2026-12-08 begin on 2026-12-01 and take in B1, 7
  // days begin on 2026-12-02 and leave it out.
  const struct {
    THistorySpan span;
    W words;
  } rows[] = {
      {{hsResults, 1}, W{"D1"}},
      {{hsResults, 2}, W{"C1", "D1", "X"}},
      {{hsResults, 9}, W{"A1", "B1", "C1", "D1", "X"}},
      {{hsDays, 1}, W{"D1"}},                    // today only
      {{hsDays, 2}, W{"C1", "D1", "X"}},         // today and yesterday
      {{hsDays, 8}, W{"B1", "C1", "D1", "X"}},   // 2026-12-01 is 7 days back
      {{hsDays, 7}, W{"C1", "D1", "X"}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(history.RecentWords(row.span, "2026-12-08"), row.words) << row.span.Kind << " " << row.span.Count;
}

TEST_F(WordHistoryTest, AForeignOrDamagedFileIsRefusedAndNeverWrittenOver) {
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } rows[] = {
      {"a vocabulary", "кот зверь\r\n", "is not a Wordloom word history"},
      {"another version", "# Wordloom word history 2\r\n", "is not a Wordloom word history"},
      {"no tabs", "# Wordloom word history 1\r\n2026-12-01 a KOT\r\n", "line 2"},
      {"a bad date", "# Wordloom word history 1\r\n2026-12-01\ta\tKOT\r\n2026-13-01\tb\tKIT\r\n", "line 3"},
      {"cut short", "# Wordloom word history 1\r\n2026-12-01\ta\tKO", "line 2"},
      {"binary", std::string("\x7F" "ELF\0\0", 6), "is not a Wordloom word history"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Write(row.bytes);
    try {
      TWordHistory::Read(path_);
      ADD_FAILURE() << "read";
    } catch (const THistoryError& e) {
      EXPECT_THAT(e.what(), HasSubstr(StoredPath(path_)));
      EXPECT_THAT(e.what(), HasSubstr(row.reason));
    }
    // Append has to refuse the file as well; the byte comparison after it shows that nothing was
    // added or repaired.
    EXPECT_THROW(TWordHistory::Append(path_, {Record("2026-12-08", "x", {"SOM"})}), THistoryError);
    EXPECT_EQ(ReadFileBytes(path_), row.bytes);
  }
}

// Two processes append many records each to one file at once: every record
// is there afterwards, and the file reads as a history.
TEST_F(WordHistoryTest, TwoProcessesSharingTheFileLoseNoEntry) {
  constexpr int kEach = 150;
  std::vector<pid_t> children;
  for (const char* who : {"first", "second"}) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // A failed expectation in the child would not reach the parent's test result, so errors
      // travel back as the exit code.
      int code = 0;
      try {
        for (int i = 0; i < kEach; ++i) {
          // A read between appends, as a batch that starts meanwhile does.
          if (i % 10 == 0) TWordHistory::Read(path_);
          TWordHistory::Append(path_, {Record("2026-12-08", who, {"W" + std::to_string(i)})});
        }
      } catch (...) {
        code = 1;
      }
      // Ends the child at once. Returning from the test instead would run the rest of it and
      // TearDown in the child, deleting the directory the other process is still using.
      _exit(code);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    // Both children must have finished before the file is read, or records still to come would
    // look lost.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const TWordHistory history = TWordHistory::Read(path_);
  ASSERT_EQ(history.Records().size(), 2u * kEach);
  std::map<std::string, int> next;  // each process's records in its own order
  for (const THistoryRecord& record : history.Records()) {
    ASSERT_EQ(record.Words.size(), 1u);
    // The counter for a label starts at 0, so each process must show W0, W1, W2 and so on. How the
    // two sequences interleave is left open.
    EXPECT_EQ(record.Words[0], "W" + std::to_string(next[record.Label]++));
  }
  EXPECT_EQ(next["first"], kEach);
  EXPECT_EQ(next["second"], kEach);
}

}  // namespace
}  // namespace wl
