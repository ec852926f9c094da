#include "Vocabulary.h"

#include <algorithm>
#include <cassert>

#include "BuiltinVocabulary.h"
#include "Messages.h"
#include "NormalizeWord.h"
#include "PhysicalMemory.h"
#include "Text1251.h"
#include "VocabularyFileText.h"

namespace wl {
namespace {

constexpr char kNumeroSign = '\xB9';  // №

// Trim without a copy: the characters of codes 0 to 32 removed at both ends.
std::string_view TrimView(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  return text.substr(b, e - b);
}

// The text as preparation reads it: trimmed and cut to kMaxEntryText.
std::string_view PreparedText(std::string_view text) { return TrimView(text).substr(0, kMaxEntryText); }

// The word of a prepared entry, as the duplicate rule and the records see it.
std::string_view PreparedWord(std::string_view text) {
  const std::string_view s = PreparedText(text);
  const size_t blank = s.find(' ');
  return blank == std::string_view::npos ? std::string_view() : TrimView(s.substr(0, blank));
}

void ReplaceLetters(std::string& word, const std::array<TReplacePair, 3>& pairs) {
  for (const TReplacePair& pair : pairs) {
    if (!pair.Enabled || pair.From == 0 || pair.To == 0) continue;
    std::replace(word.begin(), word.end(), pair.From, pair.To);
  }
}

// At most this many left-out lines are named; the message counts the rest.
constexpr std::size_t kLeftOutLinesNamed = 10;
constexpr std::size_t kLeftOutTextShown = 40;

std::string LeftOutLinesMessage(const std::string& fileName, const std::vector<TLeftOutLine>& leftOut) {
  std::string text = "The vocabulary file \"" + fileName + "\" is UTF-8 text and was converted to Windows-1251. " +
                     std::to_string(leftOut.size()) +
                     (leftOut.size() == 1 ? " line was" : " lines were") +
                     " left out, because Windows-1251 has no character for:";
  for (std::size_t i = 0; i < leftOut.size() && i < kLeftOutLinesNamed; ++i) {
    const TLeftOutLine& line = leftOut[i];
    std::string shown = line.Text.substr(0, kLeftOutTextShown);
    if (shown.size() < line.Text.size()) shown += "...";
    text += "\nline " + std::to_string(line.LineNumber) + ": " + CodePointName(line.Character) + " in \"" + shown + "\"";
  }
  if (leftOut.size() > kLeftOutLinesNamed)
    text += "\nand " + std::to_string(leftOut.size() - kLeftOutLinesNamed) + " more.";
  return text;
}

std::string RefusalMessage(const std::string& fileName, const TVocabularyFileText& text) {
  const std::string line = std::to_string(text.BadLine);
  if (text.Encoding == TTextEncoding::teUtf8Damaged)
    return "The vocabulary file \"" + fileName + "\" was not loaded: it begins with the UTF-8 mark, but line " + line +
           " is not UTF-8 text.";
  return "The vocabulary file \"" + fileName + "\" was not loaded: it is neither UTF-8 nor Windows-1251 text (see line " +
         line + ").";
}

}  // namespace

TVocabulary::TVocabulary(TBranchCounter& branchCounter)
    : branchCounter_(branchCounter), physicalMemory_(TotalPhysicalMemory) {}

TVocabulary::TVocabulary(TBranchCounter& branchCounter, const TProjectSettings& settings, TUserInterface& ui)
    : TVocabulary(branchCounter) {
  Load(settings, ui);
}

void TVocabulary::Load(const TProjectSettings& settings, TUserInterface& ui) {
  vocChanged_ = true;
  pack_ = settings.MemoryMode() == 1;
  LoadLines(SplitLines(BuiltinVocabularyText()), "built-in vocabulary", ui);
  if (settings.VocabularyKind() == 1) {
    LoadFile(settings.VocabularyFile(), ui);
  }
  list_.Sort();
  CheckAll();
}

void TVocabulary::LoadFile(const std::string& fileName, TUserInterface& ui) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(FsPath(fileName));
  } catch (const TFileError& e) {
    ui.ShowError(e.what());
    return;
  }
  TVocabularyFileText text = DecodeVocabularyFile(bytes);
  if (text.Encoding == TTextEncoding::teUtf8Damaged || text.Encoding == TTextEncoding::teUnknown) {
    ui.ShowError(RefusalMessage(fileName, text));
    return;
  }
  LoadLines(std::move(text.Lines), fileName, ui);
  if (!text.LeftOut.empty()) ui.Warn(LeftOutLinesMessage(fileName, text.LeftOut));
}

