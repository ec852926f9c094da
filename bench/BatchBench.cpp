// The speed-up of "wordloom batch -j N" over "-j 1": a batch of 16 small
// projects (5 x 5 to 8 x 8, two results each in all four kinds) built one
// at a time, then by 2, 4 and as many workers as the machine has cores. A plain
// timed program: each run is a whole process, as a user starts it.
//
//   build/bench/batch_bench [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "SmallProjects.h"
#include "Text1251.h"

namespace fs = std::filesystem;
using wl::test::SaveSmallProject;
using wl::test::SmallProjectSettings;

namespace {

constexpr int kProjects = 16;

// Seconds of one "wordloom batch" run into a fresh folder.
double TimeBatch(const fs::path& work, const std::vector<std::string>& projects, int jobs) {
  const fs::path out = work / ("out-j" + std::to_string(jobs));
  fs::remove_all(out);
  fs::create_directories(out);
  std::string command = "'" WORDLOOM_PROGRAM "' batch -j " + std::to_string(jobs) + " --out '" + out.string() + "'";
  for (const std::string& project : projects) command += " '" + project + "'";
  command += " >/dev/null";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "the batch failed: %s\n", command.c_str());
    std::exit(1);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const fs::path work = fs::temp_directory_path() / "wl_batch_bench";
  fs::remove_all(work);
  fs::create_directories(work);

  std::vector<std::string> projects;
  for (int i = 0; i < kProjects; ++i) {
    const int size = 5 + i % 4;
    const fs::path file = work / ("p" + std::to_string(i + 1) + ".wlp");
    SaveSmallProject(file, SmallProjectSettings(size, size, 2, "bmp,wmf,emf,csc", work));
    projects.push_back(file.string());
  }

  // One at a time, a few workers, and one worker per core.
  std::vector<int> jobs = {1};
  for (int j : {2, 4, cores})
    if (j > jobs.back() && j <= cores) jobs.push_back(j);
  std::vector<std::vector<double>> times(jobs.size());
  for (int round = 0; round < rounds; ++round)
    for (std::size_t k = 0; k < jobs.size(); ++k) times[k].push_back(TimeBatch(work, projects, jobs[k]));

  std::printf("%d projects, median of %d runs\n", kProjects, rounds);
  const double one = Median(times[0]);
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    const double t = Median(times[k]);
    std::printf("-j %-3d %.3f s  speed-up %.2fx\n", jobs[k], t, one / t);
  }
  fs::remove_all(work);
  return 0;
}
