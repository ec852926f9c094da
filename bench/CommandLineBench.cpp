// Whole runs of the wordloom program, start-up included, as a user starts
// them: the default 9 x 9 build, and 15 x 11 projects (MaxLength 15) whose
// word lists are 30,000 nouns of Debian's Russian hunspell dictionary
// (three choices of them: the grid is harder to fill with some), each with
// the word index and with the letter tree. Prints the median wall time, the
// processor time (user + system) and the peak memory of the runs. The
// start-up rows run the commands that draw nothing both in the front
// (wordloom, no Qt) and in the program that draws (wordloom-draw, which
// loads Qt's GUI, widgets and SVG at start).
//
//   build/bench/command_line_bench [ROUNDS [--letter-tree]]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "HunspellNouns.h"
#include "ProjectFile.h"
#include "ProjectSettings.h"
#include "WordList.h"

namespace fs = std::filesystem;

namespace {

struct TRun {
  double Seconds = 0;
  double CpuSeconds = 0;
  long PeakKilobytes = 0;
};

// One run of the program with its output thrown away.
TRun Run(const std::vector<std::string>& args, const char* program = WORDLOOM_PROGRAM) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execv(program, argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  TRun run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.PeakKilobytes = usage.ru_maxrss;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  run.CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "wordloom failed:");
    for (const std::string& a : args) std::fprintf(stderr, " %s", a.c_str());
    std::fprintf(stderr, "\n");
    std::exit(1);
  }
  return run;
}

void Report(const char* what, const std::vector<std::string>& args, int rounds,
            const char* program = WORDLOOM_PROGRAM) {
  std::vector<TRun> runs;
  for (int i = 0; i < rounds; ++i) runs.push_back(Run(args, program));
  std::sort(runs.begin(), runs.end(), [](const TRun& a, const TRun& b) { return a.Seconds < b.Seconds; });
  const TRun& median = runs[runs.size() / 2];
  std::vector<double> cpu;
  for (const TRun& r : runs) cpu.push_back(r.CpuSeconds);
  std::sort(cpu.begin(), cpu.end());
  std::printf("%-52s %9.1f ms wall %9.1f ms cpu %7.1f MB peak  (median of %d)\n", what, median.Seconds * 1000,
              cpu[cpu.size() / 2] * 1000, static_cast<double>(median.PeakKilobytes) / 1024, rounds);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  // The letter tree takes tens of seconds and gigabytes for the nouns.
  const bool tree = argc > 2 && std::string(argv[2]) == "--letter-tree";
  const fs::path work = fs::temp_directory_path() / "wl_command_line_bench";
  fs::remove_all(work);
  fs::create_directories(work);

  Report("build --rows 9 --cols 9", {"build", "--rows", "9", "--cols", "9"}, rounds);
  Report("build --rows 9 --cols 9 (wordloom-draw)", {"build", "--rows", "9", "--cols", "9"}, rounds,
         WORDLOOM_DRAWING_PROGRAM);
  Report("build --rows 9 --cols 9 --builtin classic", {"build", "--rows", "9", "--cols", "9", "--builtin", "classic"},
         rounds);
  Report("build --rows 9 --cols 9 --builtin classic (wordloom-draw)",
         {"build", "--rows", "9", "--cols", "9", "--builtin", "classic"}, rounds, WORDLOOM_DRAWING_PROGRAM);
  Report("vocab", {"vocab"}, rounds);
  Report("vocab (wordloom-draw)", {"vocab"}, rounds, WORDLOOM_DRAWING_PROGRAM);
  Report("build --rows 9 --cols 9 --letter-tree", {"build", "--rows", "9", "--cols", "9", "--letter-tree"}, rounds);

  // The 15 x 11 projects with the real word lists.
  const std::pair<wl::bench::TNounChoice, const char*> choices[] = {
      {wl::bench::TNounChoice::ncFirst, "first"},
      {wl::bench::TNounChoice::ncLast, "last"},
      {wl::bench::TNounChoice::ncRandom, "random"},
  };
  for (const auto& [choice, name] : choices) {
    const std::vector<std::string> nouns = wl::bench::HunspellNouns(30000, choice);
    wl::TWordList list;
    for (const std::string& entry : nouns) list.Add(entry, true);
    wl::TProjectSettings settings;
    settings.SetGridCols(15);
    settings.SetGridRows(11);
    settings.SetMaxWordLength(15);
    const std::string file = std::string("nouns-") + name + "-15x11.wlp";
    const fs::path project = work / file;
    wl::SaveProject(project, settings, &list);
    Report(("build " + file).c_str(), {"build", project.string()}, rounds);
    if (tree) Report(("build " + file + " --letter-tree").c_str(), {"build", project.string(), "--letter-tree"}, 1);
  }
  fs::remove_all(work);
  return 0;
}
