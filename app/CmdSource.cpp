// "wordloom source FILE.wlp": opens a project file the way the desktop
// program opens it (during a batch run, so nothing asks) and prints what
// the Project source window shows, in UTF-8.

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "Commands.h"
#include "ConsoleProgress.h"
#include "ConsoleUserInterface.h"
#include "Shell.h"
#include "Text1251.h"
#include "VocabOptions.h"

namespace wl::cli {
namespace {

void PrintSource(const std::string& file) {
  TProjectSettings settings(ProgramDirectory());
  TAppearanceSettings appearance;
  TConsoleUserInterface ui;
  TConsoleProgress progress;
  TBatchContext batch;
  TShell shell(settings, appearance, ui, progress);
  OpenProjectFile(shell, batch, file, ui);
  shell.Run(TCommandId::SourceAction);
  for (const std::string& line : ui.SourceLines) std::cout << TerminalText(line) << '\n';
}

}  // namespace

void RegisterSource(CLI::App& app) {
  auto* command = app.add_subcommand("source", "Print a project file the way Wordloom writes it");
  auto file = std::make_shared<std::string>();
  command->add_option("FILE", *file, "Project file (.wlp)")->required();
  command->callback([file] { PrintSource(*file); });
}

}  // namespace wl::cli
