// The command line against inputs that are not what they claim: names
// outside Windows-1251, files that are not projects, pipes and devices,
// control characters, hostile batch lists and export folders.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "SmallProjects.h"
#include "Text1251.h"
#include "WellFormed.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

class HostileInput : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           (std::string("wl_hostile_") + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    EXPECT_EQ(ReaderComplaintsIn(dir_), "") << "an exported file is not what it claims";
    fs::remove_all(dir_);
  }

  TRun Run(const std::vector<std::string>& arguments, const fs::path& cwd = {},
           const std::function<void()>& inChild = {}) const {
    return RunProgram(arguments, dir_, cwd, inChild);
  }

  fs::path dir_;
};

TEST_F(HostileInput, SourceReadsOnlyProjectFilesUnderTheirOwnNames) {
  const fs::path sample = fs::path(WORDLOOM_TEST_DATA) / "sample.wlp";
  struct TCase {
    const char* Name;
    std::string File;                          // in the test's folder
    std::function<void(const fs::path&)> Make;  // makes it
    int Status;
    const char* Says;  // in the standard output (status 0) or error
  };
  const auto copySample = [&](const fs::path& at) { fs::copy_file(sample, at); };
  const auto write = [](std::string bytes) {
    return [bytes](const fs::path& at) { std::ofstream(at, std::ios::binary) << bytes; };
  };
  const TCase cases[] = {
      {"a name outside Windows-1251", "\xE6\x97\xA5\xE6\x9C\xAC.wlp", copySample, 0, "[Version]"},
      {"Latin letters with marks", "\xC3\x9Cn\xC3\xAF" "code.wlp", copySample, 0, "[Version]"},
      {"an empty file", "empty.wlp", write(""), 1, "is not a Wordloom project"},
      {"binary bytes", "binary.wlp", write(std::string("\x7F" "ELF\x02\x01\0\0\xFF\xFE\r\n\x1B[2J", 15)), 1,
       "is not a Wordloom project"},
      {"a pipe nobody writes to", "pipe.wlp", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }, 1,
       "not a regular file"},
      {"a folder", "folder.wlp", [](const fs::path& at) { fs::create_directory(at); }, 1, "folder"},
      {"a missing file whose name holds a terminal command", "\x1B[31mred.wlp", [](const fs::path&) {}, 1,
       "\\x1B[31mred.wlp"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path file = dir_ / c.File;
    c.Make(file);
    const TRun run = Run({"source", file.string()});
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_NE((c.Status == 0 ? run.Out : run.Err).find(c.Says), std::string::npos) << run.Out << run.Err;
    EXPECT_EQ(run.Err.find('\x1B'), std::string::npos) << "a control character reached the terminal";
  }
}

TEST_F(HostileInput, AVocabularyThatIsNoFileIsRefusedAtOnce) {
  mkfifo((dir_ / "pipe.txt").c_str(), 0600);
  for (const fs::path& file : {fs::path("/dev/zero"), dir_ / "pipe.txt"}) {
    SCOPED_TRACE(file.string());
    const TRun run = Run({"vocab", "--vocab", file.string()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("not a regular file"), std::string::npos) << run.Err;
  }
}

TEST_F(HostileInput, ExportsGoIntoTheFolderNamedAsTyped) {
  const std::string folder = "\xE6\x97\xA5\xE6\x9C\xAC" "out";  // 日本out
  fs::create_directory(dir_ / folder);
  const TRun run = Run({"build", "--rows", "5", "--cols", "5", "--export", folder, "--formats", "bmp"}, dir_);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(fs::exists(dir_ / folder / "5x5p001v001.bmp"));
  EXPECT_FALSE(fs::exists(dir_ / "??out"));
}

TEST_F(HostileInput, AProjectsExportFolderIsTakenInTheProjectsOwnFolder) {
  fs::create_directories(dir_ / "projects" / "out");
  fs::create_directories(dir_ / "elsewhere");
  SaveSmallProject(dir_ / "projects" / "empty.wlp", SmallProjectSettings(5, 5, 1, "emf", dir_));
  SetProjectValue(dir_ / "projects" / "empty.wlp", "[Export.Dir]", "");
  SaveSmallProject(dir_ / "projects" / "relative.wlp", SmallProjectSettings(5, 5, 1, "bmp", dir_));
  SetProjectValue(dir_ / "projects" / "relative.wlp", "[Export.Dir]", "out");
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(jobs);
    const TRun run = Run({"batch", "-j", jobs, "../projects/empty.wlp", "../projects/relative.wlp"}, dir_ / "elsewhere");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(fs::exists(dir_ / "projects" / "5x5p001v001.emf"));
    EXPECT_TRUE(fs::exists(dir_ / "projects" / "out" / "5x5p002v001.bmp"));
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
    // The output names the files where they are.
    EXPECT_NE(run.Out.find((dir_ / "projects" / "out" / "5x5p002v001.bmp").string() + "\n"), std::string::npos)
        << run.Out;
  }
}

