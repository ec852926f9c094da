// wordloom-draw, the whole program: the desktop application, or with a
// sub-command the command-line front end. The front (FrontMain.cpp) hands
// it every command that draws.

#include <CLI/CLI.hpp>

#include "CommandLine.h"
#include "Commands.h"
#include "DesktopApplication.h"

int main(int argc, char** argv) {
  wl::cli::StartProgram();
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
  if (const std::optional<int> status = wl::cli::RunSubcommand(app, argc, argv)) return *status;
  // Without a sub-command: the desktop application.
  return wl::RunDesktopApplication(argc, argv, screenshot);
}
