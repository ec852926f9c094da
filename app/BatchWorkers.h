#pragma once
// Projects of a batch built side by side, each in a process of its own.
// The rendering uses Qt, which allows one application object per process
// and no drawing from other threads, so the workers are processes: each is
// a fork of this one (taken before Qt starts here) that builds one project
// from the settings it starts with in a one-at-a-time run, and sends back
// what became of it. The workers share nothing.

#include <functional>
#include <string>
#include <vector>

#include "BatchJobs.h"

namespace wl::cli {

// Runs RunProjects for each entry of todo in a worker of its own, at most
// jobs at a time; starts holds the settings of every entry (StartSettings).
// onDone is called in this process, in the order the workers finish. A
// worker that dies makes its project a failure.
void RunInWorkers(const TBatchList& list, const std::vector<TProjectSettings>& starts, const std::vector<int>& todo,
                  int jobs, const std::string& exportDir,
                  const std::function<void(int, const TProjectOutcome&)>& onDone);

// The outcome as the bytes a worker sends, and back; false for bytes that
// are not a whole outcome (a worker that died while sending).
std::string EncodeOutcome(const TProjectOutcome& outcome);
bool DecodeOutcome(const std::string& bytes, TProjectOutcome& outcome);

}  // namespace wl::cli
