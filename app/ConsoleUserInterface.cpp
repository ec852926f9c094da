#include "ConsoleUserInterface.h"

#include <csignal>
#include <iostream>

#include "Text1251.h"

namespace wl::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnSigInt(int) { interrupted = 1; }

}  // namespace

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
  interrupted = 0;
  std::signal(SIGINT, OnSigInt);
}

void TConsoleUserInterface::ProcessEvents() {
  if (!interrupted) return;
  interrupted = 0;
  if (OnInterrupt) OnInterrupt();
}

}  // namespace wl::cli
