#include "Typesetting.h"

#include <algorithm>
#include <optional>

#include "TextBox.h"

namespace wl {
namespace {

enum class TBreaks {
  WordsFirst,  // a word is hyphenated only when it is wider than a line
  Hyphenate,   // any word that runs over the line end is hyphenated
  Forced,      // as Hyphenate, and a piece no point can shorten is cut anywhere
};

// A place inside a word where a line may end.
struct TBreak {
  std::size_t Pos;   // the line takes word[0..Pos)
  bool AddsHyphen;   // false after a hyphen the word has itself
};

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', i), text.size());
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

std::vector<TBreak> BreaksOf(std::string_view word, const THyphenator& hyphenator) {
  std::vector<TBreak> breaks;
  for (std::size_t k : hyphenator.BreakPoints(word)) breaks.push_back({k, true});
  // After a hyphen between two parts of a compound ("северо-западный").
  for (std::size_t k = 1; k + 1 < word.size(); ++k)
    if (word[k] == '-') breaks.push_back({k + 1, false});
  std::sort(breaks.begin(), breaks.end(), [](const TBreak& a, const TBreak& b) { return a.Pos < b.Pos; });
  return breaks;
}

class TLineSetter {
public:
  TLineSetter(TSurface& surface, int availW, std::size_t maxLines, TBreaks mode)
      : surface_(surface), availW_(availW), maxLines_(maxLines), mode_(mode) {}

  // False as soon as the lines cannot hold the text.
  bool Add(std::string_view word, const std::vector<TBreak>& breaks) {
    std::size_t from = 0;  // word[from..) is still to be set
    while (from < word.size()) {
      const std::string_view rest = word.substr(from);
      const std::string whole = Joined(rest);
      if (Fits(whole)) {
        current_ = whole;
        return true;
      }
      const bool mayBreak = mode_ != TBreaks::WordsFirst || current_.empty();
      if (mayBreak) {
        if (const auto taken = LongestPiece(word, from, breaks)) {
          if (!EndLine(taken->second)) return false;
          from = taken->first;
          continue;
        }
      }
      if (!current_.empty()) {
        if (!EndLine(current_)) return false;
        continue;  // the word again, on a line of its own
      }
      if (mode_ != TBreaks::Forced) return false;
      if (rest.size() == 1) {  // a character wider than the box
        current_ = std::string(rest);
        return true;
      }
      // As many characters as fit with the hyphen, at least one.
      std::size_t n = 1;
      while (from + n + 1 < word.size() && Fits(std::string(word.substr(from, n + 1)) + '-')) ++n;
      if (!EndLine(std::string(word.substr(from, n)) + '-')) return false;
      from += n;
    }
    return true;
  }

  std::vector<std::string> Finish() {
    if (!current_.empty()) lines_.push_back(current_);
    if (lines_.size() > kMaxTextBoxLines) lines_.resize(kMaxTextBoxLines);
    return std::move(lines_);
  }

private:
  std::string Joined(std::string_view piece) const {
    return current_.empty() ? std::string(piece) : current_ + ' ' + std::string(piece);
  }
  bool Fits(const std::string& line) const { return surface_.TextWidth(line) <= availW_; }

  // The longest start of word[from..) that a break ends and that fits on
  // the current line: where the rest begins, and the line.
  std::optional<std::pair<std::size_t, std::string>> LongestPiece(std::string_view word, std::size_t from,
                                                                  const std::vector<TBreak>& breaks) const {
    for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
      if (b->Pos <= from) break;
      std::string line = Joined(word.substr(from, b->Pos - from));
      if (b->AddsHyphen) line += '-';
      if (Fits(line)) return std::make_pair(b->Pos, std::move(line));
    }
    return std::nullopt;
  }

  // False when the line is the last one the box holds: more text follows.
  // Forced setting goes on regardless (the box's middle lines are shown).
  bool EndLine(const std::string& line) {
    lines_.push_back(line);
    current_.clear();
    return mode_ == TBreaks::Forced || lines_.size() < maxLines_;
  }

  TSurface& surface_;
  int availW_;
  std::size_t maxLines_;
  TBreaks mode_;
  std::vector<std::string> lines_;
  std::string current_;
};

std::optional<std::vector<std::string>> SetLines(TSurface& surface, const std::vector<std::string_view>& words,
                                                 const std::vector<std::vector<TBreak>>& breaks, int availW,
                                                 std::size_t maxLines, TBreaks mode) {
  TLineSetter setter(surface, availW, maxLines, mode);
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!setter.Add(words[i], breaks[i])) return std::nullopt;
  return setter.Finish();
}

}  // namespace

TTypesetText TypesetText(TSurface& surface, std::string_view text, const TRect& box, TFont font,
                         const std::vector<TFontSize>& sizes, const THyphenator& hyphenator) {
  const std::vector<std::string_view> words = Words(text);
  std::vector<std::vector<TBreak>> breaks;
  for (std::string_view word : words) breaks.push_back(BreaksOf(word, hyphenator));
  const int availW = box.Width() - 2 * kPenWidth;
  const int availH = box.Height() - 2 * kPenWidth;

  TTypesetText set;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    SetFontSize(font, sizes[i]);
    surface.SetFont(font);
    set.SizeIndex = i;
    set.MaxLines = std::max(availH / surface.TextHeight("H"), 1);
    for (TBreaks mode : {TBreaks::WordsFirst, TBreaks::Hyphenate}) {
      if (auto lines = SetLines(surface, words, breaks, availW, static_cast<std::size_t>(set.MaxLines), mode)) {
        set.Lines = std::move(*lines);
        return set;
      }
    }
  }
  set.Fits = false;
  set.Lines = *SetLines(surface, words, breaks, availW, kMaxTextBoxLines, TBreaks::Forced);
  return set;
}

void DrawTypesetText(const TTypesetText& set, const TRect& box, TSurface& surface) {
  DrawTextLines(set.Lines, set.MaxLines, box, surface);
}

}  // namespace wl
