#pragma once
// Projects of a batch built side by side in worker processes. The
// rendering uses Qt, which allows one application object per process and
// no drawing from other threads, so the workers are processes: forks of
// this one, taken before Qt starts here, that share nothing. A worker is
// handed one project at a time, runs the job on it, sends back what became
// of it and waits for the next (so Qt starts once per worker, not once per
// project).

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BatchJobs.h"

namespace wl {

// What a worker does with one entry of the list; it runs in the worker
// process and tells fileWritten of each file once it is written. An
// exception it throws makes the project a failure.
using TFileWritten = std::function<void(const std::string& file)>;
using TWorkerJob = std::function<TProjectOutcome(int entry, const TFileWritten& fileWritten)>;

// The batch ended early on a signal (SIGINT, SIGTERM, SIGHUP) that this
// process received and passed on to its workers.
class TBatchStopped : public std::runtime_error {
public:
  explicit TBatchStopped(int signal);
  int Signal() const { return signal_; }

private:
  int signal_;
};

// Runs job for each entry of todo in up to jobs workers. onDone is called
// in this process, in the order the projects finish. A worker that dies
// makes its project a failure, with the files it had written; another
// worker takes the projects left. Workers end when this process ends, even
// by SIGKILL. A stop signal is passed on to the workers, whose projects
// become Stopped, and then TBatchStopped is thrown; an outcome that
// StopsBatch stops the workers the same way, and RunInWorkers returns.
void RunInWorkers(const std::vector<int>& todo, int jobs, const TWorkerJob& job,
                  const std::function<void(int, const TProjectOutcome&)>& onDone);

// The batch's job: entry built on its own with RunProjects, from the
// settings it starts with in a one-at-a-time run (starts, from
// ReadBatchStarts), its pictures in look, with the batch's choices (the
// history read before the workers were made).
TWorkerJob BatchProjectJob(const TBatchList& list, const TBatchStarts& starts,
                           const std::string& exportDir, const TAppearance& look, TShellUi& ui,
                           const TBatchChoices& choices = {});

}  // namespace wl
