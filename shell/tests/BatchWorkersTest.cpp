// The worker processes: every project is handed out once and reported once,
// whatever happens to the worker that builds it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "BatchWire.h"
#include "Files.h"
#include "BatchWorkers.h"

namespace wl {
namespace {

using TOutcomes = std::map<int, TProjectOutcome>;

TOutcomes RunAll(const std::vector<int>& todo, int jobs, const TWorkerJob& job) {
  TOutcomes outcomes;
  RunInWorkers(todo, jobs, job, [&](int entry, const TProjectOutcome& outcome) {
    EXPECT_FALSE(outcomes.count(entry)) << "entry " << entry << " reported twice";
    outcomes[entry] = outcome;
  });
  return outcomes;
}

// A job that writes a file name after the entry and its process.
TProjectOutcome NameJob(int entry, const TFileWritten& = {}) {
  TProjectOutcome outcome;
  outcome.Files.push_back("p" + std::to_string(entry) + "-" + std::to_string(getpid()));
  outcome.Results = entry;
  return outcome;
}

TEST(BatchWorkers, EveryEntryIsBuiltOnceInAWorkerAndReported) {
  for (int jobs : {1, 3, 8}) {
    SCOPED_TRACE(jobs);
    const TOutcomes outcomes = RunAll({0, 2, 3, 5, 7}, jobs, NameJob);
    ASSERT_EQ(outcomes.size(), 5u);
    for (const auto& [entry, outcome] : outcomes) {
      EXPECT_FALSE(outcome.Failed);
      EXPECT_EQ(outcome.Results, entry);
      ASSERT_EQ(outcome.Files.size(), 1u);
      // Built in a worker, never in this process.
      EXPECT_NE(outcome.Files[0], "p" + std::to_string(entry) + "-" + std::to_string(getpid()));
    }
  }
}

TEST(BatchWorkers, AWorkerThatDiesFailsItsProjectAndTheOthersGoOn) {
  struct TCase {
    const char* Name;
    void (*Die)();
    const char* Error;
  } cases[] = {
      {"killed", [] { raise(SIGKILL); }, "The worker building the project ended by signal 9"},
      {"exited", [] { _exit(7); }, "The worker building the project ended with status 7"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int jobs : {1, 2}) {
      const TOutcomes outcomes = RunAll({0, 1, 2, 3}, jobs, [&](int entry, const TFileWritten&) {
        if (entry == 1) c.Die();
        return NameJob(entry);
      });
      ASSERT_EQ(outcomes.size(), 4u);
      EXPECT_TRUE(outcomes.at(1).Failed);
      EXPECT_EQ(outcomes.at(1).Error, c.Error);
      for (int entry : {0, 2, 3}) EXPECT_FALSE(outcomes.at(entry).Failed) << entry;
    }
  }
}

TEST(BatchWorkers, AnErrorInTheJobFailsOnlyThatProject) {
  const TOutcomes outcomes = RunAll({0, 1, 2}, 2, [](int entry, const TFileWritten&) {
    if (entry == 0) throw std::runtime_error("Cannot open file \"a.wlp\"");
    return NameJob(entry);
  });
  EXPECT_TRUE(outcomes.at(0).Failed);
  EXPECT_EQ(outcomes.at(0).Error, "Cannot open file \"a.wlp\"");
  EXPECT_FALSE(outcomes.at(1).Failed);
  EXPECT_FALSE(outcomes.at(2).Failed);
}

TEST(BatchWorkers, TheFilesAKilledWorkerWroteAreListed) {
  const TOutcomes outcomes = RunAll({0, 1}, 2, [](int entry, const TFileWritten& written) {
    if (entry == 1) {
      written("one.bmp");
      written("two.bmp");
      raise(SIGKILL);
    }
    return NameJob(entry);
  });
  EXPECT_TRUE(outcomes.at(1).Failed);
  EXPECT_EQ(outcomes.at(1).Files, (std::vector<std::string>{"one.bmp", "two.bmp"}));
}

TEST(BatchWorkers, AFullDiskStopsTheOtherWorkersAndHandsOutNoMore) {
  const TOutcomes outcomes = RunAll({0, 1, 2, 3}, 2, [](int entry, const TFileWritten&) {
    TProjectOutcome outcome;
    if (entry == 0) {
      outcome.Failed = outcome.StopsBatch = true;
      outcome.Error = "Cannot write file \"a.bmp\": No space left on device";
      return outcome;
    }
    sleep(60);  // ended by the stop long before
    return NameJob(entry);
  });
  ASSERT_EQ(outcomes.size(), 2u) << "the projects not yet handed out are not built";
  EXPECT_TRUE(outcomes.at(0).StopsBatch);
  EXPECT_FALSE(outcomes.at(0).Stopped);
  EXPECT_TRUE(outcomes.at(1).Stopped);
}

TEST(BatchWorkers, AStopSignalIsPassedOnToTheWorkers) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    TOutcomes outcomes;
    try {
      RunInWorkers(
          {0, 1, 2}, 2,
          [signal](int entry, const TFileWritten& written) {
            written("p" + std::to_string(entry) + ".bmp");
            if (entry == 0) kill(getppid(), signal);
            sleep(60);
            return NameJob(entry);
          },
          [&](int entry, const TProjectOutcome& outcome) { outcomes[entry] = outcome; });
      ADD_FAILURE() << "no stop";
    } catch (const TBatchStopped& e) {
      EXPECT_EQ(e.Signal(), signal);
    }
    ASSERT_EQ(outcomes.size(), 2u);
    for (const auto& [entry, outcome] : outcomes) EXPECT_TRUE(outcome.Stopped) << entry;
    // Written before the signal was sent, so known to have been written.
    EXPECT_EQ(outcomes.at(0).Files, std::vector<std::string>{"p0.bmp"});
  }
}

