#pragma once
// The construction engine: grid preparation, the layout of places, the word
// fitting search and the build driver, all on one TGridModel that the
// engine owns. The engine has no window: it reaches its surroundings only
// through the inputs of Init and the TBuildHost of a build run.
//
// The operations are public so that each step can be driven and checked on
// its own; a caller normally needs only TakeOptions, Init, StepIt, Stop and
// the used marks.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GridModel.h"
#include "PlaceList.h"
#include "LightTree.h"
#include "WordIndex.h"
#include "ProjectSettings.h"
#include "WordList.h"
#include "WordRecord.h"

namespace wl {

class TEngine;
class TVocabulary;
namespace magazine {
class TMagazineBuilder;
class TClueClashes;
}

// A theme word: an entry that must stand in the puzzle.
struct TThemeWord {
  std::string Name;     // as its file spells it (Windows-1251), for the messages
  std::string Spelled;  // as the word index spells it
};

// The vocabulary as it was last prepared, which grid preparation reads.
// Everything here must outlive the engine's use of it (the index and the
// word records until the next preparation). The engine takes its
// candidates from Index, or from Tree when there is no Index; with
// neither, no place finds a word.
struct TPreparedVocabulary {
  const TWordList* List = nullptr;                  // entries with their check marks
  const std::vector<TWordRecord>* Words = nullptr;  // one record per entry
  const TWordCountByLength* Counts = nullptr;       // checked words per length
  const TLightTree* Tree = nullptr;                 // the reference index over Words
  const TWordIndex* Index = nullptr;                // the index over Words
  const std::vector<std::uint8_t>* Scores = nullptr;  // one score per entry; null: all 5
  // Words as the index spells them that are not offered to the fill (the
  // word history's); null for none.
  const std::set<std::string>* LeftOutWords = nullptr;
  // The theme words to place; null for none.
  const std::vector<TThemeWord>* ThemeWords = nullptr;
};

// What the vocabulary's last preparation made, for grid preparation.
TPreparedVocabulary PreparedVocabularyOf(const TVocabulary& vocabulary);

// What a build run needs from the program around it. The desktop binds
// Yield to its event loop and timer; the command line and the tests use a
// stop flag and a progress callback (THeadlessHost).
class TBuildHost {
public:
  virtual ~TBuildHost() = default;
  // A yield point of the search: handle pending events, among them a
  // timer tick (progress) and a Stop request (TEngine::Stop).
  virtual void Yield(TEngine& engine) = 0;
  // The timer's tick outside the event loop: StepIt calls it once at the
  // end of a run so that the final figures are shown.
  virtual void ShowProgress(const TEngine& engine) = 0;
  // The run starts (timer on) and ends (timer off); complete tells whether
  // the grid is complete (the export becomes available).
  virtual void RunStarted(const TEngine&) {}
  virtual void RunEnded(const TEngine&, bool /*complete*/) {}
};

// How a build run ended, as the caller judges it.
enum class TBuildOutcome {
  boComplete,  // every place filled (PlaceCount = FillPos > 0)
  boFailed,    // no layout could be filled
  boStopped,   // Stop was requested during the run
};

class TEngine {
public:
  // The date and time, in days, that StartTime and the progress text use.
  using TClock = std::function<double()>;

  TEngine();
  ~TEngine();

  TGridModel& Model() { return model_; }
  const TGridModel& Model() const { return model_; }

  // ---- Grid preparation ----------------------------------------------------
  // Takes over the grid size and the limits, as the scheme window does when
  // it is created.
  void TakeOptions(const TProjectSettings& settings, bool pack);
  // Prepares a fresh grid: quotas, word flags and texts, cells, the
  // visiting order. Reads MayUse2, MayUse3 and the cell marks of settings.
  void Init(const TProjectSettings& settings, const TPreparedVocabulary& vocabulary);
  // The scheme window's caption: "<columns> x <rows>".
  std::string Caption() const;

  // ---- Places --------------------------------------------------------------
  // The next free cell of the visiting order (the current cell), or 0.
  int FindNextEmpty();
  // The same, without first stepping back in the order.
  int FindNextEmptyFrom();
  // Makes and records a place through the current cell a, down or across.
  bool MakePlace(TCell& a);
  // The run of a's place: start, length, crossings and their mask.
  bool BuildRun(TCell& a);
  // Moves a's clue on to its next acceptable position.
  bool NextClueSpot(TCell& a);
  // Records a's place as number PlaceCount+1, or undoes it.
  bool CommitPlace(TCell& a);
  // Takes the top place a out of the grid (its number stays counted).
  void ClearPlace(TCell& a);
  // Moves the first letter one cell back and builds the run again.
  bool ShiftStart(TCell& a);
  // Another clue position or a longer run for the top place a, or removes it.
  bool RetryPlace(TCell& a);
  // Retries top places until one has an alternative; PlaceCount -1 if none.
  void StepBackPlace();
  // Removes the places above number a.
  void RemovePlacesAbove(int a);

