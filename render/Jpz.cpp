#include "Jpz.h"

#include "Base64.h"
#include "ExchangePuzzle.h"
#include "MarkupText.h"
#include "Text1251.h"

namespace wl {
namespace {

// The letters a player accepts: the Russian and the Latin alphabet, and
// whatever else the solution holds.
std::string Alphabet(const TExchangePuzzle& p) {
  std::string letters = Utf8ToCp1251("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ") + "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (const TExchangeCell& cell : p.Cells)
    if (cell.Kind == ekLetter && letters.find(cell.Letter) == std::string::npos) letters += cell.Letter;
  return MarkupText(letters);
}

// The riddles written in a clue cell, the upper half's first.
std::string ClueCellText(const TExchangePuzzle& p, int x, int y) {
  std::string upper, lower;
  for (const TExchangeClue& c : p.Clues)
    if (c.ClueX == x && c.ClueY == y) (c.Half == chLower ? lower : upper) = c.Text;
  return lower.empty() ? upper : upper + "\n" + lower;
}

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

}  // namespace

std::string JpzBytes(const TRenderInput& input, const std::string& title, const std::string& author,
                     const TPictureImages& pictures) {
  const TExchangePuzzle p = ExchangePuzzleOf(input);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  xml += "<crossword-compiler-applet xmlns=\"http://crossword.info/xml/crossword-compiler\">\n";
  xml += "<applet-settings cursor-color=\"#00B100\" selected-cells-color=\"#80FF80\">\n"
         "<completion only-if-correct=\"true\">" +
         MarkupText(HasCyrillicLetters(p) ? Utf8ToCp1251("Сканворд решён!") : "Solved!") + "</completion>\n"
         "<actions buttons-layout=\"left\"><reveal-word label=\"Reveal Word\"/><reveal-letter label=\"Reveal Letter\"/>"
         "<check label=\"Check\"/><solution label=\"Solution\"/><pencil label=\"Pencil\"/></actions>\n"
         "</applet-settings>\n";
  xml += "<rectangular-puzzle xmlns=\"http://crossword.info/xml/rectangular-puzzle\"" +
         Attribute("alphabet", Alphabet(p)) + ">\n";
  xml += "<metadata><title>" + MarkupText(title) + "</title><creator>" + MarkupText(author) +
         "</creator></metadata>\n<crossword>\n";
  xml += "<grid" + Attribute("width", std::to_string(p.Width)) + Attribute("height", std::to_string(p.Height)) +
         ">\n<grid-look numbering-scheme=\"normal\"/>\n";
  for (int y = 1; y <= p.Height; ++y) {
    for (int x = 1; x <= p.Width; ++x) {
      const TExchangeCell& cell = p.At(x, y);
      xml += "<cell" + Attribute("x", std::to_string(x)) + Attribute("y", std::to_string(y));
      switch (cell.Kind) {
        case ekLetter:
          xml += Attribute("solution", MarkupText(std::string(1, cell.Letter)));
          if (cell.Number > 0) xml += Attribute("number", std::to_string(cell.Number));
          xml += "/>\n";
          break;
        case ekClue: xml += " type=\"clue\">" + MarkupText(ClueCellText(p, x, y)) + "</cell>\n"; break;
        case ekOutside: xml += " type=\"block\"/>\n"; break;
        case ekPicture:
          // A block whose background is its part of the picture (a
          // picture that cannot be read leaves it a plain block).
          if (const TPictureImage* image = PictureImageAt(pictures, x, y))
            xml += " type=\"block\"><background-picture format=\"PNG\"><encoded-image>" +
                   Base64(image->CellAt(x, y)) + "</encoded-image></background-picture></cell>\n";
          else
            xml += " type=\"block\"/>\n";
          break;
      }
    }
  }
  xml += "</grid>\n";
  // Words are numbered in the order of the clue lists, across first.
  for (std::size_t w = 0; w < p.Clues.size(); ++w) {
    const TExchangeClue& c = p.Clues[w];
    xml += "<word" + Attribute("id", std::to_string(w + 1)) + ">";
    for (int i = 0; i < c.Length; ++i)
      xml += "<cells" + Attribute("x", std::to_string(c.CellX(i))) + Attribute("y", std::to_string(c.CellY(i))) + "/>";
    xml += "</word>\n";
  }
  for (const bool across : {true, false}) {
    xml += std::string("<clues ordering=\"normal\"><title><b>") + (across ? "Across" : "Down") + "</b></title>\n";
    for (std::size_t w = 0; w < p.Clues.size(); ++w) {
      const TExchangeClue& c = p.Clues[w];
      if (c.Across != across) continue;
      xml += "<clue" + Attribute("word", std::to_string(w + 1)) + Attribute("number", std::to_string(c.Number)) +
             Attribute("format", std::to_string(c.Length)) + ">" + MarkupText(c.Text) + "</clue>\n";
    }
    xml += "</clues>\n";
  }
  xml += "</crossword>\n</rectangular-puzzle>\n</crossword-compiler-applet>\n";
  return xml;
}

}  // namespace wl
