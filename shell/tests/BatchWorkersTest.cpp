// The worker processes: every project is handed out once and reported once,
// whatever happens to the worker that builds it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <map>
#include <stdexcept>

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
TProjectOutcome NameJob(int entry) {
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
      const TOutcomes outcomes = RunAll({0, 1, 2, 3}, jobs, [&](int entry) {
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
  const TOutcomes outcomes = RunAll({0, 1, 2}, 2, [](int entry) {
    if (entry == 0) throw std::runtime_error("Cannot open file \"a.wlp\"");
    return NameJob(entry);
  });
  EXPECT_TRUE(outcomes.at(0).Failed);
  EXPECT_EQ(outcomes.at(0).Error, "Cannot open file \"a.wlp\"");
  EXPECT_FALSE(outcomes.at(1).Failed);
  EXPECT_FALSE(outcomes.at(2).Failed);
}

TEST(BatchWorkers, TheProcessKeepsItsOwnPipeSignalHandling) {
  const auto before = std::signal(SIGPIPE, SIG_DFL);
  RunAll({0}, 1, NameJob);
  EXPECT_EQ(std::signal(SIGPIPE, before), SIG_DFL);
}

}  // namespace
}  // namespace wl
