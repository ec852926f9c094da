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

#include "Text1251.h"

namespace wl::cli {
namespace {

// Messages on a pipe: the length of the bytes, then the bytes.
using TLength = std::uint64_t;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string Framed(const std::string& message) {
  const TLength length = message.size();
  std::string bytes(sizeof length, '\0');
  std::memcpy(bytes.data(), &length, sizeof length);
  return bytes + message;
}

// Takes one whole message off the front of the received bytes, if there is one.
bool TakeMessage(std::string& received, std::string& message) {
  TLength length = 0;
  if (received.size() < sizeof length) return false;
  std::memcpy(&length, received.data(), sizeof length);
  if (received.size() - sizeof length < length) return false;
  message = received.substr(sizeof length, length);
  received.erase(0, sizeof length + length);
  return true;
}

// The worker's side: build each project it is handed until the parent
// closes the pipe, then end without this process's clean-up (it belongs to
// the parent).
[[noreturn]] void WorkerLoop(int commands, int results, const TBatchList& list,
                             const std::vector<TProjectSettings>& starts, const std::string& exportDir) {
  std::int32_t entry = 0;
  while (ReadAll(commands, &entry, sizeof entry)) {
    TProjectOutcome result;
    try {
      TProjectSettings settings = starts.at(entry);
      RunProjects(settings, list, {entry}, exportDir, [&](int, const TProjectOutcome& outcome) { result = outcome; });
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

TWorker StartWorker(const std::vector<TWorker>& others, const TBatchList& list,
                    const std::vector<TProjectSettings>& starts, const std::string& exportDir) {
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
    WorkerLoop(commands[0], results[1], list, starts, exportDir);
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

void PutRecord(std::string& out, char tag, std::string_view text) {
  out += tag;
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

// Reads the record at pos; false when the bytes end inside it.
bool GetRecord(const std::string& bytes, std::size_t& pos, char& tag, std::string& text) {
  if (pos >= bytes.size()) return false;
  tag = bytes[pos];
  const std::size_t colon = bytes.find(':', pos + 1);
  if (colon == std::string::npos) return false;
  int length = 0;
  if (!ParseInteger(bytes.substr(pos + 1, colon - pos - 1), length) || length < 0) return false;
  if (bytes.size() - colon - 1 < static_cast<std::size_t>(length)) return false;
  text = bytes.substr(colon + 1, static_cast<std::size_t>(length));
  pos = colon + 1 + static_cast<std::size_t>(length);
  return true;
}

}  // namespace

std::string EncodeOutcome(const TProjectOutcome& outcome) {
  std::string out;
  PutRecord(out, 'R', std::to_string(outcome.Results));
  for (const std::string& file : outcome.Files) PutRecord(out, 'F', file);
  if (outcome.Failed) PutRecord(out, 'E', outcome.Error);
  PutRecord(out, '.', "");
  return out;
}

bool DecodeOutcome(const std::string& bytes, TProjectOutcome& outcome) {
  outcome = {};
  std::size_t pos = 0;
  char tag = 0;
  std::string text;
  while (GetRecord(bytes, pos, tag, text)) {
    switch (tag) {
      case 'R':
        if (!ParseInteger(text, outcome.Results)) return false;
        break;
      case 'F': outcome.Files.push_back(text); break;
      case 'E':
        outcome.Failed = true;
        outcome.Error = text;
        break;
      case '.': return pos == bytes.size();
      default: return false;
    }
  }
  return false;
}

void RunInWorkers(const TBatchList& list, const std::vector<TProjectSettings>& starts, const std::vector<int>& todo,
                  int jobs, const std::string& exportDir,
                  const std::function<void(int, const TProjectOutcome&)>& onDone) {
  // A fork copies only the calling thread: Qt must not have started here.
  assert(QCoreApplication::instance() == nullptr && "the workers are forked before Qt starts");
  assert(jobs >= 1 && starts.size() == list.Files.size());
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
      workers.push_back(StartWorker(workers, list, starts, exportDir));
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

}  // namespace wl::cli
