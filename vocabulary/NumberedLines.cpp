#include "NumberedLines.h"

#include "Messages.h"

namespace wl {
namespace {

constexpr std::size_t kLinesNamed = 10;
constexpr std::size_t kLineTextShown = 40;

}  // namespace

std::vector<TNumberedLine> NumberedLines(TVocabularyFileText text) {
  std::vector<TNumberedLine> lines;
  lines.reserve(text.Lines.size());
  std::size_t leftOut = 0;
  int number = 0;
  for (std::string& line : text.Lines) {
    ++number;
    while (leftOut < text.LeftOut.size() && text.LeftOut[leftOut].LineNumber == number) {
      ++leftOut;
      ++number;
    }
    lines.push_back({number, std::move(line)});
  }
  return lines;
}

std::string NamedLinesText(const std::vector<TNumberedLine>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kLinesNamed; ++i) {
    std::string shown = lines[i].Text.substr(0, kLineTextShown);
    if (shown.size() < lines[i].Text.size()) shown += "...";
    text += "\n" + FormatMessage(Message(msgNamedLine), {std::to_string(lines[i].Number), shown});
  }
  if (lines.size() > kLinesNamed)
    text += "\n" + FormatMessage(Message(msgLeftOutMore), {std::to_string(lines.size() - kLinesNamed)});
  return text;
}

}  // namespace wl
