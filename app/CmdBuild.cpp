// wordloom build: the road of the desktop program's Build without a window.
// Either a project file is opened, or a new project is made from the
// settings given on the command line (with the built-in vocabulary or a
// vocabulary file); then the shell's own Build (and Export) commands run
// with the batch-running flag set. The finished grid and its places go to
// the standard output, the progress text (message 9) to the standard
// error, at most every 900 ms while the run goes on. Ctrl-C stops the
// build (the vocabulary's preparation too): it says so and ends with 130.

#include <CLI/CLI.hpp>

#include <array>
#include <optional>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "Commands.h"
#include "ConsoleProgress.h"
#include "ConsoleUserInterface.h"
#include "FillModeDefaults.h"
#include "GridText.h"
#include "Messages.h"
#include "Shell.h"
#include "Text1251.h"
#include "VocabOptions.h"

namespace wl::cli {
namespace {

struct TBuildOptions {
  std::string ProjectFile;
  TVocabOptions Vocab;
  int MaxCross = 0;
  int MayUse2 = 0;
  int MayUse3 = 0;
  bool Quality = false;
  bool Magazine = false;
  // The limits typed on the command line: magazine mode keeps them, and
  // starts the others at its own defaults.
  struct {
    bool MaxLength = false, MaxCross = false, MayUse2 = false, MayUse3 = false;
  } Typed;
  int MinScore = kMinWordScore;
  int Results = 1;
  // Export of every result; none without a folder.
  std::string ExportDir;  // as typed: a native name
  TExportFormats Formats = StartExportFormats();
  TExportVariants Variants;
  std::optional<TPdfPage> Page;  // none: the project's start value
  std::optional<TClueShading> Shading;  // none: the project's start value
  std::optional<TRiddleFace> RiddleFace;  // none: the project's start value
  int Margin = kDefaultPdfMargin;
  TKeyLayout KeyLayout = klOwnPage;
  int CellSize = kNominalCellSize;
  bool ClassicWrap = false;  // riddles wrapped as the desktop program's first versions did
  THistoryOptions History;
  std::string Theme;  // a native name
};

TProjectSettings SettingsFrom(const TBuildOptions& options) {
  TProjectSettings settings = SettingsFromOptions(options.Vocab);
  settings.SetMaxIntersections(options.MaxCross);
  settings.SetMayUse2(options.MayUse2);
  settings.SetMayUse3(options.MayUse3);
  settings.SetWordsFill(options.Quality ? fmQuality : fmFast);
  settings.SetMinScore(options.MinScore);
  if (!options.Magazine) return settings;
  const TModeLimits magazine = MagazineModeLimits();
  ChooseMagazine(settings, true);
  // Again in the mode: magazine mode takes more than 40 a side.
  settings.SetGridCols(options.Vocab.Cols);
  settings.SetGridRows(options.Vocab.Rows);
  settings.SetMaxWordLength(options.Typed.MaxLength ? options.Vocab.MaxLength : magazine.MaxWordLength);
  settings.SetMaxIntersections(options.Typed.MaxCross ? options.MaxCross : magazine.MaxIntersections);
  settings.SetMayUse2(options.Typed.MayUse2 ? options.MayUse2 : magazine.MayUse2);
  settings.SetMayUse3(options.Typed.MayUse3 ? options.MayUse3 : magazine.MayUse3);
  return settings;
}

// A size the mode does not build is said, not taken silently.
void WarnClampedSize(const TBuildOptions& options, const TProjectSettings& settings, TUserInterface& ui) {
  if (settings.GridCols() == options.Vocab.Cols && settings.GridRows() == options.Vocab.Rows) return;
  ui.Warn(FormatMessage(Message(msgGridSizeClamped),
                        {std::to_string(options.Vocab.Cols), std::to_string(options.Vocab.Rows),
                         std::to_string(settings.GridCols()), std::to_string(settings.GridRows())}));
}

void RunBuild(const TBuildOptions& options) {
  TConsoleUserInterface ui;
  const std::string& exportDir = options.ExportDir;  // a native name
  // A missing export folder is reported before the build, not after it.
  std::error_code ec;
  if (!exportDir.empty() && !std::filesystem::is_directory(NativePath(exportDir), ec)) {
    ui.ShowError(FormatMessage(Message(msgExportFolderMissing), {StoredPath(NativePath(exportDir))}));
    throw CLI::RuntimeError(1);
  }

  TProjectSettings settings = options.ProjectFile.empty() ? SettingsFrom(options) : TProjectSettings(ProgramDirectory());
  if (options.ProjectFile.empty()) WarnClampedSize(options, settings, ui);
  TAppearanceSettings appearance(StartAppearance(options.ClassicWrap));
  ui.CatchInterrupt();
  TConsoleProgress progress(&ui);
  // The whole command is one batch run: nothing asks, Export names its files.
  TBatchContext batch;
  batch.HistoryFile = options.History.File;
  batch.HistorySpan = options.History.Span();
  batch.ThemeFile = options.Theme;
  TShell shell(settings, appearance, ui, progress);
  shell.BeginBatch(batch);
  shell.IndexKind = options.Vocab.IndexKind();
  if (options.ProjectFile.empty()) {
    shell.Run(TCommandId::FileNew1);
    // A vocabulary file that could not be read has been reported.
    if (!shell.Project() || !shell.Project()->LoadReport().Error.empty()) throw CLI::RuntimeError(1);
  } else {
    OpenProjectFile(shell, batch, options.ProjectFile, ui);
  }
  if (!exportDir.empty()) {
    batch.Export.Folder = NativePath(exportDir);
    for (TOutputKind kind : kOutputKinds)
      settings.SetExportFormat(kind, options.Formats[kind - 1]);
    settings.SetExportVariants(options.Variants);
    if (options.Page) settings.SetPdfPage(*options.Page);
    else settings.ResetPdfPage();
    if (options.Shading) settings.SetClueShading(*options.Shading);
    else settings.ResetClueShading();
    if (options.RiddleFace) settings.SetRiddleFace(*options.RiddleFace);
    else settings.ResetRiddleFace();
    settings.SetPdfMargin(options.Margin);
    settings.SetKeyLayout(options.KeyLayout);
    batch.Export.CellSize = options.CellSize;
  }

  std::string shownProgress;
  shell.Events().SchemeChanged.Connect([&] {
    if (!shell.Building() || !shell.Scheme() || shell.Scheme()->StatusText == shownProgress) return;
    shownProgress = shell.Scheme()->StatusText;
    std::cerr << TerminalText(shownProgress) << '\n';
  });
  std::vector<std::string> exported;
  shell.Events().Exported.Connect([&](const std::string& file) { exported.push_back(file); });
  shell.Events().BatchWarning.Connect([&](const std::string& text) { ui.Warn(text); });
  ui.OnInterrupt = [&] { shell.Execute(TCommandId::StopAction); };
  const auto endIfStopped = [&] {
    if (!ui.Interrupted()) return;
    ui.Inform(Message(msgBuildStopped));
    throw CLI::RuntimeError(128 + SIGINT);
  };

  for (int result = 1; result <= options.Results; ++result) {
    try {
      shell.Run(TCommandId::RunAction);
    } catch (const TPreparationStopped&) {
      // Said below.
    }
    endIfStopped();
    if (!shell.Project() || !shell.Project()->HasResult()) {
      ui.Inform(Message(msgCannotBuild));
      throw CLI::RuntimeError(1);
    }
    if (options.Results > 1) std::cout << (result > 1 ? "\n" : "") << "Result " << result << '\n';
    std::cout << TerminalUtf8(GridText(shell.Project()->Engine()->PlaceList(), shell.Project()->Vocabulary()->List()))
              << std::flush;
    if (exportDir.empty()) continue;
    batch.Export.Position = 1;
    batch.Export.Result = result;
    exported.clear();
    if (!shell.Execute(TCommandId::FileExport)) throw CLI::RuntimeError(1);
    for (const std::string& file : exported) std::cout << TerminalName(file) << "\n";
    endIfStopped();
  }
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
  const TModeLimits magazine = MagazineModeLimits();
  command->add_flag("--magazine", options->Magazine,
                    "Magazine fill mode (large grids, long words, double clue cells); the limits not given start at a "
                    "magazine's (longest word " + std::to_string(magazine.MaxWordLength) + ", crossings " +
                        std::to_string(magazine.MaxIntersections) + ", two-letter words " +
                        std::to_string(magazine.MayUse2) + ", three-letter words " + std::to_string(magazine.MayUse3) +
                        ") and the short i is not replaced");
  command->add_option("--min-score", options->MinScore, "Leave out the words that score below this (1..9; 1 keeps all)")
      ->check(CLI::Range(kMinWordScore, kMaxWordScore))
      ->capture_default_str();
  AddHistoryOptions(*command, options->History);
  AddThemeOption(*command, options->Theme);
  command->add_option("--results", options->Results, "Successive results to make, as repeated Builds do")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  CLI::Option* exportDir =
      command->add_option("--export", options->ExportDir, "Folder to export each result into, named as a batch does")
          ->check(CLI::Validator([](const std::string& dir) { return dir.empty() ? "no folder named" : ""; },
                                 "FOLDER"));
  command
      ->add_option_function<std::string>(
          "--formats",
          [options](const std::string& list) {
            std::string unknown;
            const auto formats = ParseExportFormats(Utf8ToCp1251(list), &unknown);
            if (!formats)
              throw CLI::ValidationError("--formats", unknown.empty() ? "no format named" : "unknown format " + unknown);
            options->Formats = *formats;
          },
          "Kinds to export, of " + KindNames())
      ->default_str(KindNames(true))
      ->needs(exportDir);
  command
      ->add_option_function<std::string>(
          "--variant",
          [options](const std::string& list) {
            std::string unknown;
            const auto variants = ParseExportVariants(Utf8ToCp1251(list), &unknown);
            if (!variants || !(variants->Puzzle || variants->Key))
              throw CLI::ValidationError("--variant", unknown.empty() ? "no variant named" : "unknown variant " + unknown);
            options->Variants = *variants;
          },
          "Pictures to export, of puzzle,key (both: the key's file named with -key)")
      ->default_str("key")
      ->needs(exportDir);
  const std::map<std::string, TPdfPage> pages{{"A4", pgA4}, {"A5", pgA5}, {"Letter", pgLetter}, {"Picture", pgPicture}, {"auto", pgAuto}};
  command->add_option("--page", options->Page, "PDF page size: A4, A5, Letter, Picture (the picture's own size), or auto (A4, A3 or A2, the smallest that prints the clues at 6 pt, 5 pt in half cells; a magazine puzzle's default)")
      ->transform(CLI::CheckedTransformer(pages, CLI::ignore_case))
      ->default_str("A4, auto for a magazine puzzle")
      ->needs(exportDir);
  const std::map<std::string, TClueShading> shadings{{"none", shNone}, {"print", shPrint}, {"all", shEvery}};
  command->add_option("--shade", options->Shading, "Tint the clue cells: none, print (in PDF, SVG and the web page; a magazine puzzle's default) or all (every drawn kind)")
      ->transform(CLI::CheckedTransformer(shadings, CLI::ignore_case))
      ->default_str("none, print for a magazine puzzle")
      ->needs(exportDir);
  const std::map<std::string, TRiddleFace> faces{{"look", rfLook}, {"narrow", rfNarrow}};
  command->add_option("--clue-face", options->RiddleFace, "The clues' face in PDF and SVG: look (the look's riddle font) or narrow (Liberation Sans Narrow; a magazine puzzle's default)")
      ->transform(CLI::CheckedTransformer(faces, CLI::ignore_case))
      ->default_str("look, narrow for a magazine puzzle")
      ->needs(exportDir);
  command->add_option("--margin", options->Margin, "PDF page margins in millimetres")
      ->check(CLI::Range(0, kMaxPdfMargin))
      ->capture_default_str()
      ->needs(exportDir);
  const std::map<std::string, TKeyLayout> layouts{{"page", klOwnPage}, {"below", klBelow}};
  command
      ->add_option("--key-layout", options->KeyLayout,
                   "Where a PDF of puzzle and key puts the key: page (a page of its own) or below (smaller, under the puzzle)")
      ->transform(CLI::CheckedTransformer(layouts, CLI::ignore_case))
      ->default_str("page")
      ->needs(exportDir);
  command->add_option("--cell-size", options->CellSize, "Cell size of the exported pictures in pixels")
      ->check(CLI::Range(10, 200))
      ->capture_default_str()
      ->needs(exportDir);
  command->add_flag("--classic-wrap", options->ClassicWrap,
                    "Wrap clues between any characters and drop the lines that do not fit, instead of typesetting "
                    "them (hyphenated, shrunk to fit)")
      ->needs(exportDir);
  for (const char* name : {"--vocab", "--vocab-format", "--builtin", "--rows", "--cols", "--max-length", "--econom", "--max-cross", "--may2", "--may3",
                           "--quality", "--magazine", "--min-score"})
    file->excludes(command->get_option(name));
  command->callback([options, command] {
    options->Typed.MaxLength = command->get_option("--max-length")->count() > 0;
    options->Typed.MaxCross = command->get_option("--max-cross")->count() > 0;
    options->Typed.MayUse2 = command->get_option("--may2")->count() > 0;
    options->Typed.MayUse3 = command->get_option("--may3")->count() > 0;
    RunBuild(*options);
  });
}

}  // namespace wl::cli
