#pragma once
// Picture blocks in a magazine build. Before the layout each chosen image
// word gets its block and its answer's cells: the block's cells are left
// out of the pattern but for the one beside the answer's first letter,
// which stays a clue cell; the answer's cells stay letters, and the cell
// after its last letter a clue cell (unless the grid or a left-out cell
// ends it). The layout grows around these fixed cells, the crossing places
// through the answer's letters as any others, and the fill gives the
// answer's place the image word alone. Theme words are fixed alike, each
// after a plain clue cell of its own.

#include <random>
#include <vector>

#include "GridModel.h"
#include "MagazineLayout.h"
#include "WordRecord.h"

namespace wl::magazine {

struct TPlannedPicture {
  TPictureBlock Block;     // ImageNumber 0: a theme word, no block
  std::int32_t Entry = 0;  // the answer: the image word's vocabulary entry
  int Len = 0;
  bool Across = true;
  int First = 0;   // layout index of the answer's first letter
  int Head = 0;    // layout index of the block's cell that heads it
  int End = -1;    // layout index of the clue cell after its last letter, -1: none needed
};

struct TPicturePlan {
  std::vector<TPlannedPicture> Pictures;
  std::vector<TPlannedPicture> Themes;  // the theme words that found room
  std::vector<bool> Fixed;    // per layout index: a cell the layout keeps as it is
  std::vector<bool> Blocked;  // row-major: left-out cells and the blocks' cells but their heads

  bool Empty() const { return Pictures.empty() && Themes.empty(); }
};

// Up to model.ImagesCount of model.PictureWords, each at the first of a
// few random places that fits: inside the grid, clear of left-out cells
// and of the other pictures, ImagesInterval cells from any other block,
// the answer within the longest word and the quota of its length; then
// each of model.ThemeEntries alike, after a clue cell. layout was reset to
// the grid (its indexes are used); blocked as for it.
// What a plan holds: every picture and theme word, the theme words alone
// (they must stand; pictures may be left out), or nothing.
enum class TPlanScope { psAll, psThemes, psNone };

TPicturePlan PlanPictures(const TGridModel& model, const std::vector<TWordRecord>& words,
                          const std::vector<bool>& blocked, const TLayout& layout, std::mt19937& random,
                          TPlanScope scope = TPlanScope::psAll);

// The fixed cells' kinds set into a pattern.
void FixCells(TLayout& layout, const TPicturePlan& plan);

// The usable cells a local search may change.
std::vector<int> FreeCells(const TLayout& layout, const TPicturePlan& plan);

// As TLayout::Generate, the fixed cells kept; valid also needs every
// answer headed from its block alone (AnswerSlots).
bool GenerateAround(TLayout& layout, const TPicturePlan& plan, const TLayoutLimits& limits,
                    const TLayoutWeights& weights, std::mt19937& random, int tries, const TLayout::TYield& yield);

// After Evaluate: each picture's answer place (a slot index), then each
// theme word's, or an empty list when one is not exactly its answer's run
// headed by its clue cell (a picture's heading nothing else).
std::vector<int> AnswerSlots(const TLayout& layout, const TPicturePlan& plan);

}  // namespace wl::magazine