void TVocabulary::LoadLines(std::vector<std::string> lines, const std::string& source, TUserInterface& ui) {
  list_.Clear();
  for (std::string& line : lines) {
    if (list_.Add(std::move(line), true)) continue;
    // Word indices are 16-bit numbers in the letter tree.
    ui.Warn("The vocabulary \"" + source + "\" has more than " + std::to_string(kMaxWordListEntries) +
            " entries: only the first " + std::to_string(kMaxWordListEntries) + " were loaded.");
    return;
  }
}

void TVocabulary::CheckAll() {
  for (size_t i = 0; i < list_.Count(); ++i) list_[i].Checked = true;
}

bool TVocabulary::AddEntry(std::string text, bool checked, TUserInterface& ui) {
  if (list_.Add(std::move(text), checked)) return true;
  ui.ShowError("The word list is full: a vocabulary holds at most " + std::to_string(kMaxWordListEntries) +
               " entries.");
  return false;
}

void TVocabulary::PrepareVocabulary(const TProjectSettings& settings, TPreparationProgress& progress) {
  assert(list_.Count() <= kMaxWordListEntries && "word indices must fit 16 bits");
  const std::uint64_t nodeBudget = physicalMemory_() >> 7;

  progress.ListVisible(false);
  words_.assign(list_.Count(), TWordRecord{});
  list_.Sort();
  wordCountByLength_.fill(0);
  l_ = 0;
  summary_ = {};
  progress.Show();

  CheckEntries(settings, progress);
  l_ = settings.LongestIndexedLength(l_);
  list_.Sort();  // the rewritten words may have changed the order
  progress.ListVisible(true);

  MakeRecords(progress);
  IndexWords(nodeBudget, progress);
  progress.Hide();
}

// Normalises each well-formed entry's word in place, unchecks the malformed
// ones, counts the checked words per length and finds the longest word.
void TVocabulary::CheckEntries(const TProjectSettings& settings, TPreparationProgress& progress) {
  progress.Phase("Checking...", static_cast<int>(list_.Count()));
  std::string text;  // reused, so rewriting an entry allocates nothing
  for (size_t i = 0; i < list_.Count(); ++i) {
    TWordEntry& entry = list_[i];
    const std::string_view s = PreparedText(entry.Text);
    const size_t blank = s.find(' ');
    if (blank == std::string_view::npos || s.size() <= 3 || blank > kMaxEntryWord) {
      entry.Checked = false;
      ++summary_.Malformed;
      progress.Step();
      continue;
    }

    text.clear();
    AppendNormalizedWord(s.substr(0, blank), text);
    ReplaceLetters(text, settings.ReplacePairs());
    const size_t wordLength = text.size();
    const std::string_view rest = s.substr(blank);  // begins with the blank
    text += rest;

    if (entry.Checked) {
      if (wordLength >= 2) ++wordCountByLength_[wordLength];
      // A two-character explanation keeps its "#" (the picture mark "#n");
      // anywhere else "#" is the numero sign typed on a Latin keyboard.
      if (TrimView(rest).size() != 2)
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(wordLength), text.end(), '#', kNumeroSign);
    }
    l_ = std::max(l_, static_cast<int>(wordLength));
    entry.Text.assign(text);
    progress.Step();
    progress.ProcessEvents();
  }
}

// Unchecks each entry whose word repeats the checked entry before it and
// writes one word record per entry.
void TVocabulary::MakeRecords(TPreparationProgress& progress) {
  progress.Phase("Prepare...", static_cast<int>(list_.Count()));
  std::string_view previousWord;
  for (size_t i = 0; i < list_.Count(); ++i) {
    const std::string_view word = PreparedWord(list_[i].Text);
    if (i > 0 && !word.empty() && word == previousWord && list_[i - 1].Checked && list_[i].Checked) {
      list_[i].Checked = false;
      ++summary_.Duplicates;
    }
    words_[i] = TWordRecord::Of(word);
    previousWord = word;
    progress.Step();
    progress.ProcessEvents();
  }
}

void TVocabulary::IndexWords(std::uint64_t nodeBudget, TPreparationProgress& progress) {
  tree_ = std::make_unique<TLightTree>(branchCounter_);
  progress.Phase("Indexing...", l_);
  const std::string entries = std::to_string(list_.Count());
  for (int q = 1; q <= l_; ++q) {
    tree_->IndexLength(q, words_, pack_);
    progress.Step();
    progress.StatusText(FormatMessage(Message(msgIndexProgress), {entries, std::to_string(q)}));
    progress.ProcessEvents();
    // The memory guard: the lengths above get no branch, so every lookup
    // for them finds nothing.
    if (branchCounter_.Value > static_cast<long long>(nodeBudget)) break;
  }
}

void TVocabulary::FormDestroy() {
  tree_.reset();
  words_ = {};
}

}  // namespace wl
