#include "Ipuz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ExchangePuzzle.h"
#include "Text1251.h"

namespace wl {
namespace {

// Where files of the first ipuz version of this program kept the clue cell.
constexpr const char* kOldClueCellKey = "net.wordloom.cluecell";

QString Unicode(std::string_view cp1251) { return QString::fromUtf8(Cp1251ToUtf8(cp1251)); }
std::string Windows1251(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

// ipuz cells are [column, row], counted from 1 as the common players read them.
QJsonArray CellRef(int x, int y) { return QJsonArray{x, y}; }

QString DataUrl(const std::string& png) { return QString::fromStdString(PngDataUrl(png)); }

QJsonObject ClueObject(const TExchangeClue& c, const TPictureImages& pictures) {
  QJsonArray cells;
  for (int i = 0; i < c.Length; ++i) cells.append(CellRef(c.CellX(i), c.CellY(i)));
  QJsonObject clue{{"number", c.Number},
                   {"clue", Unicode(c.Text)},
                   {"answer", Unicode(c.Word)},
                   {"enumeration", QString::number(c.Length)},
                   {"cells", cells},
                   {"location", CellRef(c.ClueX, c.ClueY)}};
  // A picture clues its answer: the clue shows it.
  if (const TPictureImage* image = c.Picture > 0 ? PictureImageAt(pictures, c.ClueX, c.ClueY) : nullptr)
    clue["image"] = DataUrl(image->Whole);
  return clue;
}

// A picture block's cell: a block with its part of the picture behind it
// (a picture that cannot be read leaves it a plain block).
QJsonValue PictureCell(const TPictureImages& pictures, int x, int y) {
  const TPictureImage* image = PictureImageAt(pictures, x, y);
  if (!image) return kIpuzBlock;
  return QJsonObject{{"cell", kIpuzBlock}, {"style", QJsonObject{{"imagebg", DataUrl(image->CellAt(x, y))}}}};
}

}  // namespace

std::string IpuzBytes(const TRenderInput& input, const TDocumentInfo& info, const TPictureImages& pictures) {
  const TExchangePuzzle p = ExchangePuzzleOf(input);
  QJsonArray puzzle, solution;
  for (int y = 1; y <= p.Height; ++y) {
    QJsonArray puzzleRow, solutionRow;
    for (int x = 1; x <= p.Width; ++x) {
      const TExchangeCell& cell = p.At(x, y);
      switch (cell.Kind) {
        case ekClue:
          puzzleRow.append(kIpuzBlock);
          solutionRow.append(kIpuzBlock);
          break;
        case ekPicture:
          puzzleRow.append(PictureCell(pictures, x, y));
          solutionRow.append(kIpuzBlock);
          break;
        case ekLetter:
          puzzleRow.append(cell.Number);  // 0: the empty cell
          solutionRow.append(Unicode(std::string_view(&cell.Letter, 1)));
          break;
        case ekOutside:
          puzzleRow.append(QJsonValue::Null);
          solutionRow.append(QJsonValue::Null);
          break;
      }
    }
    puzzle.append(puzzleRow);
    solution.append(solutionRow);
  }

  QJsonArray across, down;
  for (const TExchangeClue& c : p.Clues) (c.Across ? across : down).append(ClueObject(c, pictures));

  QJsonObject root;
  root["version"] = "http://ipuz.org/v2";
  root["kind"] = QJsonArray{kIpuzCrosswordKind, kIpuzArrowwordKind};
  root["origin"] = "Wordloom";
  root["title"] = Unicode(info.Title);
  root["author"] = Unicode(info.Author);
  root["dimensions"] = QJsonObject{{"width", p.Width}, {"height", p.Height}};
  root["block"] = kIpuzBlock;
  root["clueplacement"] = "blocks";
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
      const QJsonValue location = c.contains("location") ? c["location"] : c[kOldClueCellKey];
      clue.ClueX = CellCoordinate(location, 0, puzzle.Width);
      clue.ClueY = CellCoordinate(location, 1, puzzle.Height);
      clue.Word = Windows1251(c["answer"].toString());
      clue.Clue = Windows1251(c["clue"].toString());
      puzzle.Clues.push_back(clue);
    }
  }
  return puzzle;
}

}  // namespace wl
