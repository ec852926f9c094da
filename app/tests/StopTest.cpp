// The command line stopped and limited from outside: Ctrl-C, SIGTERM, a
// file size limit. Each ends the program with a word, a known status and
// no temporary file left behind.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "SmallProjects.h"
#include "WellFormed.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether the process's main thread holds SIGHUP, SIGINT and SIGTERM, as
// the program does from the start of main on ("SigBlk" of /proc/PID/status).
bool HoldsStopSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const unsigned long long stops = (1ull << (SIGHUP - 1)) | (1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigBlk:")) return (std::stoull(line.substr(7), nullptr, 16) & stops) == stops;
  return false;
}

class Stop : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / (std::string("wl_stop_") + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override {
    // The files of a stopped run are complete.
    EXPECT_EQ(ReaderComplaintsIn(dir_), "");
    fs::remove_all(dir_);
  }

  // Runs the program, sends it signal once it holds the stop signals (on a
  // busy machine its start can take long) and, then, ready() is true and
  // delay has passed, and waits for its end.
  TRun RunAndSignal(const std::vector<std::string>& arguments, std::chrono::milliseconds delay, int signal,
                    std::chrono::duration<double>* took = nullptr,
                    const std::function<bool()>& ready = [] { return true; }) const {
    const TStartedProgram program = StartProgram(arguments, dir_, {}, inChild_);
    const auto waited = std::chrono::steady_clock::now();
    while (!(HoldsStopSignals(program.Pid) && ready()) && std::chrono::steady_clock::now() - waited < 20s)
      std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(delay);
    const auto sent = std::chrono::steady_clock::now();
    kill(program.Pid, signal);
    TRun run = FinishProgram(program);
    if (took) *took = std::chrono::steady_clock::now() - sent;
    return run;
  }

  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / "out"))
      if (entry.path().filename().string().find('~') != std::string::npos) found.push_back(entry.path());
    return found;
  }

  fs::path dir_;
  std::function<void()> inChild_;  // runs in the program's process before it starts
};

const std::string kLongWords = std::string(WORDLOOM_TEST_DATA) + "/long_words.txt";

TEST_F(Stop, CtrlCIsHeardWhileTheVocabularyIsPrepared) {
  // The letter tree of 100 words of 20 letters takes minutes to prepare.
  const std::vector<std::string> vocabulary = {"--vocab", kLongWords, "--rows", "20", "--cols", "20",
                                               "--max-length", "20", "--letter-tree"};
  struct TCase {
    const char* Name;
    std::vector<std::string> Command;
    const char* Says;  // on the standard error, or nullptr
  };
  const TCase cases[] = {
      {"vocab", {"vocab"}, nullptr},
      {"find", {"find", "к*т"}, nullptr},
      {"build", {"build"}, "The build was stopped."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> arguments = c.Command;
    arguments.insert(arguments.end(), vocabulary.begin(), vocabulary.end());
    std::chrono::duration<double> took{};
    const TRun run = RunAndSignal(arguments, 1000ms, SIGINT, &took);
    EXPECT_EQ(run.Status, 128 + SIGINT) << run.Err;
    EXPECT_LT(took.count(), 10.0) << "the preparation went on";
    if (c.Says) {
      EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    }
  }
}

TEST_F(Stop, CtrlCDuringABuildSaysItWasStopped) {
  // A 40 x 40 magazine grid from the built-in vocabulary searches for long.
  const TRun run = RunAndSignal({"build", "--rows", "40", "--cols", "40", "--magazine"}, 1000ms, SIGINT);
  EXPECT_EQ(run.Status, 128 + SIGINT) << run.Err;
  EXPECT_NE(run.Err.find("The build was stopped."), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find("I can not build"), std::string::npos) << run.Err;
}

TEST_F(Stop, AStopDuringExportsLeavesNoTemporaryFile) {
  // The stop comes at random moments of many exports, in the kinds that
  // start Qt's threads too; each run ends once its file is written.
  std::mt19937 random(23);
  for (int signal : {SIGTERM, SIGINT}) {
    for (int round = 0; round < 8; ++round) {
      SCOPED_TRACE(::testing::Message() << "signal " << signal << ", round " << round);
      fs::remove_all(dir_ / "out");
      fs::create_directories(dir_ / "out");
      // Once the exports have begun.
      const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 300)(random));
      const TRun run = RunAndSignal({"build", "--rows", "12", "--cols", "12", "--results", "200", "--export",
                                     (dir_ / "out").string(), "--formats", "pdf,svg,bmp,emf,ipuz"},
                                    delay, signal, nullptr, [&] { return !fs::is_empty(dir_ / "out"); });
      EXPECT_EQ(run.Status, 128 + signal) << run.Err;
      EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
    }
  }
}

