#include "WordScores.h"

#include "Messages.h"
#include "NormalizeWord.h"
#include "Text1251.h"
#include "VocabularyFileText.h"

namespace wl {
namespace {

// At most this many malformed lines are named; the message counts the rest.
constexpr std::size_t kLinesNamed = 10;
constexpr std::size_t kLineTextShown = 40;

struct TBadLine {
  int Number = 0;
  std::string Text;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "WORD SCORE" with a score of 1..9: the normalised word and the score, or
// false.
bool ParseLine(std::string_view line, std::string& word, int& score) {
  const std::size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) return false;
  word = NormalizeWord(line.substr(0, blank));
  std::size_t begin = blank;
  while (begin < line.size() && IsBlank(line[begin])) ++begin;
  const std::string_view number = line.substr(begin);
  if (word.empty() || number.size() != 1 || number[0] < '0' + kMinWordScore || number[0] > '0' + kMaxWordScore)
    return false;
  score = number[0] - '0';
  return true;
}

std::string BadLinesMessage(const std::string& source, const std::vector<TBadLine>& bad) {
  std::string text = FormatMessage(Message(bad.size() == 1 ? msgScoresLeftOut1 : msgScoresLeftOut),
                                   {source, std::to_string(bad.size())});
  for (std::size_t i = 0; i < bad.size() && i < kLinesNamed; ++i) {
    std::string shown = bad[i].Text.substr(0, kLineTextShown);
    if (shown.size() < bad[i].Text.size()) shown += "...";
    text += "\n" + FormatMessage(Message(msgScoresLine), {std::to_string(bad[i].Number), shown});
  }
  if (bad.size() > kLinesNamed)
    text += "\n" + FormatMessage(Message(msgLeftOutMore), {std::to_string(bad.size() - kLinesNamed)});
  return text;
}

}  // namespace

TWordScores TWordScores::Parse(std::string_view bytes, const std::string& source, std::vector<std::string>& warnings) {
  TWordScores scores;
  TVocabularyFileText text = DecodeVocabularyFile(bytes);
  if (text.Encoding == TTextEncoding::teUtf8Damaged || text.Encoding == TTextEncoding::teUnknown) {
    warnings.push_back(FormatMessage(Message(msgScoresNotText), {source, std::to_string(text.BadLine)}));
    return scores;
  }
  // The decoder drops the lines Windows-1251 cannot hold; they are named
  // with the malformed ones, in the order of the file.
  std::vector<TBadLine> bad;
  std::size_t leftOut = 0;
  int number = 0;
  std::string word;
  for (const std::string& raw : text.Lines) {
    ++number;
    while (leftOut < text.LeftOut.size() && text.LeftOut[leftOut].LineNumber == number) {
      bad.push_back({number, text.LeftOut[leftOut++].Text});
      ++number;
    }
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    int score = 0;
    if (ParseLine(line, word, score))
      scores.Set(word, score);
    else
      bad.push_back({number, line});
  }
  for (; leftOut < text.LeftOut.size(); ++leftOut) bad.push_back({text.LeftOut[leftOut].LineNumber, text.LeftOut[leftOut].Text});
  if (!bad.empty()) warnings.push_back(BadLinesMessage(source, bad));
  return scores;
}

int TWordScores::Of(std::string_view normalizedWord) const {
  const auto found = byWord_.find(normalizedWord);
  return found == byWord_.end() ? kDefaultWordScore : found->second;
}

std::filesystem::path WordScoresPath(const std::filesystem::path& vocabularyFile) {
  std::filesystem::path path = vocabularyFile;
  path.replace_extension(".scores");
  return path;
}

}  // namespace wl
