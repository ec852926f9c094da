#include "StopSignals.h"

#include <pthread.h>

#include <cassert>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "Files.h"

namespace wl {
namespace {

struct TStopState {
  std::mutex Lock;  // held while the handler runs, and while it is changed
  std::function<void(int)> Handler;
};

// Never destroyed: the stop thread may still use it while the program ends.
TStopState& State() {
  static TStopState& state = *new TStopState;
  return state;
}

[[noreturn]] void TakeStops() {
  const sigset_t stops = StopSignals();
  for (;;) {
    int signal = 0;
    if (sigwait(&stops, &signal) != 0) continue;
    std::unique_lock<std::mutex> lock(State().Lock);
    if (!State().Handler) {
      lock.unlock();
      EndOnStopSignal(signal);
    }
    State().Handler(signal);
  }
}

}  // namespace

sigset_t StopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
  return stops;
}

void TakeStopSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    const sigset_t stops = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // Returns once the thread waits: a fork (a batch worker) made while it
    // was still starting would copy the locks it held then (an allocator's),
    // never to be released in the child.
    std::promise<void> started;
    std::future<void> waiting = started.get_future();
    std::thread([started = std::move(started)]() mutable {
      started.set_value();
      TakeStops();
    }).detach();
    waiting.wait();
  });
}

void EndOnStopSignal(int signal) {
  // Never released: from here on no file is replaced.
  FileReplacementLock().lock();
  std::quick_exit(128 + signal);
}

TStopSignalHandler::TStopSignalHandler(std::function<void(int)> handler) {
  const std::lock_guard<std::mutex> lock(State().Lock);
  assert(!State().Handler && "one stop signal handler at a time");
  State().Handler = std::move(handler);
}

TStopSignalHandler::~TStopSignalHandler() {
  const std::lock_guard<std::mutex> lock(State().Lock);
  State().Handler = nullptr;
}

}  // namespace wl
