#include "BatchWorkers.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <variant>

#include "BatchWire.h"
#include "Files.h"
#include "RuntimeFolder.h"
#include "StopSignals.h"

namespace wl {
namespace {

// The worker's side: build each project it is handed until the parent
// closes the pipe, then end without this process's clean-up (it belongs to
// the parent).
[[noreturn]] void WorkerLoop(int commands, int results, const THandedJob& job) {
  std::int32_t entry = 0;
  std::string handed;
  while (ReadAll(commands, &entry, sizeof entry) && ReadMessage(commands, handed)) {
    TProjectOutcome result;
    const TFileWritten written = [results](const std::string& file) {
      WriteAll(results, Framed(EncodeFileWritten(file)));
    };
    try {
      result = job(entry, std::move(handed), written);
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
  std::vector<std::string> Written;  // by the project it builds, so far
};

// In a worker the stop signals stay held in every thread (Qt's included,
// which inherit the mask) and one thread waits for them: it ends the worker
// once no file is being replaced, nor one written and not yet reported
// (the export holds the lock until it has told of the file).
void EndOnStopSignals() {
  std::thread([] {
    const sigset_t stops = StopSignals();
    int signal = 0;
    while (sigwait(&stops, &signal) != 0) {
    }
    EndOnStopSignal(signal);
  }).detach();
}

// The parent's ends of the pipe its stop thread reports stop signals through.
struct TStopPipe {
  int Read = -1;
  int Write = -1;
};

TWorker StartWorker(const std::vector<TWorker>& others, const THandedJob& job, const TStopPipe& stops) {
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
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {commands[0], commands[1], results[0], results[1]}) close(fd);
    throw std::runtime_error("Cannot start a worker: fork failed");
  }
  if (pid == 0) {
    // The worker ends with its parent, however the parent ends (a file it
    // is replacing is finished first); a parent gone before this line is
    // seen at once.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    close(stops.Read);
    close(stops.Write);
    EndOnStopSignals();  // the parent holds the stop signals while its workers run: so do they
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

TProjectOutcome DiedOutcome(const TWorker& worker, int status, bool stopped) {
  TProjectOutcome outcome;
  outcome.Failed = true;
  outcome.Stopped = stopped;
  outcome.Files = worker.Written;
  if (WIFSIGNALED(status))
    outcome.Error = "The worker building the project ended by signal " + std::to_string(WTERMSIG(status));
  else
    outcome.Error = "The worker building the project ended with status " + std::to_string(WEXITSTATUS(status));
  return outcome;
}

}  // namespace

TBatchStopped::TBatchStopped(int signal)
    : std::runtime_error("The batch was stopped by signal " + std::to_string(signal)), signal_(signal) {}

void RunInWorkers(const std::vector<int>& todo, int jobs, const TWorkerJob& job,
                  const std::function<void(int, const TProjectOutcome&)>& onDone) {
  RunInWorkers(
      todo, jobs, [](int) -> std::variant<std::string, TProjectOutcome> { return std::string(); },
      [&job](int entry, std::string, const TFileWritten& fileWritten) { return job(entry, fileWritten); }, onDone);
}

void RunInWorkers(const std::vector<int>& todo, int jobs, const THandOut& handOut, const THandedJob& job,
                  const std::function<void(int, const TProjectOutcome&)>& onDone) {
  // A fork copies only the calling thread: Qt must not have started here.
  assert(QCoreApplication::instance() == nullptr && "the workers are forked before Qt starts");
  assert(jobs >= 1 && "at least one worker");
  // The workers' Qt shares this process's runtime folder, which this
  // process removes at its end if it had to make one.
  EnsureRuntimeFolder();
  // A worker that dies leaves a pipe that cannot be written: that is seen
  // on its other pipe, not as a signal that ends this process.
  const auto oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);
  // A stop signal, taken by the stop thread, is read like the workers'
  // pipes, and passed on to them.
  TakeStopSignals();
  int stopPipe[2];
  if (pipe2(stopPipe, O_CLOEXEC) != 0) throw std::runtime_error("Cannot wait for stop signals: no pipe");
  const TStopPipe stops{stopPipe[0], stopPipe[1]};
  std::optional<TStopSignalHandler> takeStops(std::in_place, [&stops](int signal) {
    const auto number = static_cast<unsigned char>(signal);
    WriteAll(stops.Write, std::string_view(reinterpret_cast<const char*>(&number), 1));
  });

  std::vector<TWorker> workers;
  std::size_t next = 0;  // the next project of todo to hand out
  std::size_t done = 0;
  int stoppedBy = 0;     // the signal that stopped the batch
  bool stopping = false;  // no project is handed out any more
  const auto stopAll = [&] {
    if (stopping) return;
    stopping = true;
    for (const TWorker& worker : workers) kill(worker.Pid, SIGTERM);
  };
  while (stopping ? !workers.empty() : done < todo.size()) {
    // Every idle worker gets the next project; there are as many workers as
    // there are projects to build at once.
    if (!stopping) {
      const std::size_t left = todo.size() - next;
      std::size_t busy = 0;
      for (const TWorker& worker : workers) busy += worker.Entry >= 0;
      while (workers.size() < static_cast<std::size_t>(jobs) && workers.size() - busy < left)
        workers.push_back(StartWorker(workers, job, stops));
      for (TWorker& worker : workers) {
        while (worker.Entry < 0 && next < todo.size()) {
          const std::int32_t entry = todo[next++];
          std::variant<std::string, TProjectOutcome> handed = handOut(entry);
          if (auto* outcome = std::get_if<TProjectOutcome>(&handed)) {
            ++done;
            onDone(entry, *outcome);
            continue;
          }
          worker.Entry = entry;
          WriteAll(worker.Commands, std::string(reinterpret_cast<const char*>(&entry), sizeof entry) +
                                        Framed(std::get<std::string>(handed)));
        }
      }
    }

    // The last entries may have needed no worker.
    if (!stopping && done == todo.size()) break;

    std::vector<pollfd> fds;
    for (const TWorker& worker : workers) fds.push_back({worker.Results, POLLIN, 0});
    fds.push_back({stops.Read, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("Cannot wait for the workers");
    }
    if (fds.back().revents != 0) {
      unsigned char number = 0;
      if (read(stops.Read, &number, 1) == 1 && stoppedBy == 0) stoppedBy = number;
      stopAll();
    }
    // Back to front, so that workers that died can be removed on the way.
    for (std::size_t i = workers.size(); i-- > 0;) {
      if (fds[i].revents == 0) continue;
      TWorker& worker = workers[i];
      char buffer[4096];
      const ssize_t n = read(worker.Results, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        worker.Received.append(buffer, static_cast<std::size_t>(n));
        std::string message, file;
        while (TakeMessage(worker.Received, message)) {
          if (DecodeFileWritten(message, file)) {
            worker.Written.push_back(file);
            continue;
          }
          TProjectOutcome outcome;
          if (!DecodeOutcome(message, outcome)) {
            outcome = {};
            outcome.Failed = true;
            outcome.Error = "The worker building the project sent no outcome";
          }
          if (stopping && !outcome.StopsBatch) outcome.Stopped = outcome.Failed;
          // After the first full disk, the others' say nothing new.
          if (stopping && outcome.StopsBatch) outcome.Stopped = true;
          const int entry = worker.Entry;
          worker.Entry = -1;
          worker.Written.clear();
          ++done;
          onDone(entry, outcome);
          if (outcome.StopsBatch) stopAll();
        }
        continue;
      }
      // The worker ended while it was building a project.
      TWorker dead = std::move(worker);
      workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
      const int status = StopWorker(dead);
      if (dead.Entry < 0) continue;
      ++done;
      onDone(dead.Entry, DiedOutcome(dead, status, stopping));
    }
  }
  for (TWorker& worker : workers) StopWorker(worker);
  takeStops.reset();
  close(stops.Read);
  close(stops.Write);
  std::signal(SIGPIPE, oldPipeHandler);
  if (stoppedBy != 0) throw TBatchStopped(stoppedBy);
}

THandOut BatchHandOut(TBatchReader& reader) {
  return [&reader](int entry) -> std::variant<std::string, TProjectOutcome> {
    const TBatchEntryRead read = reader.Take(entry);
    if (!read.Unreadable.empty()) return UnreadableOutcome(read);
    const auto history = reader.Histories().find(read.HistoryPath);
    return EncodeHandOut(read, history == reader.Histories().end() ? nullptr : &history->second);
  };
}

THandedJob BatchProjectJob(const TBatchList& list, const std::string& exportDir, const TAppearance& look,
                           TShellUi& ui, const TBatchChoices& batchChoices) {
  return [&list, exportDir, look, &ui, batchChoices](int entry, std::string handed, const TFileWritten& fileWritten) {
    TBatchEntryRead read;
    std::map<std::filesystem::path, TWordHistory> histories;
    TWordHistory history;
    if (!DecodeHandOut(handed, read, history)) throw std::runtime_error("The worker was handed no whole project");
    handed = {};  // the bytes are held once, in read
    if (!read.HistoryPath.empty()) histories[read.HistoryPath] = std::move(history);
    TProjectOutcome result;
    TProjectSettings settings = read.Start;
    TBatchChoices choices = batchChoices;
    choices.FileWritten = fileWritten;
    choices.Histories = &histories;
    RunProjects(
        settings, list, {entry}, [&](int) { return std::move(read); }, exportDir, look, ui,
        [&](int, const TProjectOutcome& outcome) { result = outcome; }, choices);
    return result;
  };
}

}  // namespace wl
