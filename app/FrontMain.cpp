// wordloom, the command-line front: the commands that draw nothing run
// here, in a program that links no drawing or window library and so starts
// in a few milliseconds; every other command line (the desktop
// application, batch, an export, help on all commands) is handed, as it
// is, to wordloom-draw beside it.

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "CommandLine.h"
#include "Commands.h"
#include "VocabOptions.h"

int main(int argc, char** argv) {
  if (!wl::cli::FrontRuns(argc, argv)) {
    const std::string program = (wl::cli::ProgramDirectory() / wl::cli::kDrawingProgram).string();
    // argv[0] stays as typed: the help and the messages name the program so.
    execv(program.c_str(), argv);
    std::cerr << "error: cannot start " << program << ": " << std::strerror(errno) << '\n';
    return 127;
  }
  wl::cli::StartProgram();
  CLI::App app{"Wordloom composes scanword puzzles; without a sub-command it opens the desktop application."};
  app.require_subcommand(1, 1);
  wl::cli::RegisterVocab(app);
  wl::cli::RegisterFind(app);
  wl::cli::RegisterSource(app);
  wl::cli::RegisterBuild(app);
  return wl::cli::RunSubcommand(app, argc, argv).value_or(0);
}