  // ---- Word fitting search -------------------------------------------------
  // The search of a build run: layout and filling until the run ends.
  void SearchRun();
  // The layout loop of a search run: lays out places until no free cell is
  // left, cutting back where no place fits.
  void LayOut();
  // Each place's latest earlier crossing place.
  void ComputeBackLinks();
  // Fills places from FillPos on; the highest FillPos reached.
  int FillWords(int limit);
  // a's pattern from the letters of its earlier crossings.
  void BuildPattern(TCell& a);
  // a's next usable word, written into its cells.
  bool NextCandidate(TCell& a);
  // The same from the word index and from the letter tree.
  bool NextIndexCandidate(TCell& a);
  bool NextTreeCandidate(TCell& a);
  // Takes word w for a: marks it used and writes it into a's cells.
  void PlaceWord(TCell& a, int w);
  // Releases a's word and candidates.
  void Unfill(TCell& a);
  // a's cursor names no word any more (its word's used mark is the
  // caller's).
  void ReleaseCursor(TCell& a);
  // Unfills the places above number a, from FillPos down.
  void UnfillTo(int a);
  // Where to cut the layout back when no place fits at the current cell.
  int BackjumpTarget();
  // Quality mode: where to cut back for letters touching without a word.
  int BadJoinTarget(int d);

  // ---- Magazine mode -------------------------------------------------------
  // The search of a magazine build run: a new pattern and its fill, then
  // the result in the grid model as a complete run leaves it; on failure
  // or stop the grid stays as preparation left it.
  void MagazineRun();
  // Why the last magazine run could not complete, as a message, or empty.
  const std::string& MagazineFailure() const { return magazineFailure_; }
  // Magazine runs so far: with the grid's size and limits they seed each
  // run, so the first run of a project gives the same puzzle every time
  // and every further run (after a reset too, carried over by the engine
  // that replaces this one) a new one.
  unsigned MagazineRuns() const { return magazineRuns_; }
  // What grid preparation left out, one warning each: the image words
  // whose pictures cannot be read, the theme words it cannot take. Handed
  // over once.
  std::vector<std::string> TakePreparationWarnings();
  // What the last complete magazine result lacks of what was asked, one
  // warning each with the reason: each theme word grid preparation took
  // that does not stand, and the picture blocks when fewer stand than
  // ImagesCount (or the image words, when fewer) asks for.
  std::vector<std::string> PlacementReport() const;
  void SetMagazineRuns(unsigned runs) { magazineRuns_ = runs; }

  // ---- Build driver --------------------------------------------------------
  // One build run in a fill mode.
  TBuildOutcome StepIt(TFillMode fillMode, TBuildHost& host);
  // Asks the running build to stop at its next yield point.
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  // Marks a run as going on without StepIt, for driving the search's
  // operations one by one.
  void SetRunning(bool running) { running_ = running; }
  // Message 9 with the figures of the current run.
  std::string ProgressText() const;
  // Clears / sets the used marks of the checked entries whose words the
  // engine holds as used.
  void EnableUsedMarks(TWordList& list) const;
  void DisableUsedMarks(TWordList& list) const;

  void SetClock(TClock clock) { clock_ = std::move(clock); }
  double Now() const { return clock_(); }

  // ---- The read side -------------------------------------------------------
  // The cells and places as the last build run (or grid preparation) left
  // them, listed at its end: what everything after a build reads.
  const TPlaceList& PlaceList() const { return placeList_; }

private:
  // The cell one step along the place's direction (+1) or against it (-1).
  static void Step(const TCell& a, int& x, int& y, int delta) {
    if (a.Across) x += delta; else y += delta;
  }
  TCell& CellAt(int x, int y) { return model_.Cell(x, y); }
  TCellKind KindAt(int x, int y) const { return model_.Cell(x, y).Kind; }
  // Raises result by the place numbers of a cell (BackjumpTarget).
  void RaiseBy(int& result, const TCell& cell) const;
  void Yield();
  bool HasFreeCell() const;
  std::size_t CellIndex(int x, int y) const { return static_cast<std::size_t>(x) * (model_.YMax + 2) + y; }
  // A cell became free: the scan for free cells must not start after it.
  void NoteFreed(const TCell& cell);

  // Magazine mode: grid back to the prepared state, before another result.
  void ClearMagazineGrid();
  // Magazine mode: the image words whose pictures can be read (PictureWords.cpp).
  void TakePictureWords(const TProjectSettings& settings, const TPreparedVocabulary& vocabulary);
  // The theme words the vocabulary has, for magazine mode (ThemeWords.cpp).
  void TakeThemeWords(const TProjectSettings& settings, const TPreparedVocabulary& vocabulary);

  TGridModel model_;
  TPlaceList placeList_;
  std::unique_ptr<magazine::TMagazineBuilder> magazine_;
  // Magazine mode: the entries whose clues give others away (made by Init).
  std::unique_ptr<magazine::TClueClashes> clueClashes_;
  // Magazine runs so far, and the word flags and quotas that preparation
  // left, to which each further result returns.
  unsigned magazineRuns_ = 0;
  std::vector<TWordFlag> preparedFlags_;
  std::int32_t preparedWordsLeft_[26] = {};
  std::string magazineFailure_;
  std::vector<std::string> preparationWarnings_;
  // The names of the theme words in ThemeEntries, in its order.
  std::vector<std::string> themeNames_;
  // Fast and quality modes: runs refused in this build run only because
  // the two- or three-letter quota was used up (indexes 2 and 3).
  long long quotaRefusals_[4] = {};
  // Settings taken over at creation (the scheme window's size fields).
  int cols_ = 0;
  int rows_ = 0;
  const std::vector<TWordRecord>* words_ = nullptr;
  // Per cell, its first position in CellOrder (a cell outside the order:
  // past the end), and the first position at which a free cell may stand.
  std::vector<int> firstOrderPos_;
  int freedFrom_ = 1;
  bool running_ = false;
  TBuildHost* host_ = nullptr;
  TClock clock_;
};

}  // namespace wl
