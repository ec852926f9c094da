#pragma once
// What both programs do with their command line: the start every run
// makes, and the parse that runs the sub-command chosen.

#include <optional>

namespace CLI {
class App;
}

namespace wl::cli {

// Before anything else (and before any thread starts, so that every
// thread holds the stop signals).
void StartProgram();
// Parses the command line into app, which runs the chosen sub-command;
// returns the exit status, or none when no sub-command was given.
std::optional<int> RunSubcommand(CLI::App& app, int argc, char** argv);

// The commands the command-line front runs itself, without the drawing
// libraries: vocab, find, source, and build without --export. Anything
// else (the desktop application, batch, an export, help on every command)
// goes to the program that draws.
bool FrontRuns(int argc, char** argv);
// The program that draws, beside this one.
constexpr const char* kDrawingProgram = "wordloom-draw";

}  // namespace wl::cli
