// The wordloom program: the desktop application, or with a sub-command the
// command-line front end.

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <new>

#include "Commands.h"
#include "DesktopApplication.h"
#include "Messages.h"
#include "StopSignals.h"
#include "Text1251.h"

int main(int argc, char** argv) {
  // A file size limit fails the write (EFBIG, as a full disk does: a
  // message, the temporary file removed, a batch stopped) instead of
  // killing the program in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  // Before any thread starts, so that every thread holds them.
  wl::TakeStopSignals();
  CLI::App app{"Wordloom composes scanword puzzles; without a sub-command it opens the desktop application."};
  app.require_subcommand(0, 1);
  // Builds the default project and saves a picture of the main window
  // (scripts/screenshot.sh); not part of the documented command line.
  std::string screenshot;
  app.add_option("--screenshot", screenshot)->group("");
  wl::cli::RegisterVocab(app);
  wl::cli::RegisterFind(app);
  wl::cli::RegisterSource(app);
  wl::cli::RegisterBuild(app);
  wl::cli::RegisterBatch(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::bad_alloc&) {
    // Whatever ran out of memory is abandoned; the program ends cleanly.
    std::cerr << "error: " << wl::TerminalText(wl::Message(wl::msgOutOfMemory)) << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "error: " << wl::TerminalText(e.what()) << '\n';
    return 1;
  }
  // Without a sub-command: the desktop application.
  if (app.get_subcommands().empty()) return wl::RunDesktopApplication(argc, argv, screenshot);
  return 0;
}
