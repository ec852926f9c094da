// wordloom find PATTERN: the entries whose word fits a pattern such as
// "К*Т", looked up in the index as the engine would.

#include <CLI/CLI.hpp>

#include <iostream>

#include "Commands.h"
#include "ConsoleProgress.h"
#include "NormalizeWord.h"
#include "Text1251.h"
#include "VocabOptions.h"

namespace wl::cli {
namespace {

// Stands for one letter, so "К*Т" asks only for words of three letters.
constexpr char kUnknownLetter = '*';

// The pattern as the index spells words: letters normalised and replaced
// like the vocabulary's words, "*" kept. Empty when it holds anything else.
std::string IndexPattern(const std::string& utf8, const TProjectSettings& settings) {
  // The length is measured after the conversion, where each letter is one byte: "К*Т" is five
  // bytes as typed in UTF-8 but three here. Text that Windows-1251 cannot hold clears lossless and
  // is refused.
  bool lossless = false;
  const std::string typed = Utf8ToCp1251(utf8, &lossless);
  if (!lossless || typed.empty() || typed.size() > kMaxEntryWord) return {};
  std::string pattern;
  for (char c : typed) {
    // Starting from "*" lets an unknown letter skip NormalizeChar and keep its value; any other
    // character must normalise or the whole pattern is refused.
    char letter = kUnknownLetter;
    if (c != kUnknownLetter && !NormalizeChar(c, letter)) return {};
    // Pairs apply in list order to the running letter, so a later pair sees what an earlier one
    // made: with А to Б and then Б to В, a typed А ends as В.
    for (const TReplacePair& pair : settings.ReplacePairs())
      if (pair.Enabled && pair.From != 0 && pair.To != 0 && letter == pair.From) letter = pair.To;
    pattern += letter;
  }
  return pattern;
}

}  // namespace

void RegisterFind(CLI::App& app) {
  auto options = std::make_shared<TVocabOptions>();
  auto pattern = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("find", "Print the entries whose word fits a pattern");
  command->add_option("PATTERN", *pattern, "Letters and '*' for an unknown letter, e.g. К*Т")->required();
  AddVocabOptions(*command, *options);
  command->callback([options, pattern] {
    const TProjectSettings settings = SettingsFromOptions(*options);
    const std::string indexPattern = IndexPattern(*pattern, settings);
    // Empty is the one sign of a refused pattern, whatever the reason. The exception leaves
    // through the parse, and RunSubcommand turns it into exit status 1.
    if (indexPattern.empty()) {
      std::cerr << "error: the pattern must hold 1 to " << kMaxEntryWord << " letters or '*'\n";
      throw CLI::RuntimeError(1);
    }

    TConsoleUserInterface ui;
    TBranchCounter counter;
    auto vocabulary = CreateVocabulary(settings, *options, counter, ui);
    TConsoleProgress progress;
    PrepareVocabulary(*vocabulary, settings, progress);

    const int len = static_cast<int>(indexPattern.size());
    std::vector<std::uint16_t> found;
    // The index kind chosen by the options decides which of the two pointers is set.
    if (const TWordIndex* index = vocabulary->Index()) {
      index->Find(indexPattern.data(), len, found);
    } else if (const TLightTree* tree = vocabulary->Tree()) {
      const TNodeRef node = vocabulary->Pack() ? tree->FindPacked(indexPattern.data(), len, vocabulary->Words())
                                               : tree->Find(indexPattern.data(), len);
      // The node is tested before ChildCount, so a pattern without a match adds nothing; the
      // command then prints no lines and still succeeds.
      for (int i = 0; node != kNoNode && i < tree->ChildCount(node); ++i) found.push_back(tree->ChildValue(node, i));
    }
    // Each found value is a position in Words(), and that position is the number printed before
    // the word.
    for (const std::uint16_t index : found)
      std::cout << index << ' ' << TerminalText(vocabulary->Words()[index].Word()) << '\n';
  });
}

}  // namespace wl::cli
