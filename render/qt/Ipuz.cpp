#include "Ipuz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CellGeometry.h"
#include "Text1251.h"

namespace wl {
namespace {

constexpr const char* kClueCellKey = "net.wordloom.cluecell";
constexpr const char* kArrowKey = "net.wordloom.arrow";

QString Unicode(std::string_view cp1251) { return QString::fromUtf8(Cp1251ToUtf8(cp1251)); }
std::string Windows1251(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

// ipuz cells are [column, row], counted from 1.
QJsonArray CellRef(int x, int y) { return QJsonArray{x, y}; }

const char* ArrowName(TArrowCase c) {
  switch (c) {
    case acAcrossBent:
    case acDownBent: return "bent";
    case acAcrossStraight:
    case acDownStraight: return "straight";
  }
  return "straight";
}

bool IsShownLetter(const TCell& cell) {
  return cell.Kind == ckLetter && static_cast<unsigned char>(cell.Letter) > 32;
}

}  // namespace

std::string IpuzBytes(const TRenderInput& input, const TDocumentInfo& info) {
  const TGridModel& grid = input.Grid;
  const std::vector<const TCell*> anchors = FilledAnchors(grid);
  std::vector<bool> clueCell(static_cast<std::size_t>(grid.XMax * grid.YMax), false);
  for (const TCell* a : anchors) clueCell[static_cast<std::size_t>((a->ClueY - 1) * grid.XMax + a->ClueX - 1)] = true;

  QJsonArray puzzle, solution;
  for (int y = 1; y <= grid.YMax; ++y) {
    QJsonArray puzzleRow, solutionRow;
    for (int x = 1; x <= grid.XMax; ++x) {
      const TCell& cell = grid.Cell(x, y);
      if (clueCell[static_cast<std::size_t>((y - 1) * grid.XMax + x - 1)]) {
        puzzleRow.append("#");
        solutionRow.append("#");
      } else if (IsShownLetter(cell)) {
        puzzleRow.append(0);
        solutionRow.append(Unicode(std::string_view(&cell.Letter, 1)));
      } else {
        puzzleRow.append(QJsonValue::Null);
        solutionRow.append(QJsonValue::Null);
      }
    }
    puzzle.append(puzzleRow);
    solution.append(solutionRow);
  }

  QJsonArray across, down;
  int number = 0;
  for (const TCell* a : anchors) {
    QJsonArray cells;
    std::string word;
    for (int i = 0; i < a->Len; ++i) {
      const int x = a->StartX + (a->Across ? i : 0), y = a->StartY + (a->Across ? 0 : i);
      cells.append(CellRef(x, y));
      word += grid.Cell(x, y).Letter;
    }
    QJsonObject clue;
    clue["number"] = ++number;
    clue["clue"] = Unicode(ExplanationOf(input, *a));
    clue["answer"] = Unicode(word);
    clue["enumeration"] = a->Len;
    clue["cells"] = cells;
    clue[kClueCellKey] = CellRef(a->ClueX, a->ClueY);
    clue[kArrowKey] = ArrowName(ArrowOf(*a, kNominalCellSize).Case);
    (a->Across ? across : down).append(clue);
  }

  QJsonObject root;
  root["version"] = "http://ipuz.org/v2";
  root["kind"] = QJsonArray{kIpuzArrowwordKind};
  root["origin"] = "Wordloom";
  root["title"] = Unicode(info.Title);
  root["author"] = Unicode(info.Author);
  root["dimensions"] = QJsonObject{{"width", grid.XMax}, {"height", grid.YMax}};
  root["empty"] = 0;
  root["block"] = "#";
  root["puzzle"] = puzzle;
  root["solution"] = solution;
  root["clues"] = QJsonObject{{"Across", across}, {"Down", down}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

namespace {

int CellCoordinate(const QJsonValue& ref, int index, int limit) {
  const int v = ref.toArray().at(index).toInt(0);
  if (v < 1 || v > limit) throw TIpuzError("a cell outside the grid");
  return v;
}

}  // namespace

TIpuzPuzzle ReadIpuz(const std::string& bytes) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
  if (document.isNull() || !document.isObject()) throw TIpuzError("not JSON: " + error.errorString().toStdString());
  const QJsonObject root = document.object();
  if (!root["version"].toString().startsWith("http://ipuz.org/v")) throw TIpuzError("not an ipuz file");
  if (!root["kind"].toArray().contains(QJsonValue(kIpuzArrowwordKind))) throw TIpuzError("not an arrowword");

  TIpuzPuzzle puzzle;
  puzzle.Title = Windows1251(root["title"].toString());
  puzzle.Author = Windows1251(root["author"].toString());
  puzzle.Width = root["dimensions"]["width"].toInt(0);
  puzzle.Height = root["dimensions"]["height"].toInt(0);
  if (puzzle.Width < 1 || puzzle.Height < 1) throw TIpuzError("no dimensions");
  const QJsonArray rows = root["solution"].toArray();
  if (rows.size() != puzzle.Height) throw TIpuzError("the solution has another height");
  for (const QJsonValue& rowValue : rows) {
    const QJsonArray row = rowValue.toArray();
    if (row.size() != puzzle.Width) throw TIpuzError("a solution row of another width");
    std::string line;
    for (const QJsonValue& cell : row) {
      const std::string text = cell.isString() ? Windows1251(cell.toString()) : std::string();
      line += text.size() == 1 ? text[0] : ' ';
    }
    puzzle.Solution.push_back(line);
  }
  for (const char* direction : {"Across", "Down"}) {
    for (const QJsonValue& value : root["clues"][direction].toArray()) {
      const QJsonObject c = value.toObject();
      const QJsonArray cells = c["cells"].toArray();
      if (cells.isEmpty()) throw TIpuzError("a clue without cells");
      TIpuzClue clue;
      clue.Across = std::string_view(direction) == "Across";
      clue.StartX = CellCoordinate(cells.first(), 0, puzzle.Width);
      clue.StartY = CellCoordinate(cells.first(), 1, puzzle.Height);
      clue.ClueX = CellCoordinate(c[kClueCellKey], 0, puzzle.Width);
      clue.ClueY = CellCoordinate(c[kClueCellKey], 1, puzzle.Height);
      clue.Word = Windows1251(c["answer"].toString());
      clue.Clue = Windows1251(c["clue"].toString());
      puzzle.Clues.push_back(clue);
    }
  }
  return puzzle;
}

}  // namespace wl
