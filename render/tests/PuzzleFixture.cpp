#include "PuzzleFixture.h"

#include <algorithm>
#include <cassert>

#include "Text1251.h"

namespace wl::fixture {

TEntryTextOf TPuzzle::EntryText() const {
  return [entries = Entries](const TPlace& place) -> std::string {
    if (place.Entry < 0 || static_cast<std::size_t>(place.Entry) >= entries.size()) return {};
    return entries[static_cast<std::size_t>(place.Entry)];
  };
}

void TPuzzle::Relist() {
  // As the engine lists a model, but a filled place's entry is its
  // anchor's CandIdx.
  ListCells(Grid, Places);
  for (int n = 1; n <= Grid.PlaceCount; ++n) {
    const TCell& a = Grid.Anchor(n);
    TPlace place{n, {a.StartX, a.StartY}, a.Across, a.Len, {a.ClueX, a.ClueY},
                 CluePositionOf(a.ClueX - a.StartX, a.ClueY - a.StartY, a.Across)};
    if (a.Cands != kNoNode) {
      place.Entry = a.CandIdx;
      place.Word = Grid.WordTexts[static_cast<std::size_t>(a.CandIdx)];
      Places.DrawingOrder.push_back(n - 1);
    }
    Places.Places.push_back(place);
  }
  std::sort(Places.DrawingOrder.begin(), Places.DrawingOrder.end(), [&](int i, int j) {
    const TCellPos a = Grid.Places[static_cast<std::size_t>(i + 1)], b = Grid.Places[static_cast<std::size_t>(j + 1)];
    return a.X != b.X ? a.X < b.X : a.Y < b.Y;
  });
}

TPuzzle MakePuzzle(int cols, int rows, const std::vector<TPlaceLayout>& places) {
  TPuzzle puzzle;
  TGridModel& g = puzzle.Grid;
  g.XMax = cols;
  g.YMax = rows;
  g.Cells.assign(static_cast<std::size_t>(cols + 2) * (rows + 2), TCell{});
  for (int x = 0; x <= cols + 1; ++x) {
    for (int y = 0; y <= rows + 1; ++y) {
      TCell& c = g.Cell(x, y);
      c.CellX = x;
      c.CellY = y;
      if (x == 0 || y == 0 || x == cols + 1 || y == rows + 1) c.Kind = ckBlocked;
    }
  }
  g.Places.assign(static_cast<std::size_t>(g.N() / 2 + 1), TCellPos{});
  g.WordTexts.assign(places.size(), TWordText{});
  g.WordFlags.assign(places.size(), TWordFlag{});

  int n = 0;
  for (const TPlaceLayout& layout : places) {
    ++n;
    const int len = static_cast<int>(layout.Word.size());
    const int entry = n - 1;
    puzzle.Entries.push_back(layout.EntryText);
    // The anchor: the first of the place's cells that anchors no other place.
    TCell* anchor = nullptr;
    for (int i = 0; i < len; ++i) {
      const int x = layout.StartX + (layout.Across ? i : 0);
      const int y = layout.StartY + (layout.Across ? 0 : i);
      TCell& c = g.Cell(x, y);
      if (c.Kind == ckLetter) ++c.Crossings;
      c.Kind = ckLetter;
      (layout.Across ? c.HPlace : c.VPlace) = n;
      if (layout.Filled) c.Letter = layout.Word[static_cast<std::size_t>(i)];
      if (anchor == nullptr && c.Len == 0) {
        anchor = &c;
        g.Places[static_cast<std::size_t>(n)] = {x, y};
      }
    }
    assert(anchor && "every place needs a cell of its own to anchor it");
    TCell& clue = g.Cell(layout.ClueX, layout.ClueY);
    if (clue.Kind == ckClue) {
      // A second place from the same clue: a double clue cell.
      clue.Place2 = n;
    } else {
      clue.Kind = ckClue;
      clue.HPlace = layout.Across ? n : 0;
      clue.VPlace = layout.Across ? 0 : n;
      clue.Across = layout.Across;
    }

    anchor->Len = len;
    anchor->Across = layout.Across;
    anchor->StartX = layout.StartX;
    anchor->StartY = layout.StartY;
    anchor->ClueX = layout.ClueX;
    anchor->ClueY = layout.ClueY;
    for (int i = 0; i < len && i < 31; ++i) g.WordTexts[static_cast<std::size_t>(entry)].Chars[i] = layout.Word[i];
    if (layout.Filled) {
      anchor->Cands = 0;  // stands for a letter-tree node; the entry is CandIdx
      anchor->CandIdx = entry;
      g.WordFlags[static_cast<std::size_t>(entry)].Used = true;
    }
  }
  g.PlaceCount = n;
  g.FillPos = n + 1;
  g.Complete = true;
  puzzle.Relist();
  return puzzle;
}

TPuzzle SmallPuzzle(bool latin) {
  auto w = [latin](const char* russian, const char* english) {
    return latin ? std::string(english) : Utf8ToCp1251(russian);
  };
  TPuzzle p = MakePuzzle(
      6, 5,
      {
          {2, 1, 1, 1, true, w("КОТ", "CAT"), w("КОТ Домашнее животное", "CAT Pet that purrs")},
          {5, 2, 5, 1, false, w("СОК", "SOY"),
           w("СОК Напиток из фруктов или ягод, выжатый из плодов", "SOY Bean of the east, base of a dark salty sauce")},
          {2, 3, 2, 2, true, w("ВЕКО", "VETO"), w("ВЕКО Часть глаза", "VETO Right to refuse")},
          {1, 4, 2, 4, false, w("ЯК", "OX"), w("ЯК Горный бык", "OX Draft animal")},
          {3, 5, 4, 4, true, w("ЁЖ", "AX"), w("ЁЖ Колючий", "AX Tool for wood")},
          {6, 2, 6, 1, false, w("ЛЕС", "ELM"), w("ЛЕС Много деревьев", "ELM Tree"), false},
      });
  TGridModel& g = p.Grid;
  g.Cell(1, 1).Letter = w("Щ", "Q")[0];  // left from a removed place
  g.Cell(6, 4).Letter = ' ';
  g.Cell(2, 5).Kind = ckBlocked;
  g.Cell(5, 5).Kind = ckBlocked;
  p.Relist();
  return p;
}

std::vector<TCellPos> SmallPuzzleBackgroundCells() {
  return {{6, 1}, {1, 2}, {3, 2}, {4, 2}, {6, 2}, {1, 3}, {6, 3}, {3, 4}, {6, 4}, {2, 5}, {5, 5}, {6, 5}};
}

TPuzzle GeneratedPuzzle(int cols, int rows) {
  static const char* const kWords[] = {"ЛУНА", "ВОДА", "РЕКА", "ГОРА", "ЛИСА", "НОТА", "ПОЛЕ", "ЗИМА"};
  static const char* const kRiddles[] = {
      "Спутник нашей планеты", "Жидкость без цвета и запаха", "Течёт между берегов",
      "Высокое место над равниной", "Рыжая хитрая героиня сказок", "Знак музыкальной записи",
      "Ровное место без деревьев", "Самое холодное время года"};
  std::vector<TPlaceLayout> places;
  int k = 0;
  for (int y = 1; y <= rows; ++y) {
    for (int x0 = 1; x0 + 4 <= cols; x0 += 5, ++k) {
      const std::string word = Utf8ToCp1251(kWords[k % 8]);
      places.push_back({x0 + 1, y, x0, y, true, word, word + " " + Utf8ToCp1251(kRiddles[k % 8])});
    }
  }
  return MakePuzzle(cols, rows, places);
}

std::string BitmapBytes(int width, int height, std::uint32_t top, std::uint32_t bottom) {
  std::string b;
  auto u16 = [&](unsigned v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>(v >> 8 & 0xFF); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = rowBytes * static_cast<std::uint32_t>(height);
  b += "BM";
  u32(54 + pixels);
  u32(0);
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  u32(0);
  u32(pixels);
  u32(3780);
  u32(3780);
  u32(0);
  u32(0);
  for (int y = 0; y < height; ++y) {  // the last row first
    const std::uint32_t colour = y < height / 2 ? bottom : top;
    for (int x = 0; x < width; ++x) {
      b += static_cast<char>(colour >> 16 & 0xFF);  // blue, green, red
      b += static_cast<char>(colour >> 8 & 0xFF);
      b += static_cast<char>(colour & 0xFF);
    }
    b.append(rowBytes - static_cast<std::uint32_t>(width) * 3, '\0');
  }
  return b;
}

TPuzzle PicturePuzzle(const std::string& bitmapPath) {
  TPuzzle p = MakePuzzle(5, 3, {
      {3, 1, 2, 1, true, Utf8ToCp1251("КОТ"), Utf8ToCp1251("КОТ #1")},
      {3, 3, 2, 3, true, Utf8ToCp1251("ОСА"), Utf8ToCp1251("ОСА жалящее насекомое")},
  });
  TGridModel& g = p.Grid;
  TPictureBlock block;
  block.Left = 1;
  block.Top = 1;
  block.ImageNumber = 1;
  block.Place = 1;
  block.Path = bitmapPath;
  block.FileName = Utf8ToCp1251("КОТ.bmp");
  g.Pictures = {block};
  g.WordFlags[0].Shape = 1;
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 2; ++y) {
      g.Cell(x, y).Kind = ckPicture;
      g.Cell(x, y).Picture = 1;
    }
  for (const TCellPos at : {TCellPos{1, 3}, TCellPos{3, 2}, TCellPos{4, 2}, TCellPos{5, 2}}) g.Cell(at.X, at.Y).Kind = ckBlocked;
  p.Relist();
  return p;
}

TPuzzle DoubleCluePuzzle() {
  return MakePuzzle(4, 3, {
      {2, 1, 1, 1, true, Utf8ToCp1251("КОТ"), Utf8ToCp1251("кот домашний зверь")},
      {1, 2, 1, 1, false, Utf8ToCp1251("ЯК"), Utf8ToCp1251("як горный бык")},
      {3, 2, 2, 2, true, Utf8ToCp1251("ОН"), Utf8ToCp1251("он местоимение")},
      {2, 3, 2, 2, true, Utf8ToCp1251("ЕЛЬ"), Utf8ToCp1251("ель хвойное дерево")},
  });
}

}  // namespace wl::fixture
