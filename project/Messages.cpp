#include "Messages.h"

#include <cmath>
#include <cstdio>

#include "Translatable.h"

namespace wl {
namespace {

TMessageTable& CurrentTable() {
  static TMessageTable table = DefaultMessages();
  return table;
}

}  // namespace

const TMessageTable& DefaultMessages() {
  static const TMessageTable table = {
      WL_TR("Messages", "Save project "),
      WL_TR("Messages", "Do you want to save current project?"),
      WL_TR("Messages", "Confirmation"),
      WL_TR("Messages", "Check all words?"),
      WL_TR("Messages", "Grid"),
      WL_TR("Messages", "Probably I can not construct a crossword puzzle with such grid!"),
      WL_TR("Messages", "Attention! The version of the loaded project (%s) does not correspond to the version of the "
            "program (%s). It can become the reason of errors in work of the program."),
      WL_TR("Messages", "The changes will reset the project!"),
      WL_TR("Messages", "I can not build the project."),
      WL_TR("Messages", "Days-Time: %s-%s / Words: %s / Steps: %s"),
      WL_TR("Messages", "Words: %s / Max.Size: %s"),
      WL_TR("Messages", "The build was stopped."),
      WL_TR("Messages", "The folder \"%s\" does not exist."),
      WL_TR("Messages", "The clue \"%s\" does not fit its cell even at the smallest font size."),
      WL_TR("Messages", "Paused. Make batch goes on with result %s of %s."),
      WL_TR("Messages", "Paused. No result is left to make."),
      WL_TR("Messages", "No layout keeps to the limits (longest word %s, crossings %s): %s rules stay broken. Raise the longest "
            "word, the crossings or the quantity of words of sizes 2 and 3."),
      WL_TR("Messages", "The vocabulary has too few words to fill this grid (words of %s letters ran short). Use a larger "
            "vocabulary or a smaller grid."),
      WL_TR("Messages", "The layout keeps running out of %s-letter words: raise the quantity of words of size %s."),
      WL_TR("Messages", "Cannot open file \"%s\": %s"),
      WL_TR("Messages", "Cannot read file \"%s\": %s"),
      WL_TR("Messages", "Cannot write file \"%s\": %s"),
      WL_TR("Messages", "\"%s\" is not a valid integer value in section %s"),
      WL_TR("Messages", "\"%s\" is not a valid integer value in section %s of file \"%s\""),
      WL_TR("Messages", "File \"%s\" is not a Wordloom project: it has none of a project file's sections"),
      WL_TR("Messages", "The project has %s word lines more than a vocabulary holds (%s entries): the "
            "puzzles do not use them, and saving the project keeps them in the file."),
      WL_TR("Messages", "The vocabulary file \"%s\" was not loaded: it begins with the UTF-8 mark, but "
            "line %s is not UTF-8 text."),
      WL_TR("Messages", "The vocabulary file \"%s\" was not loaded: it is neither UTF-8 nor Windows-1251 "
            "text (see line %s)."),
      WL_TR("Messages", "The vocabulary file \"%s\" is UTF-8 text and was converted to Windows-1251. %s "
            "line was left out, because Windows-1251 has no character for:"),
      WL_TR("Messages", "The vocabulary file \"%s\" is UTF-8 text and was converted to Windows-1251. %s "
            "lines were left out, because Windows-1251 has no character for:"),
      WL_TR("Messages", "line %s: %s in \"%s\""),
      WL_TR("Messages", "and %s more."),
      WL_TR("Messages", "The vocabulary \"%s\" has more than %s entries: only the first %s were loaded."),
      WL_TR("Messages", "The word list is full: a vocabulary holds at most %s entries."),
      WL_TR("Messages", "The word index of this vocabulary would take %s MB, more than the %s MB it may "
            "take on this machine."),
      WL_TR("Messages", "Not enough memory to index the vocabulary."),
      WL_TR("Messages", "The letter tree would pass its budget of %s MB at word length %s."),
      WL_TR("Messages", "Not enough memory for the letter tree of word length %s."),
      WL_TR("Messages", "Export folder \"%s\" does not exist or is not a folder"),
      WL_TR("Messages", "Not enough memory to finish the command."),
      WL_TR("Messages", "The batch file \"%s\" lists the batch file \"%s\", which is left out: a batch file lists "
            "project files only"),
      WL_TR("Messages", "Cannot write the batch file \"%s\": the name \"%s\" has characters that Windows-1251 "
            "cannot hold"),
      WL_TR("Messages", "The project's [Export.Count] is \"%s\": a number of results cannot be negative"),
      WL_TR("Messages", "The scores file \"%s\" was not read: it is neither UTF-8 nor Windows-1251 text (see line "
            "%s). Every word scores 5."),
      WL_TR("Messages", "The scores file \"%s\": %s line was left out, it is not \"WORD SCORE\" with a score from 1 "
            "to 9:"),
      WL_TR("Messages", "The scores file \"%s\": %s lines were left out, they are not \"WORD SCORE\" with a score "
            "from 1 to 9:"),
      WL_TR("Messages", "line %s: \"%s\""),
      WL_TR("Messages", "The file \"%s\" does not exist."),
      WL_TR("Messages", "The project file \"%s\" does not exist any more: it was left out of the batch."),
      WL_TR("Messages", "The vocabulary file \"%s\" was read in the form %s: %s line does not fit it and was left out:"),
      WL_TR("Messages", "The vocabulary file \"%s\" was read in the form %s: %s lines do not fit it and were left out:"),
      WL_TR("Messages", "Cannot write file \"%s\": its picture could not be drawn whole (%s)"),
      WL_TR("Messages", "The program cannot close while a build runs. Stop the build and exit?"),
      WL_TR("Messages", "The program cannot close while the vocabulary is being prepared. Exit when it is ready?"),
      WL_TR("Messages", "Cannot write file \"%s\": there is no finished scanword to solve; build one first"),
      WL_TR("Messages", "Exported %s"),
      WL_TR("Messages", "Exported %s files to %s"),
      WL_TR("Messages", "Saved %s"),
      WL_TR("Messages", "Built in %s s"),
      WL_TR("Messages", "The batch exported %s files"),
      WL_TR("Messages", "The clues of \"%s\" print at %s pt (%s pt in half cells) on %s, below 6 pt (5 pt in half cells): choose a larger page or \"auto\"."),
      WL_TR("Messages", "The file \"%s\" is not a Wordloom word history: it is left as it is and no word is recorded in it."),
      WL_TR("Messages", "The word history \"%s\" is damaged at line %s: it is left as it is and no word is recorded in it."),
      WL_TR("Messages", "Cannot lock the word history through \"%s\": %s"),
      WL_TR("Messages", "%s No word of the history is left out of this puzzle."),
      WL_TR("Messages", "The image word \"%s\" is left out of the puzzles: %s"),
      WL_TR("Messages", "The vocabulary is too small for a %s x %s grid: the grid needs at least %s different words within "
            "the limits, the vocabulary has %s (fewest of %s letters). Use a larger vocabulary, a smaller grid or a "
            "longer longest word."),
      WL_TR("Messages", "The search gave up within its budget: %s fills of %s layouts found no way to fill the grid with "
            "the vocabulary's words. Build again (each build tries a new puzzle), or lower the crossings, raise the "
            "quantity of words of sizes 2 and 3 or use a larger vocabulary."),
      WL_TR("Messages", "The grid size %s x %s is outside what its fill mode builds (4 to 40 cells a side; in "
            "magazine mode up to 60 x 40 or 40 x 60): the grid is %s x %s."),
      WL_TR("Messages", "The theme word \"%s\" does not stand in the puzzle: %s"),
      WL_TR("Messages", "the vocabulary has no checked entry of it."),
      WL_TR("Messages", "it is longer than the longest word (%s letters)."),
      WL_TR("Messages", "theme words stand in magazine puzzles only."),
      WL_TR("Messages", "no layout with it could be filled."),
      WL_TR("Messages", "The puzzle holds %s of the %s picture blocks asked for: %s"),
      WL_TR("Messages", "the layouts had no room for the blocks of %s."),
      WL_TR("Messages", "no layout with them could be filled."),
      WL_TR("Messages", "the layouts had no place of its %s letters, nor room to make one."),
  };
  return table;
}

const std::string& Message(int index) { return CurrentTable().at(static_cast<size_t>(index)); }

void ReplaceMessages(const TMessageTable& table) { CurrentTable() = table; }

std::string FormatMessage(const std::string& text, std::initializer_list<std::string> args) {
  std::string out;
  auto arg = args.begin();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && arg != args.end()) {
      out += *arg++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string BuildProgressText(double elapsedDays, int placeCount, int stepCount) {
  const double days = std::trunc(elapsedDays);
  // Milliseconds of the remaining day, rounded like a date-time value.
  long long ms = std::llround((elapsedDays - days) * 86400000.0);
  long long seconds = ms / 1000;
  char time[32];
  std::snprintf(time, sizeof time, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return FormatMessage(Message(msgBuildProgress), {std::to_string(static_cast<long long>(days)), time,
                                                   std::to_string(placeCount), std::to_string(stepCount)});
}

}  // namespace wl
