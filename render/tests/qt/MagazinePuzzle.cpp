#include "MagazinePuzzle.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PuzzleFixture.h"
#include "Text1251.h"
#include "WordList.h"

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

const TBuiltPuzzle& MagazinePicturePuzzle20() {
  // The bitmaps stay while the process may export the puzzle.
  static const struct TBitmapFolder {
    std::filesystem::path Path = std::filesystem::temp_directory_path() /
                                 ("wordloom-exchange-pictures-" + std::to_string(::getpid()));
    TBitmapFolder() { std::filesystem::create_directories(Path); }
    ~TBitmapFolder() { std::filesystem::remove_all(Path); }
  } folder;
  static TBuiltPuzzle built;
  static const bool once = [] {
    const std::filesystem::path& dir = folder.Path;
    test::TEngineFixture& f = built.Fixture;
    f.Settings.SetGridCols(20);
    f.Settings.SetGridRows(20);
    f.Settings.SetMagazine(true);
    f.Settings.SetImagesPath(StoredPath(dir));
    f.Settings.SetImagesCountText("3");
    f.Settings.SetImagesIntervalText("2");
    std::vector<std::string> lines = test::RandomVocabulary(
        7, "\xC0\xC1\xC2\xC5\xC8\xCA\xCB\xCD\xCE\xD0\xD1\xD2", {40, 300, 900, 900, 900, 900, 900, 900});
    for (const char* image : {"КОТ #1", "ЛИСА #2", "СЛОН #3", "ВОЛК #4", "ОРЁЛ #5", "КРОТ #6", "НОРКА #9"}) {
      lines.push_back(Utf8ToCp1251(image));
      std::ofstream(FsPath(StoredPath(dir) + "\\" + EntryWord(lines.back()) + ".bmp"), std::ios::binary)
          << fixture::BitmapBytes(40, 40, kPictureTop, kPictureBottom);
    }
    f.SetEntries(lines);
    f.Prepare();
    for (int result = 0; result < 8; ++result) {
      built.Outcome = f.Build(0, fmMagazine);
      if (built.Outcome == TBuildOutcome::boComplete && !f.Engine.PlaceList().Pictures.empty()) break;
    }
    return true;
  }();
  (void)once;
  return built;
}

}  // namespace wl::testing
