// wordloom vocab: prepares a vocabulary as a build would and prints what
// the preparation made of it.

#include <CLI/CLI.hpp>

#include <chrono>
#include <iomanip>
#include <iostream>

#include "Commands.h"
#include "ConsoleProgress.h"
#include "Text1251.h"
#include "VocabOptions.h"

namespace wl::cli {
namespace {

void PrintPreparation(const TVocabulary& vocabulary, const std::string& source, double milliseconds) {
  const TWordList& list = vocabulary.List();
  size_t checked = 0;
  // The flag itself is added, so a checked entry counts 1 and an unchecked one 0.
  for (const auto& entry : list.Entries()) checked += entry.Checked;

  std::cout << "Vocabulary: " << source << '\n'
            << "Entries: " << list.Count() << '\n'
            << "Checked: " << checked << '\n'
            << "Malformed entries unchecked: " << vocabulary.Summary().Malformed << '\n'
            << "Duplicate entries unchecked: " << vocabulary.Summary().Duplicates << '\n';

  const TWordCountByLength& counts = vocabulary.WordCountByLength();
  // Stays 1 when no length has words, and then the loop below prints no lines. With words of 3 and
  // 7 letters only, it becomes 7 and the lines run from 2 to 7, zeros included.
  int longest = 1;
  for (int q = 2; q <= 25; ++q)
    if (counts[q] > 0) longest = q;
  std::cout << "Checked words per length:\n";
  for (int q = 2; q <= longest; ++q) std::cout << std::setw(4) << q << ": " << counts[q] << '\n';

  std::cout << "L = " << vocabulary.L() << '\n';
  const bool tree = vocabulary.IndexKind() == TIndexKind::ikLetterTree;
  std::cout << "Index: " << (tree ? "letter tree" : "word index") << '\n';
  // Tree() is dereferenced only under the letter tree kind, the one case in which this command
  // builds a tree.
  if (tree) std::cout << "Index nodes: " << vocabulary.Tree()->NodeCount() << '\n';
  std::cout << "Index bytes: " << vocabulary.IndexBytes() << '\n'
            << "Index mode: " << (vocabulary.Pack() ? "packed" : "unpacked") << '\n'
            << std::fixed << std::setprecision(1)
            << "Index preparation time: " << vocabulary.IndexMilliseconds() << " ms\n"
            << "Preparation time: " << milliseconds << " ms\n";
}

}  // namespace

void RegisterVocab(CLI::App& app) {
  auto options = std::make_shared<TVocabOptions>();
  CLI::App* command = app.add_subcommand("vocab", "Prepare a vocabulary and print its figures");
  AddVocabOptions(*command, *options);
  // The callback runs during the parse, after RegisterVocab has returned. Its copy of the shared
  // pointer keeps alive the structure that the parser writes the option values into.
  command->callback([options] {
    const TProjectSettings settings = SettingsFromOptions(*options);
    TConsoleUserInterface ui;
    // Declared before the vocabulary, so that it is destroyed after the vocabulary constructed
    // with it.
    TBranchCounter counter;
    auto vocabulary = CreateVocabulary(settings, *options, counter, ui);

    TConsoleProgress progress;
    // Started after CreateVocabulary, so reading the word list is not in the figure. The steady
    // clock is not moved by changes of the system time.
    const auto start = std::chrono::steady_clock::now();
    PrepareVocabulary(*vocabulary, settings, progress);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    PrintPreparation(*vocabulary, options->VocabFile.empty() ? "built-in" : TerminalName(options->VocabFile), elapsed.count());
  });
}

}  // namespace wl::cli