TEST_F(HostileInput, BatchListsNameProjectsBesideThemAndNeverOtherLists) {
  fs::create_directories(dir_ / "lists");
  fs::create_directories(dir_ / "out");
  SaveSmallProject(dir_ / "lists" / "p9.wlp", SmallProjectSettings(5, 5, 1, "emf", dir_ / "out"));
  WriteTextLines(dir_ / "lists" / "inner.wlb", {"p9.wlp"});
  WriteTextLines(dir_ / "lists" / "list.wlb", {
                                                  "  p9.wlp\t",       // blanks around it, beside the list
                                                  "./p9.wlp",         // the same file again
                                                  "P9.WLP",           // another name, of a file that is missing
                                                  "inner.wlb",        // a list inside the list
                                                  "list.wlb",         // the list itself
                                                  "\x1B]0;owned\x07",  // a terminal command
                                              });
  const TRun run = Run({"batch", "-j", "1", "lists/list.wlb"}, dir_);
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(fs::exists(dir_ / "out" / "5x5p001v001.emf"));
  EXPECT_NE(run.Err.find("P9.WLP"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("lists the batch file \"inner.wlb\""), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("lists the batch file \"list.wlb\""), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find('\x1B'), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find('\x07'), std::string::npos) << run.Err;
  // p9, P9 and the terminal command's name are the three projects; two
  // lists refused and two missing projects fail.
  EXPECT_NE(run.Out.find("3 projects, 1 results, 1 files, 4 failed"), std::string::npos) << run.Out;
}

TEST_F(HostileInput, ANegativeNumberOfResultsIsAnError) {
  fs::create_directories(dir_ / "out");
  SaveSmallProject(dir_ / "p.wlp", SmallProjectSettings(5, 5, 1, "emf", dir_ / "out"));
  SetProjectValue(dir_ / "p.wlp", "[Export.Count]", "-5");
  const TRun run = Run({"batch", (dir_ / "p.wlp").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("[Export.Count] is \"-5\""), std::string::npos) << run.Err;
}

TEST_F(HostileInput, ABatchThatCannotWriteStopsAtOnceWithOneMessage) {
  fs::create_directories(dir_ / "out");
  std::vector<std::string> projects;
  for (int i = 0; i < 4; ++i) {
    const fs::path file = dir_ / ("p" + std::to_string(i) + ".wlp");
    SaveSmallProject(file, SmallProjectSettings(5, 5, 3, "bmp", dir_ / "out"));
    projects.push_back(file.string());
  }
  // A file size limit fails every write of a picture as a full disk does.
  const auto fullDisk = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8192, 8192};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(jobs);
    std::vector<std::string> arguments = {"batch", "-j", jobs};
    arguments.insert(arguments.end(), projects.begin(), projects.end());
    const TRun run = Run(arguments, {}, fullDisk);
    EXPECT_EQ(run.Status, 1);
    std::size_t errors = 0;
    for (std::size_t at = run.Err.find("error: "); at != std::string::npos; at = run.Err.find("error: ", at + 1))
      ++errors;
    EXPECT_EQ(errors, 2u) << "the failed write and the stop:\n" << run.Err;
    EXPECT_NE(run.Err.find("the batch stops"), std::string::npos) << run.Err;
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  }
}

