#include "Vocabulary.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <filesystem>
#include <limits>
#include <new>

#include "BuiltinVocabulary.h"
#include "Messages.h"
#include "NormalizeWord.h"
#include "PhysicalMemory.h"
#include "Text1251.h"
#include "VocabularyFileText.h"
#include "VocabularyForms.h"
#include "Translatable.h"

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

// Pending events run; then the preparation ends if it was asked to stop.
void LetEventsRun(TPreparationProgress& progress) {
  progress.ProcessEvents();
  if (progress.StopRequested()) throw TPreparationStopped();
}

// The letter tree lets events run this often within a length (in new
// branches): a long word's branch takes minutes.
constexpr long long kBranchesBetweenEvents = 1 << 16;

// At most this many left-out lines are named; the message counts the rest.
constexpr std::size_t kLeftOutLinesNamed = 10;
constexpr std::size_t kLeftOutTextShown = 40;

// The first `count` characters of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t characters = 0; at < text.size(); ++at) {
    const bool lead = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (lead && characters++ == count) break;
  }
  return text.substr(0, at);
}

// In UTF-8: the lines are quoted with the characters Windows-1251 lacks.
std::string LeftOutLinesMessage(const std::string& fileName, const std::vector<TLeftOutLine>& leftOut) {
  const auto message = [](int index) { return Cp1251ToUtf8(Message(index)); };
  std::string text = FormatMessage(message(leftOut.size() == 1 ? msgVocabularyConverted1 : msgVocabularyConverted),
                                   {Cp1251ToUtf8(fileName), std::to_string(leftOut.size())});
  for (std::size_t i = 0; i < leftOut.size() && i < kLeftOutLinesNamed; ++i) {
    const TLeftOutLine& line = leftOut[i];
    std::string shown(Utf8Prefix(line.Utf8, kLeftOutTextShown));
    if (shown.size() < line.Utf8.size()) shown += "...";
    text += "\n" + FormatMessage(message(msgLeftOutLine),
                                 {std::to_string(line.LineNumber), CodePointName(line.Character), shown});
  }
  if (leftOut.size() > kLeftOutLinesNamed)
    text += "\n" + FormatMessage(message(msgLeftOutMore), {std::to_string(leftOut.size() - kLeftOutLinesNamed)});
  return text;
}

// How the warning about lines that fit no form names the form.
const char* FormPattern(TVocabularyFormat format) {
  switch (format) {
    case vfDash: return "\"WORD - explanation\"";
    case vfColon: return "\"word: explanation\"";
    case vfTab: return "\"word<TAB>explanation\"";
    case vfCsv: return "CSV";
    default: return "\"word explanation\"";
  }
}

std::string UnfitLinesMessage(const std::string& fileName, const TFormReading& reading) {
  return FormatMessage(Message(reading.Unfit.size() == 1 ? msgFormUnfit1 : msgFormUnfit),
                       {fileName, FormPattern(reading.Format), std::to_string(reading.Unfit.size())}) +
         NamedLinesText(reading.Unfit);
}

std::string RefusalMessage(const std::string& fileName, const TVocabularyFileText& text) {
  const std::string line = std::to_string(text.BadLine);
  if (text.Encoding == TTextEncoding::teUtf8Damaged)
    return FormatMessage(Message(msgVocabularyUtf8Damaged), {fileName, line});
  return FormatMessage(Message(msgVocabularyNotText), {fileName, line});
}

}  // namespace

void ReplaceLetters(std::string& word, const std::array<TReplacePair, 3>& pairs) {
  for (const TReplacePair& pair : pairs) {
    if (!pair.Enabled || pair.From == 0 || pair.To == 0) continue;
    std::replace(word.begin(), word.end(), pair.From, pair.To);
  }
}

TVocabulary::TVocabulary(TBranchCounter& branchCounter)
    : branchCounter_(branchCounter), physicalMemory_(TotalPhysicalMemory) {
  for (std::size_t c = 0; c < spelling_.size(); ++c) spelling_[c] = static_cast<char>(c);  // no pair yet
}

void ShowLoadReport(const TLoadReport& report, TUserInterface& ui) {
  if (!report.Error.empty()) ui.ShowError(report.Error);
  for (const std::string& warning : report.Warnings) ui.Warn(warning);
  for (const std::string& warning : report.Utf8Warnings) ui.WarnUtf8(warning);
}

