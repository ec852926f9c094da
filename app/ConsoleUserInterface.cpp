/*
 * Writes messages to the standard error stream and answers questions without waiting. The signal
 * handler only counts a first Ctrl-C; ProcessEvents later finds the count ahead of handled_ and
 * calls OnInterrupt on its caller's thread.
 */
#include "ConsoleUserInterface.h"

#include <csignal>
#include <iostream>

#include "Text1251.h"

namespace wl::cli {

void TConsoleUserInterface::Warn(const std::string& text) {
  std::cerr << "warning: " << TerminalText(text) << '\n';
}

void TConsoleUserInterface::WarnUtf8(const std::string& utf8) {
  std::cerr << "warning: " << TerminalUtf8(utf8) << '\n';
}

bool TConsoleUserInterface::WarnOkCancel(const std::string& text) {
  Warn(text);
  return true;
}

void TConsoleUserInterface::Inform(const std::string& text) { std::cerr << TerminalText(text) << '\n'; }

TAnswer TConsoleUserInterface::AskYesNoCancel(const std::string& text) {
  std::cerr << TerminalText(text) << " -> No\n";
  return TAnswer::No;
}

void TConsoleUserInterface::ShowError(const std::string& text) {
  std::cerr << "error: " << TerminalText(text) << '\n';
}

void TConsoleUserInterface::CatchInterrupt() {
  interrupts_ = 0;
  handled_ = 0;
  takeInterrupts_.reset();
  takeInterrupts_.emplace([this](int signal) {
    // The first SIGINT finds the count at 0 and is counted; a second finds 1 and ends the program.
    if (signal != SIGINT || interrupts_ > 0) EndOnStopSignal(signal);
    ++interrupts_;
  });
}

void TConsoleUserInterface::ProcessEvents() {
  // Read once, so a signal arriving meanwhile is left for the next call.
  const int interrupts = interrupts_;
  if (interrupts == handled_) return;
  handled_ = interrupts;
  if (OnInterrupt) OnInterrupt();
}

}  // namespace wl::cli
