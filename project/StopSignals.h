#pragma once
// The signals that ask the program to stop (SIGINT, SIGTERM, SIGHUP) are
// held in every thread and taken by one thread of their own. A stop that
// reached any other thread (one that is replacing a file, or one of Qt's
// pool threads, which start long after the program) would end the program
// in the middle of a write; the stop thread ends it only once no file is
// being replaced, or hands the signal to whoever asked for it.

#include <signal.h>

#include <functional>

namespace wl {

sigset_t StopSignals();

// Holds the stop signals in the calling thread, and so in every thread it
// starts later, and starts the thread that takes them. main calls it first,
// before any other thread exists; later calls do nothing.
void TakeStopSignals();

// Ends the program as a stop signal asks: once no file is being replaced
// (FileReplacementLock), with exit status 128 + signal, after the clean-ups
// registered with std::at_quick_exit.
[[noreturn]] void EndOnStopSignal(int signal);

// While it lives, the stop thread hands each stop signal to handler (in
// that thread) instead of ending the program. One lives at a time; handler
// must not make or destroy another.
class TStopSignalHandler {
public:
  explicit TStopSignalHandler(std::function<void(int signal)> handler);
  ~TStopSignalHandler();
  TStopSignalHandler(const TStopSignalHandler&) = delete;
  TStopSignalHandler& operator=(const TStopSignalHandler&) = delete;
};

}  // namespace wl
