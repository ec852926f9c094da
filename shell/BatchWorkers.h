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
#include <variant>
#include <vector>

#include "BatchJobs.h"

namespace wl {

// What a worker does with one entry of the list; it runs in the worker
// process and tells fileWritten of each file once it is written. An
// exception it throws makes the project a failure.
using TFileWritten = std::function<void(const std::string& file)>;
using TWorkerJob = std::function<TProjectOutcome(int entry, const TFileWritten& fileWritten)>;
// What the parent hands over with an entry (bytes the worker job takes),
// or, for an entry that needs no worker, its outcome. Called in the parent,
// in the order of todo, when the entry's turn comes.
using THandOut = std::function<std::variant<std::string, TProjectOutcome>(int entry)>;
// A worker job that takes what was handed over with its entry.
using THandedJob = std::function<TProjectOutcome(int entry, std::string handed, const TFileWritten& fileWritten)>;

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
// The same, each entry handed out with what handOut gives for it.
void RunInWorkers(const std::vector<int>& todo, int jobs, const THandOut& handOut, const THandedJob& job,
                  const std::function<void(int, const TProjectOutcome&)>& onDone);

// The batch's hand-out: each entry read in this process when its turn
// comes (reader.Take, in list order), its settings, bytes and word history
// handed to the worker; an unreadable entry fails here.
THandOut BatchHandOut(TBatchReader& reader);

// The batch's job: the entry handed out built on its own with RunProjects,
// from the settings it starts with in a one-at-a-time run, its pictures in
// look, with the batch's choices.
THandedJob BatchProjectJob(const TBatchList& list, const std::string& exportDir, const TAppearance& look,
                           TShellUi& ui, const TBatchChoices& choices = {});

}  // namespace wl
