// The wordloom program: the desktop application, or with a sub-command the
// command-line front end.

#include <CLI/CLI.hpp>

#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Wordloom composes scanword puzzles."};
  app.require_subcommand(0, 1);
  wl::cli::RegisterVocab(app);
  wl::cli::RegisterFind(app);
  wl::cli::RegisterSource(app);
  wl::cli::RegisterBuild(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
    return 0;
  }
  return 0;
}
