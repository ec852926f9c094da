#pragma once
// Registration of the command line's sub-commands, one file each.

namespace CLI {
class App;
}

namespace wl::cli {

// Each registration adds one sub-command to app. The sub-command's callback
// throws CLI::RuntimeError(exitCode) to end the program with that status.

// "source FILE.wlp": prints the project file as the program would write it.
void RegisterSource(CLI::App& app);

}  // namespace wl::cli