TVocabulary::TVocabulary(TBranchCounter& branchCounter, const TProjectSettings& settings, TUserInterface& ui)
    : TVocabulary(branchCounter) {
  ShowLoadReport(Load(settings), ui);
}

TLoadReport TVocabulary::Load(const TProjectSettings& settings) {
  TLoadReport report;
  vocChanged_ = true;
  pack_ = settings.MemoryMode() == mmEconom;
  LoadLines(SplitLines(BuiltinVocabularyText(settings.BuiltinList())), "built-in vocabulary", report);
  LoadScores(BuiltinScoresText(settings.BuiltinList()), "built-in vocabulary", report);
  if (settings.VocabularyKind() == vsFile && LoadFile(settings.VocabularyFile(), settings.VocabularyFormat(), report))
    LoadSideScores(settings.VocabularyFile(), report);
  SpellScores(settings.ReplacePairs());
  list_.Sort();
  CheckAll();
  return report;
}

bool TVocabulary::LoadFile(const std::string& nativeName, TVocabularyFormat format, TLoadReport& report) {
  const std::string fileName = StoredPath(NativePath(nativeName));  // as the messages name it
  std::string bytes;
  try {
    bytes = ReadFileBytes(NativePath(nativeName));
  } catch (const TFileError& e) {
    report.Error = e.what();
    return false;
  }
  TVocabularyFileText text = DecodeVocabularyFile(bytes);
  if (text.Encoding == TTextEncoding::teUtf8Damaged || text.Encoding == TTextEncoding::teUnknown) {
    report.Error = RefusalMessage(fileName, text);
    return false;
  }
  const std::vector<TLeftOutLine> leftOut = std::move(text.LeftOut);
  TFormReading reading = ReadVocabularyForm(NumberedLines(std::move(text)), format);
  report.Format = reading.Format;
  LoadLines(std::move(reading.Entries), fileName, report);
  if (!leftOut.empty()) report.Utf8Warnings.push_back(LeftOutLinesMessage(fileName, leftOut));
  if (!reading.Unfit.empty()) report.Warnings.push_back(UnfitLinesMessage(fileName, reading));
  return true;
}

void TVocabulary::LoadScores(std::string_view bytes, const std::string& source, TLoadReport& report) {
  SetLoadedScores(TWordScores::Parse(bytes, source, report.Warnings));
}

// A vocabulary file's scores replace the built-in ones; without a side
// file every word scores the same.
void TVocabulary::LoadSideScores(const std::string& nativeName, TLoadReport& report) {
  const std::filesystem::path path = WordScoresPath(NativePath(nativeName));
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    SetLoadedScores(TWordScores());
    return;
  }
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const TFileError& e) {
    report.Warnings.push_back(e.what());
    SetLoadedScores(TWordScores());
    return;
  }
  LoadScores(bytes, StoredPath(path), report);
}

void TVocabulary::SetLoadedScores(TWordScores scores) {
  loadedScores_ = std::move(scores);
  scoresSpelled_ = false;
}

// Preparation spells words with the replacement pairs, so the scores are
// looked up under the same spelling; two words spelled alike keep the
// higher score. The pairs rewrite letter by letter, and most words keep
// their spelling: only those they rewrite are kept again, under the new
// spelling. Spelled once for the loaded scores and the pairs (a load and
// the preparation after it spell alike).
void TVocabulary::SpellScores(const std::array<TReplacePair, 3>& pairs) {
  if (scoresSpelled_ && pairs == scorePairs_) return;
  scorePairs_ = pairs;
  scoresSpelled_ = true;
  std::string letter(1, '\0');
  for (std::size_t c = 0; c < spelling_.size(); ++c) {
    letter[0] = static_cast<char>(c);
    ReplaceLetters(letter, pairs);
    spelling_[c] = letter[0];
  }
  respelledScores_ = TWordScores();
  std::string spelled;
  loadedScores_.ForEach([&](const std::string& word, int score) {
    if (SpelledAlike(word)) return;
    spelled = word;
    ReplaceLetters(spelled, pairs);
    if (const int* other = respelledScores_.Find(spelled)) score = std::max(score, *other);
    respelledScores_.Set(spelled, score);
  });
}

