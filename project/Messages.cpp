#include "Messages.h"

#include <cmath>
#include <cstdio>

namespace wl {
namespace {

TMessageTable& CurrentTable() {
  static TMessageTable table = DefaultMessages();
  return table;
}

}  // namespace

const TMessageTable& DefaultMessages() {
  static const TMessageTable table = {
      "Save project ",
      "Do you want to save current project?",
      "Confirmation",
      "Check all words?",
      "Grid",
      "Probably I can not construct a crossword puzzle with such grid!",
      "Attention! The version of the loaded project (%s) does not correspond to the version of the "
      "program (%s). It can become the reason of errors in work of the program.",
      "The changes will reset the project!",
      "I can not build the project.",
      "Days-Time: %s-%s / Words: %s / Steps: %s",
      "Words: %s / Max.Size: %s",
      "The build was stopped.",
      "The folder \"%s\" does not exist.",
      "The clue \"%s\" does not fit its cell even at the smallest font size.",
      "Paused. Make batch goes on with result %s of %s.",
      "Paused. No result is left to make.",
      "No layout keeps to the limits (longest word %s, crossings %s): %s rules stay broken. Raise the longest "
      "word, the crossings or the quantity of words of sizes 2 and 3.",
      "The vocabulary has too few words to fill this grid (words of %s letters ran short). Use a larger "
      "vocabulary or a smaller grid.",
      "The layout keeps running out of %s-letter words: raise the quantity of words of size %s.",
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
