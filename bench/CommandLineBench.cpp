// Whole runs of the wordloom program, start-up included, as a user starts
// them: the default 9 x 9 build, and a 15 x 11 project (MaxLength 15) whose
// word list is 30,000 nouns of Debian's Russian hunspell dictionary, each
// with the word index and with the letter tree. Prints the median wall time
// and the peak memory of the runs.
//
//   build/bench/command_line_bench [ROUNDS]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HunspellNouns.h"
#include "ProjectFile.h"
#include "ProjectSettings.h"
#include "WordList.h"

namespace fs = std::filesystem;

namespace {

struct TRun {
  double Seconds = 0;
  long PeakKilobytes = 0;
};

// One run of the program with its output thrown away.
TRun Run(const std::vector<std::string>& args) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(WORDLOOM_PROGRAM));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execv(WORDLOOM_PROGRAM, argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  TRun run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.PeakKilobytes = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "wordloom failed:");
    for (const std::string& a : args) std::fprintf(stderr, " %s", a.c_str());
    std::fprintf(stderr, "\n");
    std::exit(1);
  }
  return run;
}

void Report(const char* what, const std::vector<std::string>& args, int rounds) {
  std::vector<TRun> runs;
  for (int i = 0; i < rounds; ++i) runs.push_back(Run(args));
  std::sort(runs.begin(), runs.end(), [](const TRun& a, const TRun& b) { return a.Seconds < b.Seconds; });
  const TRun& median = runs[runs.size() / 2];
  std::printf("%-46s %9.1f ms  %7.1f MB peak  (median of %d)\n", what, median.Seconds * 1000,
              static_cast<double>(median.PeakKilobytes) / 1024, rounds);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const fs::path work = fs::temp_directory_path() / "wl_command_line_bench";
  fs::remove_all(work);
  fs::create_directories(work);

  // The 15 x 11 project with the real word list.
  const std::vector<std::string> nouns = wl::bench::HunspellNouns(30000);
  wl::TWordList list;
  for (const std::string& entry : nouns) list.Add(entry, true);
  wl::TProjectSettings settings;
  settings.SetGridCols(15);
  settings.SetGridRows(11);
  settings.SetMaxWordLength(15);
  const fs::path project = work / "nouns-15x11.wlp";
  wl::SaveProject(project, settings, &list);
  std::printf("%zu entries from %s\n", nouns.size(), wl::bench::kHunspellRussian);

  Report("build --rows 9 --cols 9", {"build", "--rows", "9", "--cols", "9"}, rounds);
  Report("build --rows 9 --cols 9 --letter-tree", {"build", "--rows", "9", "--cols", "9", "--letter-tree"}, rounds);
  Report("build nouns-15x11.wlp", {"build", project.string()}, rounds);
  Report("build nouns-15x11.wlp --letter-tree", {"build", project.string(), "--letter-tree"}, 1);
  fs::remove_all(work);
  return 0;
}