bool TVocabulary::SpelledAlike(std::string_view word) const {
  return std::all_of(word.begin(), word.end(),
                     [this](char c) { return spelling_[static_cast<unsigned char>(c)] == c; });
}

// A word the pairs leave as it is also takes its own loaded score.
int TVocabulary::SpelledScore(std::string_view spelledWord) const {
  const int* loaded = SpelledAlike(spelledWord) ? loadedScores_.Find(spelledWord) : nullptr;
  const int* respelled = respelledScores_.Empty() ? nullptr : respelledScores_.Find(spelledWord);
  if (loaded && respelled) return std::max(*loaded, *respelled);
  if (loaded || respelled) return loaded ? *loaded : *respelled;
  return kDefaultWordScore;
}

std::string TVocabulary::SpelledWord(std::string_view word) const {
  std::string spelled = NormalizeWord(word);
  ReplaceLetters(spelled, scorePairs_);
  return spelled;
}

int TVocabulary::ScoreOfText(const std::string& entryText) const {
  return SpelledScore(SpelledWord(PreparedWord(entryText)));
}

void TVocabulary::LoadLines(std::vector<std::string> lines, const std::string& source, TLoadReport& report) {
  list_.Clear();
  for (std::string& line : lines) {
    if (list_.Add(std::move(line), true)) continue;
    // Word indices are 16-bit numbers in the letter tree.
    const std::string most = std::to_string(kMaxWordListEntries);
    report.Warnings.push_back(FormatMessage(Message(msgVocabularyTooLong), {source, most, most}));
    return;
  }
}

void TVocabulary::CheckAll() {
  for (size_t i = 0; i < list_.Count(); ++i) list_[i].Checked = true;
}

std::string WordListFullMessage() {
  return FormatMessage(Message(msgWordListFull), {std::to_string(kMaxWordListEntries)});
}

bool TVocabulary::AddEntry(std::string text, bool checked) { return list_.Add(std::move(text), checked); }

void TVocabulary::PrepareVocabulary(const TProjectSettings& settings, TPreparationProgress& progress) {
  assert(list_.Count() <= kMaxWordListEntries && "word indices must fit 16 bits");
  const std::uint64_t physicalMemory = physicalMemory_();

  progress.ListVisible(false);
  SpellScores(settings.ReplacePairs());
  words_.assign(list_.Count(), TWordRecord{});
  entryScores_.assign(list_.Count(), kDefaultWordScore);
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
  try {
    IndexWords(physicalMemory, progress);
  } catch (...) {
    progress.Hide();
    throw;
  }
  progress.Hide();
}

// Normalises each well-formed entry's word in place, unchecks the malformed
// ones, counts the checked words per length that score at least MinScore
// and finds the longest word.
void TVocabulary::CheckEntries(const TProjectSettings& settings, TPreparationProgress& progress) {
  progress.Phase(WL_TR("TfmPB", "Checking..."), static_cast<int>(list_.Count()));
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
      // Every score reaches the lowest MinScore: no lookup is needed then.
      const bool offered = settings.MinScore() <= kMinWordScore ||
                           SpelledScore(std::string_view(text).substr(0, wordLength)) >= settings.MinScore();
      if (!offered) ++summary_.BelowMinScore;
      if (wordLength >= 2 && offered) ++wordCountByLength_[wordLength];
      // A two-character explanation keeps its "#" (the picture mark "#n");
      // anywhere else "#" is the numero sign typed on a Latin keyboard.
      if (TrimView(rest).size() != 2)
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(wordLength), text.end(), '#', kNumeroSign);
    }
    l_ = std::max(l_, static_cast<int>(wordLength));
    entry.Text.assign(text);
    progress.Step();
    LetEventsRun(progress);
  }
}