// What a file size limit (ulimit -f) does, the signal it sends not being
// ignored by whoever started the program.
void LimitFileSize() {
  std::signal(SIGXFSZ, SIG_DFL);
  const rlimit limit{8192, 8192};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(Stop, AFileSizeLimitFailsTheWriteWithAMessage) {
  const TRun run = RunProgram(
      {"build", "--rows", "9", "--cols", "9", "--export", (dir_ / "out").string(), "--formats", "bmp"}, dir_, {},
      LimitFileSize);
  EXPECT_EQ(run.Status, 1) << run.Err;
  EXPECT_NE(run.Err.find("File too large"), std::string::npos) << run.Err;
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
}

TEST_F(Stop, AFileSizeLimitStopsABatch) {
  std::vector<std::string> arguments = {"batch", "-j", "2"};
  for (int i = 0; i < 4; ++i) {
    const fs::path file = dir_ / ("p" + std::to_string(i) + ".wlp");
    SaveSmallProject(file, SmallProjectSettings(5, 5, 3, "bmp", dir_ / "out"));
    arguments.push_back(file.string());
  }
  const TRun run = RunProgram(arguments, dir_, {}, LimitFileSize);
  EXPECT_EQ(run.Status, 1) << run.Err;
  EXPECT_NE(run.Err.find("the batch stops"), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find("ended by signal"), std::string::npos) << run.Err;
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
}

TEST_F(Stop, APrivateRuntimeFolderMadeAnewIsRemovedAtTheEnd) {
  // Someone else holds the user's runtime folder name: each run makes a
  // fresh private folder, and must remove it however it ends.
  const fs::path base = dir_ / "tmp";
  fs::create_directories(base);
  const fs::path taken = base / ("wordloom-runtime-" + std::to_string(getuid()));
  std::ofstream(taken) << "not a folder";
  inChild_ = [&] {
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", base.c_str(), 1);
  };
  std::vector<std::string> batch = {"batch", "-j", "2"};
  for (int i = 0; i < 2; ++i) {
    const fs::path file = dir_ / ("p" + std::to_string(i) + ".wlp");
    SaveSmallProject(file, SmallProjectSettings(5, 5, 1, "svg", dir_ / "out"));
    batch.push_back(file.string());
  }
  struct TCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int Signal;  // sent once the exports have begun; 0: none
    int Status;
  };
  const TCase cases[] = {
      {"a build that exports", {"build", "--rows", "5", "--cols", "5", "--export", (dir_ / "out").string(),
                                "--formats", "svg"}, 0, 0},
      {"a batch in two workers", batch, 0, 0},
      {"a build ended by SIGTERM", {"build", "--rows", "9", "--cols", "9", "--results", "500", "--export",
                                    (dir_ / "out").string(), "--formats", "svg"}, SIGTERM, 128 + SIGTERM},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(dir_ / "out");
    fs::create_directories(dir_ / "out");
    const TRun run = c.Signal == 0 ? RunProgram(c.Arguments, dir_, {}, inChild_)
                                   : RunAndSignal(c.Arguments, 0ms, c.Signal, nullptr,
                                                  [&] { return !fs::is_empty(dir_ / "out"); });
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(base)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{taken.filename()});
    for (const auto& entry : fs::directory_iterator(base))
      if (entry.path() != taken) fs::remove_all(entry.path());
  }
}

TEST_F(Stop, AnEmptyExportFolderIsRefused) {
  const TRun run = RunProgram({"build", "--rows", "5", "--cols", "5", "--export", ""}, dir_, dir_ / "out");
  EXPECT_NE(run.Status, 0);
  EXPECT_NE(run.Err.find("--export"), std::string::npos) << run.Err;
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
}

}  // namespace
}  // namespace wl::test
