// The grid as the command line prints it.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "GridText.h"

namespace wl::test {
namespace {

TEST(GridText, ShowsCluesLettersLeftOutCellsAndPlaces) {
  TEngineFixture f;
  f.Settings.SetGridCols(5);
  f.Settings.SetGridRows(4);
  f.Settings.SetCellMark(0, 0, kExcludedMark);
  f.SetEntries(Lines({"АА река", "БА душа", "АБ x", "АГ y", "ГА гектар", "ББ z", "АББ аббат", "ГАБ q",
                      "АБАА w", "БААГ v", "АААГ u", "ГГАА t", "АГАБ s"}));
  f.Prepare();
  ASSERT_EQ(f.Build(), TBuildOutcome::boComplete);
  EXPECT_EQ(GridText(f.Engine.PlaceList(), f.List),
            " #  А  А  А  Г\n"
            "7→ 5↓  Б 3↓ 1↓\n"
            "4→  А  Б  А  А\n"
            "6↓  Г 2→  Б  А\n"
            "\n"
            "1 down АА река\n"
            "2 across БА душа\n"
            "3 down АБ x\n"
            "4 across АБАА w\n"
            "5 down АББ аббат\n"
            "6 down АГ y\n"
            "7 across АААГ u\n");
}

}  // namespace
}  // namespace wl::test
