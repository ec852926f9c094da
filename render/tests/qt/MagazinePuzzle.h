#pragma once
// A 20 x 20 magazine puzzle from the built-in vocabulary, the size a
// publisher puts online, built once per test process for the exchange
// kinds' tests.

#include "EngineFixture.h"
#include "Renderer.h"

namespace wl::testing {

struct TBuiltPuzzle {
  test::TEngineFixture Fixture;
  TBuildOutcome Outcome = TBuildOutcome::boStopped;

  const TPlaceList& Places() const { return Fixture.Engine.PlaceList(); }
  TEntryTextOf EntryText() const { return WordListEntryText(Fixture.Entries()); }
};

const TBuiltPuzzle& MagazinePuzzle20();
// A 30 x 30 one, for the print kinds' page sizes.
const TBuiltPuzzle& MagazinePuzzle30();
// A 20 x 20 magazine puzzle holding picture blocks: random words and image
// words of every shape, each bitmap red over blue (kPictureTop over
// kPictureBottom); the first result that placed pictures.
inline constexpr TColor kPictureTop = 0x0000FF, kPictureBottom = 0xFF0000;
const TBuiltPuzzle& MagazinePicturePuzzle20();

}  // namespace wl::testing