TEST_F(HostileInput, WithoutReuseWorkersWriteTheFilesOfTheOneAtATimeRun) {
  std::vector<std::string> projects;
  for (int i = 0; i < 3; ++i) {
    const fs::path file = dir_ / ("p" + std::to_string(i) + ".wlp");
    SaveSmallProject(file, SmallProjectSettings(5, 5, 2, "csc", dir_));
    projects.push_back(file.string());
  }
  std::map<std::string, std::string> files[3];
  const char* runs[][2] = {{"1", "--no-reuse"}, {"4", "--no-reuse"}, {"1", nullptr}};
  for (int r = 0; r < 3; ++r) {
    fs::remove_all(dir_ / "out");
    fs::create_directories(dir_ / "out");
    std::vector<std::string> arguments = {"batch", "-j", runs[r][0], "--out", (dir_ / "out").string()};
    if (runs[r][1]) arguments.push_back(runs[r][1]);
    arguments.insert(arguments.end(), projects.begin(), projects.end());
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Status, 0) << run.Err;
    for (const auto& entry : fs::directory_iterator(dir_ / "out"))
      files[r][entry.path().filename().string()] = ReadAll(entry.path());
  }
  EXPECT_EQ(files[0].size(), 6u);
  EXPECT_TRUE(files[0] == files[1]) << "-j 4 gives other files than -j 1";
  EXPECT_FALSE(files[0] == files[2]) << "leaving used words out changes nothing";
}

TEST_F(HostileInput, AStoppedBatchListsWhatItWroteAndLeavesNoWorkerBehind) {
  // In workers, and in this process (one job, or each project depending on
  // the ones before it): a stop ends each the same way. SIGKILL shows that
  // no worker outlives the batch.
  struct TCase {
    const char* Name;
    std::vector<std::string> Choices;
    std::vector<int> Signals;
  };
  const TCase cases[] = {
      {"two workers", {"-j", "2"}, {SIGTERM, SIGINT, SIGKILL}},
      {"one job", {"-j", "1"}, {SIGTERM, SIGINT}},
      {"no reuse", {"--no-reuse"}, {SIGTERM, SIGINT}},
  };
  std::vector<std::string> projects;
  for (int i = 0; i < 4; ++i) {
    const fs::path file = dir_ / ("p" + std::to_string(i) + ".wlp");
    SaveSmallProject(file, SmallProjectSettings(6, 6, 1000, "bmp", dir_ / "out"));
    projects.push_back(file.string());
  }
  const auto count = [&] {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()));
  };
  for (const TCase& c : cases) {
    std::vector<std::string> arguments = {"batch"};
    arguments.insert(arguments.end(), c.Choices.begin(), c.Choices.end());
    arguments.insert(arguments.end(), projects.begin(), projects.end());
    for (int signal : c.Signals) {
      SCOPED_TRACE(::testing::Message() << c.Name << ", signal " << signal);
      fs::remove_all(dir_ / "out");
      fs::create_directories(dir_ / "out");
      const TStartedProgram program = StartProgram(arguments, dir_);
      for (int wait = 0; wait < 3000 && count() < 4; ++wait) usleep(10000);
      ASSERT_GE(count(), 4u) << "the batch wrote nothing";
      kill(program.Pid, signal);
      const TRun run = FinishProgram(program);
      if (signal != SIGKILL) {
        EXPECT_EQ(run.Status, 128 + signal) << run.Err;
        EXPECT_NE(run.Err.find("the batch was stopped by signal " + std::to_string(signal)), std::string::npos)
            << run.Err;
      }
      // No worker goes on writing: once a write under way at the kill is
      // done, what is there stays.
      usleep(300000);
      std::size_t files = count(), later = files;
      for (int wait = 0; wait < 50; ++wait) {
        usleep(20000);
        later = count();
      }
      EXPECT_EQ(later, files);
      for (const auto& entry : fs::directory_iterator(dir_ / "out"))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << "a temporary file was left";
      if (signal == SIGKILL) continue;
      // Every file written is listed, those of the project under way too (a
      // write under way when the stop came is finished, and then told of),
      // and then the summary.
      const std::string& listed = run.Out;
      for (const auto& entry : fs::directory_iterator(dir_ / "out"))
        EXPECT_NE(listed.find(entry.path().string() + "\n"), std::string::npos) << entry.path() << "\n" << listed;
      std::istringstream lines(listed);
      for (std::string line; std::getline(lines, line);) {
        if (line.find(".bmp") != std::string::npos) {
          EXPECT_TRUE(fs::exists(line)) << line;
        }
      }
      EXPECT_NE(listed.find(" results, " + std::to_string(files) + " files, "), std::string::npos) << listed;
    }
  }
}

}  // namespace
}  // namespace wl::test
