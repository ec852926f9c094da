#pragma once
// Registration of the command line's sub-commands, one file each.

namespace CLI {
class App;
}

namespace wl::cli {

// Each registration adds one sub-command to app. The sub-command's callback
// throws CLI::RuntimeError(exitCode) to end the program with that status.

// wordloom vocab: prepares a vocabulary and prints its figures.
void RegisterVocab(CLI::App& app);
// wordloom find PATTERN: the entries whose word fits a pattern.
void RegisterFind(CLI::App& app);
// "source FILE.wlp": prints the project file as the program would write it.
void RegisterSource(CLI::App& app);
// wordloom build: builds a project file, or the settings given, and prints
// the scanword.
void RegisterBuild(CLI::App& app);

}  // namespace wl::cli
