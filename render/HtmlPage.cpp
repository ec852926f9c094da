#include "HtmlPage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "ExchangePuzzle.h"
#include "MarkupText.h"
#include "Text1251.h"

namespace wl {

// The page's template and script (render/web), compiled into the program.
extern const unsigned char kSolvePageHtmlBytes[];
extern const std::size_t kSolvePageHtmlSize;
extern const unsigned char kSolvePageJsBytes[];
extern const std::size_t kSolvePageJsSize;

namespace {

// A JSON string of UTF-8 text, fit to stand inside a script element: no
// "<" can close it.
std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Text(std::string_view cp1251) { return JsonString(Cp1251ToUtf8(cp1251)); }

std::string Colour(TColor c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return JsonString(text);
}

std::string Point(TPoint p) { return std::to_string(p.X) + " " + std::to_string(p.Y); }

// The arrow's line up to the border of its clue cell (the picture draws the
// clue cell over the rest), and its bend.
std::string ArrowLine(const TExchangeClue& c) {
  const TCellGeometry g = CellGeometryOf(kNominalCellSize);
  const TRect square = g.CellSquare(c.ClueX, c.ClueY);
  const TPoint from = c.Arrow.Point, to = c.Arrow.Clue;
  // Where the line from the first letter enters the clue cell's square.
  auto entry = [](int p, int q, int low, int high) {
    if (p < low) return static_cast<double>(low - p) / (q - p);
    if (p > high) return static_cast<double>(high - p) / (q - p);
    return 0.0;
  };
  const double t = std::max(entry(from.X, to.X, square.Left, square.Right),
                            entry(from.Y, to.Y, square.Top, square.Bottom));
  const TPoint border{from.X + static_cast<int>((to.X - from.X) * t), from.Y + static_cast<int>((to.Y - from.Y) * t)};
  std::string d = "M" + Point(from) + " L" + Point(border);
  if (c.Arrow.BendEnd) d += " M" + Point(from) + " L" + Point(*c.Arrow.BendEnd);
  return JsonString(d);
}

std::string Head(const TExchangeClue& c) {
  std::string points;
  for (const TPoint& p : c.Arrow.Head)
    points += (points.empty() ? "" : " ") + std::to_string(p.X) + "," + std::to_string(p.Y);
  return JsonString(points);
}

// An arrowhead is an outline, filled like a letter cell, or solid.
std::string ArrowFill(const TAppearance& look) {
  switch (look.ArrowStyle) {
    case asOutline: return JsonString("none");
    case asFilled: return Colour(look.AnswerBrush);
    case asSolid: return Colour(look.ArrowColor);
  }
  return JsonString("none");
}

std::string LookJson(const TAppearance& look) {
  return "{\"background\":" + Colour(look.BackgroundBrush) + ",\"cellBrush\":" + Colour(look.AnswerBrush) +
         ",\"cellPen\":" + Colour(look.AnswerPen) + ",\"clueBrush\":" + Colour(look.RiddleBrush) +
         ",\"cluePen\":" + Colour(look.RiddlePen) + ",\"clueInk\":" + Colour(look.RiddleColor) +
         ",\"clueFont\":" + Text(look.RiddleFont) + ",\"letterFont\":" + Text(look.AnswerFont) +
         ",\"rounded\":" + (look.CellStyle == csRounded ? "true" : "false") + ",\"arrow\":" + Colour(look.ArrowColor) +
         ",\"arrowFill\":" + ArrowFill(look) + "}";
}

// Names the puzzle in the browser's storage: the same puzzle keeps its
// progress, another starts afresh (FNV-1a of the solution and the riddles).
std::string PuzzleId(const TExchangePuzzle& p) {
  std::uint32_t hash = 2166136261u;
  auto add = [&](std::string_view bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  };
  for (const TExchangeCell& cell : p.Cells) add(std::string_view(&cell.Letter, 1));
  for (const TExchangeClue& c : p.Clues) add(c.Text);
  char text[16];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

std::string PuzzleJson(const TExchangePuzzle& p, const std::vector<TPictureBlock>& pictures,
                       const TPictureImages& images, const TAppearance& look, const std::string& title,
                       const std::string& author) {
  std::string json = "{\"id\":" + JsonString(PuzzleId(p)) +
                     ",\"lang\":" + (HasCyrillicLetters(p) ? "\"ru\"" : "\"en\"") +
                     ",\"title\":" + Text(title) + ",\"author\":" + Text(author) +
                     ",\"width\":" + std::to_string(p.Width) + ",\"height\":" + std::to_string(p.Height) +
                     ",\"unit\":" + std::to_string(kNominalCellSize) + ",\"look\":" + LookJson(look) + ",\"grid\":[";
  for (int y = 1; y <= p.Height; ++y) {
    std::string row;
    for (int x = 1; x <= p.Width; ++x) {
      const TExchangeCell& cell = p.At(x, y);
      row += cell.Kind == ekLetter ? cell.Letter : cell.Kind == ekClue ? '#' : cell.Kind == ekPicture ? '@' : '.';
    }
    json += (y > 1 ? "," : "") + Text(row);
  }
  json += "],\"clues\":[";
  for (std::size_t i = 0; i < p.Clues.size(); ++i) {
    const TExchangeClue& c = p.Clues[i];
    json += std::string(i ? "," : "") + "{\"across\":" + (c.Across ? "true" : "false") +
            ",\"x\":" + std::to_string(c.StartX) + ",\"y\":" + std::to_string(c.StartY) +
            ",\"length\":" + std::to_string(c.Length) + ",\"clueX\":" + std::to_string(c.ClueX) +
            ",\"clueY\":" + std::to_string(c.ClueY) + ",\"half\":" + std::to_string(c.Half) +
            ",\"text\":" + Text(c.Picture > 0 ? std::string() : c.Text) + ",\"line\":" + ArrowLine(c) +
            ",\"head\":" + Head(c) + "}";
  }
  // Each picture block with the answer it heads, and its picture where the
  // bitmap reads (one that cannot be read leaves the block an empty frame).
  json += "],\"pictures\":[";
  for (std::size_t b = 0; b < pictures.size(); ++b) {
    const TPictureBlock& block = pictures[b];
    const auto heads = std::find_if(p.Clues.begin(), p.Clues.end(),
                                    [&](const TExchangeClue& c) { return c.Picture == static_cast<int>(b) + 1; });
    json += std::string(b ? "," : "") + "{\"x\":" + std::to_string(block.Left) + ",\"y\":" +
            std::to_string(block.Top) + ",\"w\":" + std::to_string(block.Shape().Cols) + ",\"h\":" +
            std::to_string(block.Shape().Rows) + ",\"clue\":" +
            std::to_string(heads == p.Clues.end() ? -1 : heads - p.Clues.begin());
    if (const TPictureImage* image = PictureImageAt(images, block.Left, block.Top))
      json += ",\"src\":" + JsonString(PngDataUrl(image->Whole));
    json += "}";
  }
  return json + "]}";
}

}  // namespace

std::string HtmlPageBytes(const TRenderInput& input, const std::string& title, const std::string& author,
                          const TPictureImages& pictures) {
  const TExchangePuzzle p = ExchangePuzzleOf(input);
  const std::string_view page(reinterpret_cast<const char*>(kSolvePageHtmlBytes), kSolvePageHtmlSize);
  const std::string_view script(reinterpret_cast<const char*>(kSolvePageJsBytes), kSolvePageJsSize);
  const std::pair<std::string_view, std::string> fills[] = {
      {"@LANG@", HasCyrillicLetters(p) ? "ru" : "en"},
      {"@TITLE@", MarkupText(title)},
      {"@PUZZLE@", PuzzleJson(p, input.Places.Pictures, pictures, input.Look, title, author)},
      {"@SCRIPT@", std::string(script)},
  };
  // One pass over the template: what a fill brings is never read again.
  std::string out;
  std::size_t from = 0;
  for (;;) {
    std::size_t next = std::string_view::npos;
    const std::pair<std::string_view, std::string>* fill = nullptr;
    for (const auto& f : fills) {
      const std::size_t at = page.find(f.first, from);
      if (at < next) {
        next = at;
        fill = &f;
      }
    }
    if (!fill) break;
    out.append(page.substr(from, next - from));
    out += fill->second;
    from = next + fill->first.size();
  }
  out.append(page.substr(from));
  return out;
}

}  // namespace wl
