#pragma once
// The vocabulary of the open project: the word list, and what a preparation
// makes of it for the construction engine (normalised words, word records,
// per-length counts of checked words and the word index over the records).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LightTree.h"
#include "PreparationProgress.h"
#include "ProjectSettings.h"
#include "UserInterface.h"
#include "WordIndex.h"
#include "WordList.h"
#include "WordRecord.h"
#include "WordScores.h"

namespace wl {

// Longest text of an entry that preparation keeps.
constexpr std::size_t kMaxEntryText = 255;
// Longest word a well-formed entry may have.
constexpr std::size_t kMaxEntryWord = 24;

// What the last preparation unchecked (for reports; the list holds the marks).
struct TPreparationSummary {
  int Malformed = 0;   // no blank, too short, or a word longer than kMaxEntryWord
  int Duplicates = 0;  // same word as the checked entry before it
  int BelowMinScore = 0;  // checked, but scored below the project's minimum
};

// Which index a preparation builds. The letter tree is the reference the
// word index is held against; it grows with 2 to the power of the word
// length and is only built on request.
enum class TIndexKind {
  ikWordIndex,
  ikLetterTree,
};

// A preparation that could not index the vocabulary: the index would pass
// its memory budget, or memory ran out. The vocabulary is then left
// without an index (every lookup finds nothing) and stays changed.
class TIndexError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A preparation that its progress asked to stop (StopRequested): the
// vocabulary is left as after a TIndexError. The caller says what stopped.
class TPreparationStopped : public TIndexError {
public:
  TPreparationStopped() : TIndexError("the preparation of the vocabulary was stopped") {}
};

// What loading a vocabulary has to tell the user besides the words.
struct TLoadReport {
  // A file that could not be read, or is neither Windows-1251 nor UTF-8
  // (the built-in entries stay); empty when it was read.
  std::string Error;
  std::vector<std::string> Warnings;  // entries beyond the limit, ...
  // In UTF-8: the lines of a UTF-8 file that were left out, quoted as the
  // file has them.
  std::vector<std::string> Utf8Warnings;
  // The form the file's lines were read in (VocabularyForms.h); the
  // built-in list's own for the built-in list.
  TVocabularyFormat Format = vfWords;
};

// Applies the enabled replacement pairs to a word, as preparation does.
void ReplaceLetters(std::string& word, const std::array<TReplacePair, 3>& pairs);

// Why AddEntry refused an entry.
std::string WordListFullMessage();

// Shows a report the way the desktop and the command line do: the error,
// then each warning.
void ShowLoadReport(const TLoadReport& report, TUserInterface& ui);

class TVocabulary {
public:
  // An empty vocabulary; branchCounter is shared by every letter tree of
  // the open project and outlives this object.
  explicit TVocabulary(TBranchCounter& branchCounter);
  // An empty vocabulary, then Load, its report shown through ui.
  TVocabulary(TBranchCounter& branchCounter, const TProjectSettings& settings, TUserInterface& ui);

  // Fills the list from the built-in vocabulary or, for VocabularyKind 1,
  // from the file VocabularyFile read in VocabularyFormat (detected, or
  // chosen; lines that fit no form are left out and named in one
  // warning), sorts it and checks every entry. The file may be
  // Windows-1251 or UTF-8 (converted; lines with characters that
  // Windows-1251 cannot hold are left out and reported in one warning). A
  // file that cannot be read or is neither is reported and the built-in
  // entries stay. The word scores come from the list's side file (see
  // WordScores.h); a file without one scores every word 5. Nothing is
  // shown: the report says what happened.
  // Sets VocChanged and takes Pack from MemoryMode.
  TLoadReport Load(const TProjectSettings& settings);

  TWordList& List() { return list_; }
  const TWordList& List() const { return list_; }
  void CheckAll();
  // Appends an entry; false when the list is full (WordListFullMessage
  // says why).
  bool AddEntry(std::string text, bool checked);

  // Normalises the words, unchecks malformed and duplicate entries, makes
  // the word records and their scores, counts the checked words per length
  // (those scored below the project's MinScore left out) and builds the
  // index for lengths 1..L. It lets pending events run through progress;
  // the caller keeps the word list unchanged meanwhile. Throws TIndexError
  // when the index cannot be built (the memory guard), TPreparationStopped
  // when progress asks it to stop.
  void PrepareVocabulary(const TProjectSettings& settings, TPreparationProgress& progress);
  // Releases the word records and the index.
  void FormDestroy();

