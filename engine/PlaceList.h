#pragma once
// The read side of a build: the grid's cells and its places as everything
// after the build reads them (the picture and every export, the grid text,
// the bad-join marks, the vocabulary's UnCheckSome). The engine lists them
// in one function at the end of a build run, from the grid model; magazine
// mode lists its places directly. Nothing here points into the engine: a
// list stays valid as long as it is kept.
//
// A stopped or failed build lists what stands in the grid at that moment.
// Whether a place holds a word is what its candidate cursor says (the
// anchor's Cands and CandIdx): that is what the used marks follow, so a
// listed word is never also free for another place.

#include <cstdint>
#include <string_view>
#include <vector>

#include "GridModel.h"

namespace wl {

// One cell of the grid as a reader sees it.
struct TPlacedCell {
  TCellKind Kind = ckBlocked;
  char Letter = 0;          // letter shown in a letter cell, 0 = none
  std::int32_t HPlace = 0;  // across place through this letter / headed by this clue
  std::int32_t VPlace = 0;  // the same for down places
  std::int32_t Place2 = 0;  // double clue cell: its second place, else 0
  std::int32_t Picture = 0; // picture cell: its block (1.. in Pictures), else 0
};

// One place (a word slot) of the grid.
struct TPlace {
  std::int32_t Number = 0;  // 1.., the order the layout made the places in
  TCellPos Start;           // its first letter
  bool Across = true;       // runs across (else down)
  std::int32_t Len = 0;     // letters
  TCellPos Clue;            // its clue cell
  TCluePosition CluePosition = cpNone;
  std::int32_t Entry = -1;  // the vocabulary entry of its word, -1 while it holds none
  TWordText Word;           // that word's letters (Len of them), empty while none

  bool Filled() const { return Entry >= 0; }
  std::string_view Letters() const { return Filled() ? std::string_view(Word.Chars, static_cast<std::size_t>(Len)) : std::string_view(); }
  // The cell of its letter i (0..Len-1).
  TCellPos LetterCell(int i) const { return Across ? TCellPos{Start.X + i, Start.Y} : TCellPos{Start.X, Start.Y + i}; }
};

struct TPlaceList {
  std::int32_t XMax = 0;
  std::int32_t YMax = 0;
  std::vector<TPlacedCell> Cells;   // XMax x YMax, row by row
  std::vector<TPlace> Places;       // places 1..n in number order (Places[n - 1] is place n)
  // The filled places in the order the picture draws them, as indexes
  // into Places: the seed's order, column by column of the cell that
  // holds each place's data (its anchor); magazine mode: number order.
  std::vector<std::int32_t> DrawingOrder;
  // The picture blocks (PictureBlock.h); picture cells name theirs from 1.
  std::vector<TPictureBlock> Pictures;

  bool Exists() const { return XMax > 0 && YMax > 0; }
  // Cell (x, y), 1-based; the frame around the grid reads as blocked.
  const TPlacedCell& Cell(int x, int y) const;
  // Place n (1..Places.size()).
  const TPlace& Place(int n) const { return Places[static_cast<std::size_t>(n - 1)]; }
  // The picture block of a picture cell, or null.
  const TPictureBlock* PictureAt(int x, int y) const;
  // The filled place other than place that shares its clue cell (a double
  // clue cell), or null.
  const TPlace* CluePartner(const TPlace& place) const;
};

// The places a listed clue cell heads: one, or two for a double clue cell.
THeadedPlaces HeadedPlaces(const TPlacedCell& clue);

// Storage for a grid of model's size, so that listing allocates nothing.
void ReserveList(const TGridModel& model, TPlaceList& list);
// The cells of model: size, kinds, letters and place numbers; no places.
void ListCells(const TGridModel& model, TPlaceList& list);
// The cells and places 1..PlaceCount of a model the layout and the search
// made (each place's data in its anchor), into list's storage.
void ListPlaces(const TGridModel& model, TPlaceList& list);
TPlaceList ListPlaces(const TGridModel& model);

}  // namespace wl
