#include "MagazinePuzzle.h"

namespace wl::testing {

const TBuiltPuzzle& MagazinePuzzle20() {
  static TBuiltPuzzle built;
  static const bool once = [] {
    built.Fixture.Settings.SetGridCols(20);
    built.Fixture.Settings.SetGridRows(20);
    built.Fixture.PrepareBuiltin();
    built.Outcome = built.Fixture.Build(0, fmMagazine);
    return true;
  }();
  (void)once;
  return built;
}

}  // namespace wl::testing
