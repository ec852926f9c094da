#include "Vocabulary.h"

#include <algorithm>
#include <cassert>

#include "BuiltinVocabulary.h"
#include "Messages.h"
#include "NormalizeWord.h"
#include "PhysicalMemory.h"
#include "Text1251.h"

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
    try {
      std::vector<std::string> lines = ReadTextLines(FsPath(settings.VocabularyFile()));
      LoadLines(std::move(lines), settings.VocabularyFile(), ui);
    } catch (const TFileError& e) {
      ui.ShowError(e.what());
    }
  }
  list_.Sort();
  CheckAll();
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
