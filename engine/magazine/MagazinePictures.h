#pragma once
// Picture blocks and theme words in a magazine build, fitted into a valid
// pattern: each theme word takes a place of its length (or the first
// letters of a longer one, a clue cell ending it, or a run made for it),
// each picture a place of its image word's length headed straight, its
// block standing before the place's clue cell, which becomes the block's
// cell heading the answer. Each goes where its letters leave the places
// crossing it the most words.
// The cells around a change get a local search of their own; a change
// that leaves a rule broken is taken back. The answers' cells are fixed
// from then on (the block's cells left out of the pattern but for the
// head, the letters, the clue cell after the last one), relayouts keep
// them, and the fill gives each answer's place its word alone. Answers
// never cross each other.

#include <random>
#include <vector>

#include "GridModel.h"
#include "MagazineLayout.h"
#include "WordIndex.h"
#include "WordRecord.h"

namespace wl::magazine {

struct TPlannedPicture {
  TPictureBlock Block;     // ImageNumber 0: a theme word, no block
  std::int32_t Entry = 0;  // the answer: the image word's vocabulary entry
  int Len = 0;
  bool Across = true;
  int First = 0;   // layout index of the answer's first letter
  int Head = 0;    // layout index of the clue cell (the block's cell) that heads it
  int End = -1;    // layout index of the clue cell after its last letter, -1: none needed
};

struct TPicturePlan {
  std::vector<TPlannedPicture> Pictures;
  std::vector<TPlannedPicture> Themes;  // the theme words that found room
  std::vector<bool> Fixed;    // per layout index: a cell the layout keeps as it is
  std::vector<bool> Blocked;  // row-major: left-out cells and the blocks' cells but their heads

  bool Empty() const { return Pictures.empty() && Themes.empty(); }
};

// What a plan holds: every picture and theme word, the theme words alone
// (they must stand; pictures may be left out), or nothing.
enum class TPlanScope { psAll, psThemes, psNone };

// What a plan is to do without, after fills it made failed: image words
// left out, and places (an answer's first cell, across or down) a theme
// word is not to take again.
struct TPlanAvoid {
  std::vector<std::int32_t> Pictures;  // image words' entries
  struct TPlace {
    std::int32_t Entry;
    int First;
    bool Across;
  };
  std::vector<TPlace> Themes;

  bool Empty() const { return Pictures.empty() && Themes.empty(); }
};

// Fits model.ThemeEntries, then up to model.ImagesCount of
// model.PictureWords (ImagesInterval cells apart), each where its letters
// leave the crossing places of index the most words, into layout, a valid pattern over blocked (evaluated for
// limits), as far as scope asks. layout is left valid, with the plan's
// blocks left out and its answers exactly their places (AnswerSlots).
TPicturePlan FitIntoPattern(const TGridModel& model, const std::vector<TWordRecord>& words, const TWordIndex& index,
                            const std::vector<bool>& blocked, TLayout& layout, const TLayoutLimits& limits,
                            const TLayoutWeights& weights, std::mt19937& random, TPlanScope scope,
                            const TPlanAvoid& avoid = {});

// The fixed cells' kinds set into a pattern.
void FixCells(TLayout& layout, const TPicturePlan& plan);

// After Evaluate: each picture's answer place (a slot index), then each
// theme word's, or an empty list when one is not exactly its answer's run
// headed by its clue cell (a picture's heading nothing else).
std::vector<int> AnswerSlots(const TLayout& layout, const TPicturePlan& plan);

}  // namespace wl::magazine
