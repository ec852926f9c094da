/*
 * Lays out a place list as plain text in two parts, the grid and then the list of places. The grid
 * is built in two passes: the first turns each cell into a field and finds the widest, the second
 * pads the fields to that width. Letters and words are held in Windows-1251 and converted on the
 * way out, so widths are counted in characters, not bytes.
 */
#include "GridText.h"

#include <algorithm>
#include <vector>

#include "Text1251.h"

namespace wl {
namespace {

// Characters on the terminal, counting each UTF-8 sequence as one.
std::size_t DisplayWidth(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An across clue 5 whose second place 7 runs down gives "5→7↓". A letter cell without a letter
// gives "?".
std::string CellField(const TPlaceList& places, const TPlacedCell& cell) {
  switch (cell.Kind) {
    case ckPicture:
      // The cell that heads the picture's answer shows its arrow.
      if (cell.HPlace > 0) return std::to_string(cell.HPlace) + "\u2192";
      if (cell.VPlace > 0) return std::to_string(cell.VPlace) + "\u2193";
      return "\u25a3";
    case ckClue: {
      std::string field =
          cell.HPlace > 0 ? std::to_string(cell.HPlace) + "\u2192" : std::to_string(cell.VPlace) + "\u2193";
      // A double clue cell lists its second place too.
      if (cell.Place2 > 0 && cell.Place2 <= static_cast<int>(places.Places.size()))
        field += std::to_string(cell.Place2) + (places.Place(cell.Place2).Across ? "\u2192" : "\u2193");
      return field;
    }
    case ckLetter:
      return cell.Letter != 0 ? Cp1251ToUtf8(std::string(1, cell.Letter)) : "?";
    case ckEmpty:
      return ".";
    default:
      return "#";
  }
}

}  // namespace

std::string GridText(const TPlaceList& places, const TWordList& list) {
  std::vector<std::string> fields;
  std::size_t width = 1;
  for (int y = 1; y <= places.YMax; ++y)
    for (int x = 1; x <= places.XMax; ++x) {
      fields.push_back(CellField(places, places.Cell(x, y)));
      width = std::max(width, DisplayWidth(fields.back()));
    }

  std::string out;
  // Runs through fields in the same row-by-row order the first pass filled them.
  std::size_t i = 0;
  for (int y = 1; y <= places.YMax; ++y) {
    for (int x = 1; x <= places.XMax; ++x, ++i) {
      if (x > 1) out += ' ';
      // Pads on the left. The width is the maximum over these same fields, so the unsigned
      // subtraction cannot wrap.
      out.append(width - DisplayWidth(fields[i]), ' ');
      out += fields[i];
    }
    out += '\n';
  }

  out += '\n';
  for (const TPlace& place : places.Places) {
    out += std::to_string(place.Number);
    out += place.Across ? " across " : " down ";
    if (!place.Filled()) {
      out += "-\n";
      continue;
    }
    out += Cp1251ToUtf8(place.Letters());
    // Entry is not negative here, as unfilled places have been skipped. An entry past the end of
    // the list still prints its word, without explanation.
    if (static_cast<std::size_t>(place.Entry) < list.Count()) {
      const std::string explanation = EntryExplanation(list[static_cast<std::size_t>(place.Entry)].Text);
      if (!explanation.empty()) out += " " + Cp1251ToUtf8(explanation);
    }
    out += '\n';
  }
  return out;
}

}  // namespace wl
