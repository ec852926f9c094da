#pragma once
// Magazine mode: a construction for large scanwords (20 x 20 to 40 x 40)
// with long answers and double clue cells, beside the fast and quality
// modes. It lays out the whole grid first and fills it afterwards, then
// writes the result's cells into the engine's grid model and lists its
// places directly (no place has an anchor), so everything after a build,
// which reads the place list, works alike.
//
// Terms:
//   pattern      which usable cells hold letters and which hold clues
//                (TLayout). The places follow from it: every maximal run of
//                two or more letters, across or down, is one place, so no
//                letters touch without forming a word.
//   slot         a place of the pattern (TSlot), before it has a number.
//   heading      the clue cell of a slot: the cell before its first letter
//                when that is a clue cell, else (at the grid's edge or a
//                left-out cell) the first of the other six clue positions
//                whose clue cell heads fewer than two slots. A clue cell
//                heading two slots is a double clue cell.
//   broken rule  a letter in no place, a run longer than MaxWordLen, a
//                place with more than MaxCross crossings, a place without a
//                clue cell, a clue cell heading nothing, a 2x2 block of
//                clue cells, more places of a length than its quota. A
//                pattern with none is valid.
//   cost         kBroken per broken rule plus soft weights: clue cells,
//                places, two- and three-letter places, crossings, crossings
//                of two long places, places of four letters or more crossed
//                at every letter (above five crossings), three clue cells
//                in a line (a
//                lattice's stripes; diagonal ones weigh most). The
//                local search flips cells between letter and clue to lower
//                it (annealing, with a bias to cells of broken rules).
//   seed         the starting pattern, inside a printed scanword's frame
//                (every other cell of the top row and the left column a
//                clue cell): clue cells scattered row by row where a run
//                across or down reaches a length drawn from a printed
//                scanword's spread of lengths; with five crossings or
//                fewer, a slanted lattice whose period keeps runs within
//                MaxWordLen and MaxCross. A local search
//                that leaves a few rules broken is followed by local
//                searches around each broken rule and a repair: the flip
//                or pair of flips near a broken rule that mends most.
//   domain       a slot's candidates: a bitset over the word index's ranks
//                of its length, the free words ANDed with the letter sets
//                of the letters its filled crossings fix (TFill).
//   weighing     the choice among a slot's candidates: of the next few
//                from a random start, the word that leaves its empty
//                crossings the most candidates (counted per letter when the
//                slot is entered) and scores best; a word that leaves one
//                none is dropped without being tried.
//   clash        two entries one of whose clues gives the other away
//                (ClueClashes.h): a placed word holds its clashes out of
//                every domain until it is taken back.
//   conflict set the filled slots that emptied a slot's domain or its
//                crossings' domains; a slot out of words jumps back to the
//                latest of them (conflict-directed backjumping).
//   relayout     after a new pattern's fill (a full budget) fails, and
//                after each short fill (a few words per slot) that follows
//                a relayout, the slots that ran out of words most often
//                (one per 20 slots) each get a clue cell inside, and the
//                region around them a local search of its own; after many
//                relayouts, a new pattern with crossings weighed more.
//   run number   the count of magazine builds since the project was opened
//                (a reset goes on counting); with the grid's size and
//                limits it seeds the random numbers, so the same project
//                gives the same puzzle and every further build, complete
//                or not, tries a new one.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GridModel.h"
#include "PlaceList.h"
#include "MagazineFill.h"
#include "MagazineLayout.h"
#include "MagazinePictures.h"
#include "WordIndex.h"
#include "WordRecord.h"

namespace wl::magazine {

enum class TMagazineOutcome { moComplete, moFailed, moStopped };

// Why a build failed, for the progress text: no valid layout; no fill
// within the search's budget; a vocabulary too small for the grid, known
// before any search.
enum class TMagazineTrouble { mtNone, mtLayout, mtWords, mtVocabulary };

// The fewest places a grid of this many usable cells has with places of
// at most maxLen letters: each clue cell heads at least one place, so the
// letters (the cells that are not clue cells) are at least the cells less
// the places, and each place holds at most maxLen of them.
int FewestPlaces(int usableCells, int maxLen);

class TMagazineBuilder {
public:
  // yield: a yield point of the build; false once Stop was requested.
  using TYield = std::function<bool()>;

