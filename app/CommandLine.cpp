#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <new>
#include <string_view>

#include "Messages.h"
#include "StopSignals.h"
#include "Text1251.h"

namespace wl::cli {

void StartProgram() {
  // A file size limit fails the write (EFBIG, as a full disk does: a
  // message, the temporary file removed, a batch stopped) instead of
  // killing the program in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  TakeStopSignals();
}

std::optional<int> RunSubcommand(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::bad_alloc&) {
    // Whatever ran out of memory is abandoned; the program ends cleanly.
    std::cerr << "error: " << TerminalText(Message(msgOutOfMemory)) << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "error: " << TerminalText(e.what()) << '\n';
    return 1;
  }
  if (app.get_subcommands().empty()) return std::nullopt;
  return 0;
}

bool FrontRuns(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string_view command = argv[1];
  if (command == "vocab" || command == "find" || command == "source") return true;
  if (command != "build") return false;
  // Any option that begins so may name the export folder.
  for (int i = 2; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--export")) return false;
  return true;
}

}  // namespace wl::cli
