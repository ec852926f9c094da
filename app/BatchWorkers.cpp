#include "BatchWorkers.h"

#include <QCoreApplication>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "Text1251.h"

namespace wl::cli {
namespace {

struct TWorker {
  pid_t Pid = -1;
  int Pipe = -1;  // the reading end
  int Entry = -1;
  std::string Received;
};

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the parent is gone; nobody is left to tell
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The worker's side: build one project, send its outcome, end without
// running this process's clean-up (it belongs to the parent).
[[noreturn]] void RunWorker(int pipe, const TBatchList& list, const TProjectSettings& start, int entry,
                            const std::string& exportDir) {
  TProjectOutcome result;
  try {
    TProjectSettings settings = start;
    RunProjects(settings, list, {entry}, exportDir, [&](int, const TProjectOutcome& outcome) { result = outcome; });
  } catch (const std::exception& e) {
    result.Failed = true;
    result.Error = e.what();
  }
  WriteAll(pipe, EncodeOutcome(result));
  close(pipe);
  _exit(0);
}

TWorker StartWorker(const TBatchList& list, const TProjectSettings& start, int entry, const std::string& exportDir) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("Cannot start a worker: no pipe");
  // Whatever is buffered would otherwise be written twice.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    throw std::runtime_error("Cannot start a worker: fork failed");
  }
  if (pid == 0) {
    close(fds[0]);
    RunWorker(fds[1], list, start, entry, exportDir);
  }
  close(fds[1]);
  return {pid, fds[0], entry, {}};
}

// Waits for a worker whose pipe has closed and says what became of it.
TProjectOutcome FinishWorker(TWorker& worker) {
  close(worker.Pipe);
  int status = 0;
  while (waitpid(worker.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  TProjectOutcome outcome;
  if (DecodeOutcome(worker.Received, outcome)) return outcome;
  outcome = {};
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
  std::vector<TWorker> running;
  std::size_t next = 0;
  while (next < todo.size() || !running.empty()) {
    while (next < todo.size() && static_cast<int>(running.size()) < jobs) {
      const int entry = todo[next++];
      running.push_back(StartWorker(list, starts[entry], entry, exportDir));
    }
    std::vector<pollfd> fds;
    for (const TWorker& worker : running) fds.push_back({worker.Pipe, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("Cannot wait for the workers");
    }
    // Back to front, so that finished workers can be removed on the way.
    for (std::size_t i = fds.size(); i-- > 0;) {
      if (fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(running[i].Pipe, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        running[i].Received.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      TWorker done = std::move(running[i]);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      onDone(done.Entry, FinishWorker(done));
    }
  }
}

}  // namespace wl::cli