// The state of a process as /proc shows it; 0 when it is gone.
char ProcessState(pid_t pid) {
  std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!stat) return 0;
  char state = 0;
  const int read = std::fscanf(stat, "%*d %*s %c", &state);
  std::fclose(stat);
  return read == 1 ? state : 0;
}

TEST(BatchWorkers, WorkersEndWhenTheirParentIsKilled) {
  int pids[2];
  ASSERT_EQ(pipe(pids), 0);
  const pid_t parent = fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    close(pids[0]);
    RunInWorkers(
        {0, 1}, 2,
        [&](int entry, const TFileWritten&) {
          const pid_t me = getpid();
          WriteAll(pids[1], std::string_view(reinterpret_cast<const char*>(&me), sizeof me));
          sleep(60);
          return NameJob(entry);
        },
        [](int, const TProjectOutcome&) {});
    _exit(0);
  }
  close(pids[1]);
  std::vector<pid_t> workers(2);
  for (pid_t& worker : workers) ASSERT_TRUE(ReadAll(pids[0], &worker, sizeof worker));
  close(pids[0]);
  kill(parent, SIGKILL);
  waitpid(parent, nullptr, 0);
  for (pid_t worker : workers) {
    // Gone, or a zombie nobody has reaped yet: either way no longer running.
    char state = ProcessState(worker);
    for (int wait = 0; wait < 500 && state != 0 && state != 'Z'; ++wait) {
      usleep(10000);
      state = ProcessState(worker);
    }
    EXPECT_TRUE(state == 0 || state == 'Z') << "worker " << worker << " still " << state;
  }
}

TEST(BatchWorkers, TheProcessKeepsItsOwnPipeSignalHandling) {
  const auto before = std::signal(SIGPIPE, SIG_DFL);
  RunAll({0}, 1, NameJob);
  EXPECT_EQ(std::signal(SIGPIPE, before), SIG_DFL);
}

}  // namespace
}  // namespace wl
