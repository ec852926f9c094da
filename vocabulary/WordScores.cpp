#include "WordScores.h"

#include <algorithm>

#include "Messages.h"
#include "NumberedLines.h"
#include "NormalizeWord.h"
#include "Text1251.h"
#include "VocabularyFileText.h"

namespace wl {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "WORD SCORE" with a score of 1..9: the normalised word and the score, or
// false.
bool ParseLine(std::string_view line, std::string& word, int& score) {
  // A search for either blank: find_first_of would search the set once per character.
  const auto blankAt = std::find_if(line.begin(), line.end(), IsBlank);
  if (blankAt == line.end()) return false;
  const std::size_t blank = static_cast<std::size_t>(blankAt - line.begin());
  word = NormalizeWord(line.substr(0, blank));
  std::size_t begin = blank;
  while (begin < line.size() && IsBlank(line[begin])) ++begin;
  const std::string_view number = line.substr(begin);
  if (word.empty() || number.size() != 1 || number[0] < '0' + kMinWordScore || number[0] > '0' + kMaxWordScore)
    return false;
  score = number[0] - '0';
  return true;
}

std::string BadLinesMessage(const std::string& source, const std::vector<TNumberedLine>& bad) {
  return FormatMessage(Message(bad.size() == 1 ? msgScoresLeftOut1 : msgScoresLeftOut),
                       {source, std::to_string(bad.size())}) +
         NamedLinesText(bad);
}

}  // namespace

TWordScores TWordScores::Parse(std::string_view bytes, const std::string& source, std::vector<std::string>& warnings) {
  TWordScores scores;
  TVocabularyFileText text = DecodeVocabularyFile(bytes);
  if (text.Encoding == TTextEncoding::teUtf8Damaged || text.Encoding == TTextEncoding::teUnknown) {
    warnings.push_back(FormatMessage(Message(msgScoresNotText), {source, std::to_string(text.BadLine)}));
    return scores;
  }
  // The lines Windows-1251 cannot hold are named with the malformed ones.
  std::vector<TNumberedLine> bad;
  for (const TLeftOutLine& line : text.LeftOut) bad.push_back({line.LineNumber, line.Text});
  scores.Reserve(text.Lines.size());
  std::string word;
  for (const TNumberedLine& line : NumberedLines(std::move(text))) {
    const std::string trimmed = Trim(line.Text);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    int score = 0;
    if (ParseLine(trimmed, word, score))
      scores.Set(word, score);
    else
      bad.push_back({line.Number, trimmed});
  }
  std::stable_sort(bad.begin(), bad.end(), [](const TNumberedLine& a, const TNumberedLine& b) { return a.Number < b.Number; });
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
