#pragma once
// Projects of a batch built side by side in worker processes. The
// rendering uses Qt, which allows one application object per process and
// no drawing from other threads, so the workers are processes: forks of
// this one, taken before Qt starts here, that share nothing. A worker is
// handed one project at a time, builds it in a shell of its own from the
// settings it starts with in a one-at-a-time run, sends back what became
// of it and waits for the next (so Qt starts once per worker, not once per
// project).

#include <functional>
#include <string>
#include <vector>

#include "BatchJobs.h"

namespace wl::cli {

// Runs RunProjects for each entry of todo in up to jobs workers; starts
// holds the settings of every entry (StartSettings). onDone is called in
// this process, in the order the projects finish. A worker that dies makes
// its project a failure; another worker takes the projects left.
void RunInWorkers(const TBatchList& list, const std::vector<TProjectSettings>& starts, const std::vector<int>& todo,
                  int jobs, const std::string& exportDir,
                  const std::function<void(int, const TProjectOutcome&)>& onDone);

// The outcome as the bytes a worker sends, and back; false for bytes that
// are not a whole outcome (a worker that died while sending).
std::string EncodeOutcome(const TProjectOutcome& outcome);
bool DecodeOutcome(const std::string& bytes, TProjectOutcome& outcome);

}  // namespace wl::cli
