// wordloom build: the whole road of a build without a window. Either a
// project file is opened and built, or the settings come from the command
// line with the built-in vocabulary or a vocabulary file. The finished grid
// and its places go to the standard output; the progress text (message 9)
// to the standard error, at most every 900 ms while the run goes on.

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "Commands.h"
#include "ConsoleProgress.h"
#include "Engine.h"
#include "GridText.h"
#include "HeadlessHost.h"
#include "Messages.h"
#include "ProjectFile.h"
#include "Text1251.h"
#include "VocabOptions.h"

namespace wl::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnInterrupt(int) { interrupted = 1; }

struct TBuildOptions {
  std::string ProjectFile;
  TVocabOptions Vocab;
  int MaxCross = 0;
  int MayUse2 = 0;
  int MayUse3 = 0;
  bool Quality = false;
  int Results = 1;
};

// The settings and the word list of a project file, read the way Open
// reads them into a freshly started program.
std::unique_ptr<TVocabulary> OpenProject(const std::string& file, TProjectSettings& settings, TBranchCounter& counter,
                                         TConsoleUserInterface& ui) {
  auto vocabulary = CreateVocabulary(settings, counter, ui);
  settings.SetVocabularyKind(0);
  try {
    ReadProject(std::filesystem::path(file), settings, &vocabulary->List(), ui, false);
  } catch (const std::runtime_error& e) {
    ui.ShowError(e.what());
    throw CLI::RuntimeError(1);
  }
  // The project's own memory mode, as its next opening would take it.
  vocabulary->SetPack(settings.MemoryMode() == 1);
  return vocabulary;
}

std::unique_ptr<TVocabulary> VocabularyFromOptions(const TBuildOptions& options, TProjectSettings& settings,
                                                   TBranchCounter& counter, TConsoleUserInterface& ui) {
  settings = SettingsFromOptions(options.Vocab);
  settings.SetMaxIntersections(options.MaxCross);
  settings.SetMayUse2(options.MayUse2);
  settings.SetMayUse3(options.MayUse3);
  settings.SetWordsFill(options.Quality ? 1 : 0);
  return CreateVocabulary(settings, counter, ui);
}

void RunBuild(const TBuildOptions& options) {
  TConsoleUserInterface ui;
  TBranchCounter counter;
  TProjectSettings settings(ProgramDirectory());
  std::unique_ptr<TVocabulary> vocabulary = options.ProjectFile.empty()
                                                ? VocabularyFromOptions(options, settings, counter, ui)
                                                : OpenProject(options.ProjectFile, settings, counter, ui);

  // The first Build finds the word list changed and resets the project:
  // the vocabulary is prepared, then the grid.
  TConsoleProgress progress;
  vocabulary->PrepareVocabulary(settings, progress);
  const TPreparedVocabulary prepared{&vocabulary->List(), &vocabulary->Words(), &vocabulary->WordCountByLength(),
                                     vocabulary->Tree()};
  TEngine engine;
  engine.TakeOptions(settings, vocabulary->Pack());
  engine.Init(settings, prepared);

  interrupted = 0;
  const auto previous = std::signal(SIGINT, OnInterrupt);
  THeadlessHost host([](const std::string& text) { std::cerr << Cp1251ToUtf8(text) << '\n'; }, nullptr,
                     [&engine](const TEngine&) {
                       if (interrupted) engine.Stop();
                     });
  for (int result = 1; result <= options.Results; ++result) {
    engine.EnableUsedMarks(vocabulary->List());
    const TBuildOutcome outcome = engine.StepIt(settings.WordsFill(), host);
    if (outcome != TBuildOutcome::boComplete) {
      std::signal(SIGINT, previous);
      ui.Inform(Message(msgCannotBuild));
      throw CLI::RuntimeError(1);
    }
    engine.DisableUsedMarks(vocabulary->List());
    if (options.Results > 1) std::cout << (result > 1 ? "\n" : "") << "Result " << result << '\n';
    std::cout << GridText(engine.Model(), vocabulary->List()) << std::flush;
  }
  std::signal(SIGINT, previous);
}

}  // namespace

void RegisterBuild(CLI::App& app) {
  auto options = std::make_shared<TBuildOptions>();
  const TProjectSettings defaults;
  options->MaxCross = defaults.MaxIntersections();
  options->MayUse2 = defaults.MayUse2();
  options->MayUse3 = defaults.MayUse3();

  CLI::App* command = app.add_subcommand(
      "build", "Build a scanword from a project file, or from the settings given here");
  CLI::Option* file = command->add_option("FILE", options->ProjectFile, "Project file (.wlp)");
  AddVocabOptions(*command, options->Vocab);
  command->add_option("--max-cross", options->MaxCross, "Most crossings of one word")
      ->check(CLI::Range(2, 9))
      ->capture_default_str();
  command->add_option("--may2", options->MayUse2, "Most two-letter words")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  command->add_option("--may3", options->MayUse3, "Most three-letter words")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  command->add_flag("--quality", options->Quality, "Quality fill mode (every place)");
  command->add_option("--results", options->Results, "Successive results to make, as repeated Builds do")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  for (const char* name : {"--vocab", "--rows", "--cols", "--max-length", "--econom", "--max-cross", "--may2", "--may3",
                           "--quality"})
    file->excludes(command->get_option(name));
  command->callback([options] { RunBuild(*options); });
}

}  // namespace wl::cli