// Unchecks each entry whose word repeats the checked entry before it and
// writes one word record and one score per entry.
void TVocabulary::MakeRecords(TPreparationProgress& progress) {
  progress.Phase(WL_TR("TfmPB", "Prepare..."), static_cast<int>(list_.Count()));
  std::string_view previousWord;
  for (size_t i = 0; i < list_.Count(); ++i) {
    const std::string_view word = PreparedWord(list_[i].Text);
    if (i > 0 && !word.empty() && word == previousWord && list_[i - 1].Checked && list_[i].Checked) {
      list_[i].Checked = false;
      ++summary_.Duplicates;
    }
    words_[i] = TWordRecord::Of(word);
    entryScores_[i] = static_cast<std::uint8_t>(SpelledScore(word));
    previousWord = word;
    progress.Step();
    LetEventsRun(progress);
  }
}

void TVocabulary::IndexWords(std::uint64_t physicalMemory, TPreparationProgress& progress) {
  index_.reset();
  tree_.reset();
  indexMilliseconds_ = 0;
  progress.Phase(WL_TR("TfmPB", "Indexing..."), l_);
  const auto start = std::chrono::steady_clock::now();
  auto stopClock = [&] {
    indexMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  if (indexKind_ == TIndexKind::ikLetterTree) {
    BuildLetterTree(physicalMemory, progress);
    stopClock();
    return;
  }
  BuildWordIndex(physicalMemory);
  stopClock();
  // Built in one go; the steps still show each length as done.
  const std::string entries = std::to_string(list_.Count());
  for (int q = 1; q <= l_; ++q) {
    progress.Step();
    progress.StatusText(FormatMessage(Message(msgIndexProgress), {entries, std::to_string(q)}));
    LetEventsRun(progress);
  }
}

// The memory guard of the word index: it may take an eighth of the
// machine's memory (no limit when the machine does not tell). Its size is
// known before it allocates, so a refusal costs nothing.
void TVocabulary::BuildWordIndex(std::uint64_t physicalMemory) {
  const std::size_t budget =
      physicalMemory == 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(physicalMemory / 8);
  auto index = std::make_unique<TWordIndex>();
  try {
    if (!index->Build(words_, l_, budget)) {
      constexpr std::size_t kMB = 1024 * 1024;
      throw TIndexError(FormatMessage(Message(msgIndexTooLarge), {std::to_string((index->MemoryBytes() + kMB - 1) / kMB),
                                                                  std::to_string(budget / kMB)}));
    }
  } catch (const std::bad_alloc&) {
    throw TIndexError(Message(msgIndexNoMemory));
  }
  index_ = std::move(index);
}

// The memory guard of the letter tree: it may take a quarter of the
// machine's memory (the reference index is large by nature), counted in
// the bytes it really holds (its node counts leave out the blocks it grows
// and builds in). It stops before it would pass the budget, and then no
// length is indexed.
void TVocabulary::BuildLetterTree(std::uint64_t physicalMemory, TPreparationProgress& progress) {
  const std::size_t budget =
      physicalMemory == 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(physicalMemory / 4);
  auto tree = std::make_unique<TLightTree>(branchCounter_);
  const std::string entries = std::to_string(list_.Count());
  const auto letEventsRun = [&progress] { LetEventsRun(progress); };
  for (int q = 1; q <= l_; ++q) {
    try {
      tree->IndexLength(q, words_, pack_, budget, {letEventsRun, kBranchesBetweenEvents});
    } catch (const TTreeBudgetPassed&) {
      constexpr std::size_t kMB = 1024 * 1024;
      throw TIndexError(FormatMessage(Message(msgTreeBudget), {std::to_string(budget / kMB), std::to_string(q)}));
    } catch (const std::bad_alloc&) {
      throw TIndexError(FormatMessage(Message(msgTreeNoMemory), {std::to_string(q)}));
    }
    progress.Step();
    progress.StatusText(FormatMessage(Message(msgIndexProgress), {entries, std::to_string(q)}));
    LetEventsRun(progress);
  }
  tree_ = std::move(tree);
}

int TVocabulary::IndexedLengths() const {
  if (index_) return index_->LengthCount();
  return tree_ ? tree_->LengthCount() : 0;
}

std::size_t TVocabulary::IndexBytes() const {
  if (index_) return index_->MemoryBytes();
  return tree_ ? tree_->MemoryBytes() : 0;
}

void TVocabulary::FormDestroy() {
  index_.reset();
  tree_.reset();
  words_ = {};
  entryScores_ = {};
}

}  // namespace wl
