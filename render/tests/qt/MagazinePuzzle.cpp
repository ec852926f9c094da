#include "MagazinePuzzle.h"

namespace wl::testing {

namespace {

void BuildMagazine(TBuiltPuzzle& built, int size) {
  built.Fixture.Settings.SetGridCols(size);
  built.Fixture.Settings.SetGridRows(size);
  built.Fixture.PrepareBuiltin();
  built.Outcome = built.Fixture.Build(0, fmMagazine);
}

}  // namespace

const TBuiltPuzzle& MagazinePuzzle20() {
  static TBuiltPuzzle built;
  static const bool once = (BuildMagazine(built, 20), true);
  (void)once;
  return built;
}

const TBuiltPuzzle& MagazinePuzzle30() {
  static TBuiltPuzzle built;
  static const bool once = (BuildMagazine(built, 30), true);
  (void)once;
  return built;
}

}  // namespace wl::testing
