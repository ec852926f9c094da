// The command line stopped and limited from outside: Ctrl-C, SIGTERM, a
// file size limit. Each ends the program with a word, a known status and
// no temporary file left behind.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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
  // A 40 x 40 magazine grid from the classic built-in list searches for long.
  const TRun run = RunAndSignal({"build", "--builtin", "classic", "--rows", "40", "--cols", "40", "--magazine"}, 1000ms, SIGINT);
  EXPECT_EQ(run.Status, 128 + SIGINT) << run.Err;
  EXPECT_NE(run.Err.find("The build was stopped."), std::string::npos) << run.Err;
  EXPECT_EQ(run.Err.find("I can not build"), std::string::npos) << run.Err;
}

// Where in the exports a stop comes: while a file of the kind is being
// written (its temporary file is there), or just after one was written
// (the next picture being drawn).
enum class TStopMoment { smInAWrite, smAfterAWrite };

struct TStoppedExport {
  TRun Run;
  std::string Written;  // the file whose write the stop came in or after; empty: no such moment was seen
};

// Runs an export of many results and stops it at moment, with a file of
// kind. The program is frozen (SIGSTOP) when a temporary file of the kind
// is made, or when one is renamed to its name; the stop signal is sent
// while it is frozen, in a write only if the temporary file is still there
// then, and the program goes on (SIGCONT). So the stop comes at that
// moment on every run, however busy the machine.
TStoppedExport StopAnExport(const fs::path& dir, const std::string& kind, TStopMoment moment, int signal) {
  const fs::path out = dir / "out";
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  EXPECT_GE(watch, 0);
  EXPECT_GE(inotify_add_watch(watch, out.c_str(), moment == TStopMoment::smInAWrite ? IN_CREATE : IN_MOVED_TO), 0);
  const TStartedProgram program =
      StartProgram({"build", "--rows", "12", "--cols", "12", "--results", "200", "--export", out.string(),
                    "--formats", "pdf,svg,bmp,emf,ipuz"},
                   dir);
  // Whether the program ended (left to FinishProgram to collect) or, when
  // frozen, is frozen now.
  const auto ended = [&] {
    siginfo_t state{};
    return waitid(P_PID, program.Pid, &state, WEXITED | WNOHANG | WNOWAIT) == 0 && state.si_pid != 0;
  };
  const auto freeze = [&] {
    kill(program.Pid, SIGSTOP);
    siginfo_t state{};
    waitid(P_PID, program.Pid, &state, WSTOPPED | WEXITED | WNOWAIT);
    if (state.si_code != CLD_STOPPED) return false;
    waitid(P_PID, program.Pid, &state, WSTOPPED);
    return true;
  };
  // The file a name the watch reports stands for, empty when not of kind:
  // a temporary name is "." + the file's name + "." + 16 hex digits + "~".
  const auto fileOf = [&](const std::string& name) -> std::string {
    if (moment == TStopMoment::smAfterAWrite) return name.ends_with("." + kind) ? name : "";
    if (name.size() <= 19 || !name.ends_with("~")) return "";
    const std::string file = name.substr(1, name.size() - 19);
    return file.ends_with("." + kind) ? file : "";
  };

  TStoppedExport stopped;
  const auto deadline = std::chrono::steady_clock::now() + 50s;  // before StartProgram's alarm
  alignas(inotify_event) char events[4096];
  while (stopped.Written.empty() && !ended() && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{watch, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    const ssize_t n = read(watch, events, sizeof events);
    for (const char* at = events; n > 0 && at < events + n && stopped.Written.empty();) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      at += sizeof(inotify_event) + event->len;
      const std::string name = event->len ? event->name : "";
      const std::string file = fileOf(name);
      if (file.empty()) continue;
      if (!freeze()) break;
      if (moment == TStopMoment::smAfterAWrite || fs::exists(out / name)) {
        stopped.Written = file;
        kill(program.Pid, signal);  // taken once it goes on
      }
      kill(program.Pid, SIGCONT);
    }
  }
  close(watch);
  if (stopped.Written.empty()) kill(program.Pid, SIGKILL);
  stopped.Run = FinishProgram(program);
  return stopped;
}

TEST_F(Stop, AStopDuringExportsLeavesNoTemporaryFile) {
  // In each kind's write, and while the kinds that start Qt's threads are
  // drawn; each run ends once the file under way is written.
  struct TCase {
    const char* Kind;
    TStopMoment Moment;
  };
  const TCase cases[] = {
      {"pdf", TStopMoment::smInAWrite},    {"svg", TStopMoment::smInAWrite},
      {"bmp", TStopMoment::smInAWrite},    {"emf", TStopMoment::smInAWrite},
      {"ipuz", TStopMoment::smInAWrite},   {"pdf", TStopMoment::smAfterAWrite},
      {"svg", TStopMoment::smAfterAWrite},
  };
  for (int signal : {SIGTERM, SIGINT}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << "signal " << signal << ", " << c.Kind
                                        << (c.Moment == TStopMoment::smInAWrite ? ", in a write" : ", after a write"));
      fs::remove_all(dir_ / "out");
      fs::create_directories(dir_ / "out");
      const TStoppedExport stopped = StopAnExport(dir_, c.Kind, c.Moment, signal);
      ASSERT_NE(stopped.Written, "") << "no such moment came: " << stopped.Run.Err;
      EXPECT_EQ(stopped.Run.Status, 128 + signal) << stopped.Run.Err;
      EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
      // The write the stop came in was finished, and so is every file there.
      EXPECT_TRUE(fs::exists(dir_ / "out" / stopped.Written)) << stopped.Written;
      EXPECT_EQ(ReaderComplaintsIn(dir_ / "out"), "");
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