  // One record per entry as of the last preparation.
  const std::vector<TWordRecord>& Words() const { return words_; }
  // The score of an entry (1..9) as of the last preparation, which the
  // fill reads; kDefaultWordScore for an entry it did not see.
  int Score(std::size_t entryIndex) const {
    return entryIndex < entryScores_.size() ? entryScores_[entryIndex] : kDefaultWordScore;
  }
  // One score per record, as Score gives them.
  const std::vector<std::uint8_t>& Scores() const { return entryScores_; }
  // The score of an entry's text as the list holds it now, prepared or not
  // (what the vocabulary window shows).
  int ScoreOfText(const std::string& entryText) const;
  // A word as the last preparation spelled the records (normalised, the
  // replacement pairs applied).
  std::string SpelledWord(std::string_view word) const;
  // The scores the vocabulary was loaded with, by normalised word.
  const TWordScores& WordScores() const { return loadedScores_; }
  // The index of the last preparation, of the kind chosen: null until the
  // first preparation, after FormDestroy and after a failed preparation.
  const TWordIndex* Index() const { return index_.get(); }
  const TLightTree* Tree() const { return tree_.get(); }
  TIndexKind IndexKind() const { return indexKind_; }
  void SetIndexKind(TIndexKind kind) { indexKind_ = kind; }
  bool VocChanged() const { return vocChanged_; }
  void SetVocChanged(bool changed) { vocChanged_ = changed; }
  // The packed index mode, fixed when the vocabulary is created.
  bool Pack() const { return pack_; }
  void SetPack(bool pack) { pack_ = pack; }
  const TWordCountByLength& WordCountByLength() const { return wordCountByLength_; }
  // The longest indexed word length of the last preparation.
  int L() const { return l_; }
  // The lengths the index covers: L after a preparation, 0 without an index.
  int IndexedLengths() const;
  // Bytes of the index, and the time its building took.
  std::size_t IndexBytes() const;
  double IndexMilliseconds() const { return indexMilliseconds_; }
  const TPreparationSummary& Summary() const { return summary_; }

  // Where the memory guard takes the machine's physical memory from
  // (tests give a small machine).
  void SetPhysicalMemorySource(std::function<std::uint64_t()> source) { physicalMemory_ = std::move(source); }

private:
  bool LoadFile(const std::string& fileName, TVocabularyFormat format, TLoadReport& report);
  void LoadScores(std::string_view bytes, const std::string& source, TLoadReport& report);
  void LoadSideScores(const std::string& nativeName, TLoadReport& report);
  void SetLoadedScores(TWordScores scores);
  void SpellScores(const std::array<TReplacePair, 3>& pairs);
  // The score of a word spelled as preparation spells it, as the loaded
  // scores give it once their words are spelled so too.
  int SpelledScore(std::string_view spelledWord) const;
  bool SpelledAlike(std::string_view word) const;
  void LoadLines(std::vector<std::string> lines, const std::string& source, TLoadReport& report);
  void CheckEntries(const TProjectSettings& settings, TPreparationProgress& progress);
  void MakeRecords(TPreparationProgress& progress);
  void IndexWords(std::uint64_t physicalMemory, TPreparationProgress& progress);
  void BuildWordIndex(std::uint64_t physicalMemory);
  void BuildLetterTree(std::uint64_t physicalMemory, TPreparationProgress& progress);

  TBranchCounter& branchCounter_;
  TWordList list_;
  std::vector<TWordRecord> words_;
  TWordScores loadedScores_;
  // The scores of the loaded words that the replacement pairs scorePairs_
  // spell otherwise, under the new spelling (SpelledScore); the pairs'
  // spelling of each letter; whether both follow the loaded scores and
  // scorePairs_.
  TWordScores respelledScores_;
  std::array<char, 256> spelling_{};
  std::array<TReplacePair, 3> scorePairs_{};
  bool scoresSpelled_ = false;
  std::vector<std::uint8_t> entryScores_;
  std::unique_ptr<TWordIndex> index_;
  std::unique_ptr<TLightTree> tree_;
  TIndexKind indexKind_ = TIndexKind::ikWordIndex;
  bool vocChanged_ = true;
  bool pack_ = false;
  TWordCountByLength wordCountByLength_{};
  int l_ = 0;
  double indexMilliseconds_ = 0;
  TPreparationSummary summary_;
  std::function<std::uint64_t()> physicalMemory_;
};

}  // namespace wl
