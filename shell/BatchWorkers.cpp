#include "BatchWorkers.h"

#include <QCoreApplication>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "BatchWire.h"

namespace wl {
namespace {

// The worker's side: build each project it is handed until the parent
// closes the pipe, then end without this process's clean-up (it belongs to
// the parent).
[[noreturn]] void WorkerLoop(int commands, int results, const TWorkerJob& job) {
  std::int32_t entry = 0;
  while (ReadAll(commands, &entry, sizeof entry)) {
    TProjectOutcome result;
    try {
      result = job(entry);
    } catch (const std::exception& e) {
      result.Failed = true;
      result.Error = e.what();
    }
    if (!WriteAll(results, Framed(EncodeOutcome(result)))) break;
  }
  _exit(0);
}

struct TWorker {
  pid_t Pid = -1;
  int Commands = -1;  // the parent's writing end
  int Results = -1;   // the parent's reading end
  int Entry = -1;     // the project it builds, -1 while idle
  std::string Received;
};

TWorker StartWorker(const std::vector<TWorker>& others, const TWorkerJob& job) {
  int commands[2], results[2];
  if (pipe(commands) != 0) throw std::runtime_error("Cannot start a worker: no pipe");
  if (pipe(results) != 0) {
    close(commands[0]);
    close(commands[1]);
    throw std::runtime_error("Cannot start a worker: no pipe");
  }
  // Whatever is buffered would otherwise be written twice.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {commands[0], commands[1], results[0], results[1]}) close(fd);
    throw std::runtime_error("Cannot start a worker: fork failed");
  }
  if (pid == 0) {
    // The other workers' pipes stay the parent's alone: a worker that held
    // another's command pipe would keep it from ever seeing its end.
    for (const TWorker& other : others) {
      close(other.Commands);
      close(other.Results);
    }
    close(commands[1]);
    close(results[0]);
    WorkerLoop(commands[0], results[1], job);
  }
  close(commands[0]);
  close(results[1]);
  TWorker worker;
  worker.Pid = pid;
  worker.Commands = commands[1];
  worker.Results = results[0];
  return worker;
}

// Closes the worker's pipes and waits for it; its exit status.
int StopWorker(TWorker& worker) {
  close(worker.Commands);
  close(worker.Results);
  int status = 0;
  while (waitpid(worker.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

TProjectOutcome DiedOutcome(int status) {
  TProjectOutcome outcome;
  outcome.Failed = true;
  if (WIFSIGNALED(status))
    outcome.Error = "The worker building the project ended by signal " + std::to_string(WTERMSIG(status));
  else
    outcome.Error = "The worker building the project ended with status " + std::to_string(WEXITSTATUS(status));
  return outcome;
}

}  // namespace

void RunInWorkers(const std::vector<int>& todo, int jobs, const TWorkerJob& job,
                  const std::function<void(int, const TProjectOutcome&)>& onDone) {
  // A fork copies only the calling thread: Qt must not have started here.
  assert(QCoreApplication::instance() == nullptr && "the workers are forked before Qt starts");
  assert(jobs >= 1 && "at least one worker");
  // A worker that dies leaves a pipe that cannot be written: that is seen
  // on its other pipe, not as a signal that ends this process.
  const auto oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);

  std::vector<TWorker> workers;
  std::size_t next = 0;  // the next project of todo to hand out
  std::size_t done = 0;
  while (done < todo.size()) {
    // Every idle worker gets the next project; there are as many workers as
    // there are projects to build at once.
    const std::size_t left = todo.size() - next;
    std::size_t busy = 0;
    for (const TWorker& worker : workers) busy += worker.Entry >= 0;
    while (workers.size() < static_cast<std::size_t>(jobs) && workers.size() - busy < left)
      workers.push_back(StartWorker(workers, job));
    for (TWorker& worker : workers) {
      if (worker.Entry >= 0 || next == todo.size()) continue;
      const std::int32_t entry = todo[next++];
      worker.Entry = entry;
      WriteAll(worker.Commands, std::string_view(reinterpret_cast<const char*>(&entry), sizeof entry));
    }

    std::vector<pollfd> fds;
    for (const TWorker& worker : workers) fds.push_back({worker.Results, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("Cannot wait for the workers");
    }
    // Back to front, so that workers that died can be removed on the way.
    for (std::size_t i = fds.size(); i-- > 0;) {
      if (fds[i].revents == 0) continue;
      TWorker& worker = workers[i];
      char buffer[4096];
      const ssize_t n = read(worker.Results, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        worker.Received.append(buffer, static_cast<std::size_t>(n));
        std::string message;
        if (!TakeMessage(worker.Received, message)) continue;
        TProjectOutcome outcome;
        if (!DecodeOutcome(message, outcome)) {
          outcome = {};
          outcome.Failed = true;
          outcome.Error = "The worker building the project sent no outcome";
        }
        const int entry = worker.Entry;
        worker.Entry = -1;
        ++done;
        onDone(entry, outcome);
        continue;
      }
      // The worker ended while it was building a project.
      TWorker dead = std::move(worker);
      workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
      const int status = StopWorker(dead);
      if (dead.Entry < 0) continue;
      ++done;
      onDone(dead.Entry, DiedOutcome(status));
    }
  }
  for (TWorker& worker : workers) StopWorker(worker);
  std::signal(SIGPIPE, oldPipeHandler);
}

TWorkerJob BatchProjectJob(const TBatchList& list, const std::vector<TProjectSettings>& starts,
                           const std::string& exportDir, const TAppearance& look, TShellUi& ui) {
  assert(starts.size() == list.Files.size() && "a start for every entry");
  return [&list, &starts, exportDir, look, &ui](int entry) {
    TProjectOutcome result;
    TProjectSettings settings = starts.at(entry);
    RunProjects(settings, list, {entry}, exportDir, look, ui, [&](int, const TProjectOutcome& outcome) { result = outcome; });
    return result;
  };
}

}  // namespace wl