  // The model as grid preparation left it; words: the vocabulary records;
  // index: the word index over them, or null to build one here.
  // clashes: the entries whose clues give other entries away, or null.
  TMagazineOutcome Build(TGridModel& model, const std::vector<TWordRecord>& words, const TWordIndex* index,
                         const TClueClashes* clashes, unsigned runNumber, const TYield& yield);

  // The places of the result Build wrote into the model, with its cells.
  void ListResult(const TGridModel& model, TPlaceList& list) const;

  // Figures for the progress text while it runs.
  int Places() const { return places_; }
  int Attempts() const { return attempts_; }
  TMagazineTrouble Trouble() const { return trouble_; }
  // With mtLayout: the broken rules of the best pattern found; mtWords:
  // the layouts tried; mtVocabulary: the fewest places the grid has.
  int TroubleValue() const { return troubleValue_; }
  // With mtVocabulary: the words the grid may take (each length's within
  // its quota, summed), and the lengths 2..longest with fewest words (none,
  // or less than an even share of the places).
  int UsableWords() const { return usableWords_; }
  const std::vector<int>& ShortLengths() const { return shortLengths_; }
  // After a complete build: what its pattern was to hold (the later
  // patterns leave the pictures out, the last the theme words too).
  TPlanScope ResultScope() const { return scope_; }

private:
  // False (with mtVocabulary) when the words within the limits cannot fill
  // even the fewest places the grid has.
  bool EnoughWords(int usableCells);
  bool MakePattern(std::mt19937& random, const TYield& yield);
  // Up to count places with dead ends in the last fill, the most first.
  std::vector<int> WorstSlots(std::size_t count) const;
  bool Relayout(std::mt19937& random);
  void WriteModel(TGridModel& model);
  // Prepares the fill and the layout's limits for the words it may place.
  void PrepareFill();
  // The fill's words: the plain ones and the answers of the plan.
  void PrepareWords();
  // Fits the picture blocks and theme words of scope_ into the valid
  // pattern just made, and offers their words to the fill.
  void FitAnswers(const std::vector<bool>& blocked, std::mt19937& random);
  // A cell a picture keeps as it is.
  bool IsFixed(int index) const;
  // The pattern's answer places of the pictures, each pinned to its word.
  void PinAnswers();
  // A fill of the pattern with its answers pinned, of at most budget
  // words tried; after failed ones, up
  // to kRefits times, the answer they blame fitted anew and another fill.
  TFillOutcome FillPinned(std::mt19937& random, long long budget, const TYield& yield);
  // Adds to each answer's blame (a picture's index, then the theme
  // words') the dead ends of its place and its crossing places in the
  // last fill.
  void Blame();

  TGridModel* model_ = nullptr;
  TWordIndex ownIndex_;
  const TWordIndex* index_ = nullptr;
  const std::vector<TWordRecord>* words_ = nullptr;
  const TClueClashes* clashes_ = nullptr;
  TLayout layout_;
  TLayoutLimits limits_;
  TLayoutWeights weights_;
  TFill fill_;
  TPicturePlan pictures_;
  TPlanScope scope_ = TPlanScope::psAll;  // what the current pattern holds
  TLayout unfitted_;           // the pattern before its answers were fitted
  std::vector<bool> blocked_;  // the grid's left-out cells
  TPlanAvoid avoid_;           // what the fills of this pattern blamed
  int refits_ = 0;
  int failedFills_ = 0;        // of the current answers
  std::vector<int> blame_;     // per answer, over those fills
  std::vector<int> answerSlots_;  // per picture: its answer's slot in the pattern
  int places_ = 0;
  int attempts_ = 0;
  TMagazineTrouble trouble_ = TMagazineTrouble::mtNone;
  int troubleValue_ = 0;
  int usableWords_ = 0;
  std::vector<int> shortLengths_;
};

}  // namespace wl::magazine
