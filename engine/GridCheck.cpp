#include "GridCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ClueClashes.h"

namespace wl {
namespace {

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The image number of an entry "WORD #n", 0 for a plain word.
int ImageNumberOf(const std::string& text) {
  const bool image = text.size() >= 2 && text[text.size() - 2] == '#' && text.back() >= '1' && text.back() <= '9';
  return image ? text.back() - '0' : 0;
}

class TChecker {
public:
  TChecker(const TGridModel& m, const TPlaceList& places, const TProjectSettings& s, const TPreparedVocabulary& v,
           TCheckScope scope)
      : m_(m), places_(places), s_(s), v_(v), complete_(scope == TCheckScope::csComplete) {}

  std::vector<std::string> Run() {
    CheckCells();
    if (m_.PlaceCount < 0) {
      Fail("the layout ran out of alternatives (PlaceCount " + std::to_string(m_.PlaceCount) + ")");
      return problems_;
    }
    if (static_cast<int>(places_.Places.size()) != m_.PlaceCount)
      Fail(std::to_string(places_.Places.size()) + " places listed, " + std::to_string(m_.PlaceCount) + " laid out");
    for (const TPlace& place : places_.Places) CheckPlace(place);
    CheckPictures();
    CheckQuotas();
    // Grid preparation builds the clashes for magazine projects alone.
    if (complete_ && m_.FillMode == fmMagazine && s_.FillMode() == fmMagazine) CheckClueClashes();
    return problems_;
  }

private:
  void Fail(std::string text) { problems_.push_back(std::move(text)); }
  int Count() const { return static_cast<int>(places_.Places.size()); }

  void CheckCells() {
    for (int x = 0; x <= m_.XMax + 1; ++x) {
      for (int y = 0; y <= m_.YMax + 1; ++y) {
        const TCell& c = m_.Cell(x, y);
        const bool inner = x >= 1 && x <= m_.XMax && y >= 1 && y <= m_.YMax;
        const bool leftOut = !inner || s_.IsExcluded(y - 1, x - 1);
        if (leftOut != (c.Kind == ckBlocked)) Fail("cell " + At(x, y) + " has kind " + std::to_string(c.Kind));
        if (c.Kind == ckEmpty && complete_) Fail("free cell " + At(x, y) + " in a complete grid");
        if (c.Kind == ckLetter && c.HPlace == 0 && c.VPlace == 0) Fail("letter cell " + At(x, y) + " in no place");
        if (c.Kind == ckClue) CheckClue(x, y, c);
        if (c.Kind == ckPicture) CheckPictureCell(x, y, c);
        if (inner && places_.Exists()) CheckListedCell(x, y, c);
      }
    }
  }

  void CheckListedCell(int x, int y, const TCell& c) {
    const TPlacedCell& l = places_.Cell(x, y);
    if (l.Kind != c.Kind || l.HPlace != c.HPlace || l.VPlace != c.VPlace || l.Place2 != c.Place2 ||
        l.Picture != c.Picture ||
        l.Letter != (c.Kind == ckLetter ? c.Letter : '\0'))
      Fail("cell " + At(x, y) + " is listed otherwise than it stands");
  }

  // A clue cell heads one place (its HPlace or VPlace), or two: a double
  // clue cell names its second place, of either direction, in Place2.
  void CheckClue(int x, int y, const TCell& c) {
    const int n = c.HPlace > 0 ? c.HPlace : c.VPlace;
    if ((c.HPlace > 0) == (c.VPlace > 0) || n > Count() || c.Place2 < 0 || c.Place2 > Count() || c.Place2 == n) {
      Fail("clue cell " + At(x, y) + " heads " + std::to_string(c.HPlace) + "/" + std::to_string(c.VPlace) + "/" +
           std::to_string(c.Place2));
      return;
    }
    const TPlace& p = places_.Place(n);
    if (p.Clue != TCellPos{x, y} || p.Across != (c.HPlace > 0) || c.Across != p.Across)
      Fail("clue cell " + At(x, y) + " does not belong to place " + std::to_string(n));
    if (c.Place2 == 0) return;
    if (places_.Place(c.Place2).Clue != TCellPos{x, y})
      Fail("clue cell " + At(x, y) + " does not belong to place " + std::to_string(c.Place2));
  }

  // A picture cell belongs to the block it names; only the block's cell
  // beside its answer's first letter heads a place, the block's answer.
  void CheckPictureCell(int x, int y, const TCell& c) {
    if (c.Picture < 1 || c.Picture > static_cast<int>(m_.Pictures.size()) ||
        !m_.Pictures[static_cast<std::size_t>(c.Picture - 1)].Contains(x, y)) {
      Fail("picture cell " + At(x, y) + " is not in its block " + std::to_string(c.Picture));
      return;
    }
    if (c.HPlace == 0 && c.VPlace == 0 && c.Place2 == 0) return;
    const TPictureBlock& block = m_.Pictures[static_cast<std::size_t>(c.Picture - 1)];
    const int n = c.HPlace > 0 ? c.HPlace : c.VPlace;
    if ((c.HPlace > 0) == (c.VPlace > 0) || c.Place2 != 0 || n != block.Place || n > Count() ||
        places_.Place(n).Clue != TCellPos{x, y} || places_.Place(n).Across != (c.HPlace > 0))
      Fail("picture cell " + At(x, y) + " heads " + std::to_string(c.HPlace) + "/" + std::to_string(c.VPlace) + "/" +
           std::to_string(c.Place2) + ", not its block's answer");
  }

  // Each block: a shape of the table, inside the grid, its cells its own,
  // its answer headed from it; no more blocks than the project allows, and
  // as far apart as it asks.
  void CheckPictures() {
    const auto& blocks = m_.Pictures;
    if (static_cast<int>(blocks.size()) > std::max(0, s_.ImagesCount()))
      Fail(std::to_string(blocks.size()) + " picture blocks, at most " + std::to_string(s_.ImagesCount()) + " allowed");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const TPictureBlock& b = blocks[i];
      const std::string name = "picture block " + std::to_string(i + 1);
      if (b.Shape() == TPictureShape{} || b.Left < 1 || b.Top < 1 || b.Right() > m_.XMax || b.Bottom() > m_.YMax) {
        Fail(name + " (image " + std::to_string(b.ImageNumber) + " at " + At(b.Left, b.Top) + ") is not in the grid");
        continue;
      }
      for (int x = b.Left; x <= b.Right(); ++x)
        for (int y = b.Top; y <= b.Bottom(); ++y)
          if (const TCell& c = m_.Cell(x, y); c.Kind != ckPicture || c.Picture != static_cast<int>(i + 1))
            Fail(name + ": cell " + At(x, y) + " is not its picture cell");
      if (b.Place < 1 || b.Place > Count() || !b.Contains(places_.Place(b.Place).Clue.X, places_.Place(b.Place).Clue.Y))
        Fail(name + " heads no place of its own (" + std::to_string(b.Place) + ")");
      for (std::size_t j = 0; j < i; ++j) {
        const TPictureBlock& o = blocks[j];
        // The free cells between two rectangles, across or down.
        const int gapX = std::max(o.Left - b.Right(), b.Left - o.Right()) - 1;
        const int gapY = std::max(o.Top - b.Bottom(), b.Top - o.Bottom()) - 1;
        if (std::max(gapX, gapY) < std::max(1, s_.ImagesInterval()))
          Fail(name + " stands " + std::to_string(std::max(gapX, gapY)) + " cells from picture block " +
               std::to_string(j + 1) + ", less than " + std::to_string(s_.ImagesInterval()));
      }
    }
  }

  // The position (1..7) of the clue cell around the first letter, 0 for
  // none (offsets for an across place; a down place exchanges them). An
  // independent copy of the grid model's table on purpose: a fault in that
  // table must not pass its own check.
  static int CluePosition(const TPlace& p) {
    static constexpr int kOffsets[7][2] = {{-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const int dx = p.Clue.X - p.Start.X;
    const int dy = p.Clue.Y - p.Start.Y;
    for (int i = 0; i < 7; ++i)
      if (p.Across ? (dx == kOffsets[i][0] && dy == kOffsets[i][1]) : (dx == kOffsets[i][1] && dy == kOffsets[i][0]))
        return i + 1;
    return 0;
  }

  void CheckPlace(const TPlace& p) {
    const int n = p.Number;
    const std::string name = "place " + std::to_string(n);
    if (p.Len < 2 || p.Len > m_.MaxWordLen) {
      Fail(name + " has length " + std::to_string(p.Len));
      return;
    }
    lengths_[p.Len]++;
    const int dx = p.Across ? 1 : 0;
    const int dy = p.Across ? 0 : 1;
    int crossings = 0;
    for (int i = 0; i < p.Len; ++i) {
      const TCellPos at = p.LetterCell(i);
      const TCell& c = m_.Cell(at.X, at.Y);
      if (c.Kind != ckLetter || (p.Across ? c.HPlace : c.VPlace) != n)
        Fail(name + ": cell " + At(at.X, at.Y) + " is not its letter (kind " + std::to_string(c.Kind) + ", places " +
             std::to_string(c.HPlace) + "/" + std::to_string(c.VPlace) + ")");
      if ((p.Across ? c.VPlace : c.HPlace) > 0) crossings++;
    }
    const TCellKind beforeKind = m_.Cell(p.Start.X - dx, p.Start.Y - dy).Kind;
    if (beforeKind == ckLetter) Fail(name + ": the cell before its first letter is a letter");
    const TCellKind afterKind = m_.Cell(p.Start.X + p.Len * dx, p.Start.Y + p.Len * dy).Kind;
    if (!EndsARun(afterKind)) Fail(name + ": the cell after its last letter is not a clue or blocked cell");
    if (crossings > m_.MaxCross) Fail(name + ": " + std::to_string(crossings) + " crossings");
    const TCell& clue = m_.Cell(p.Clue.X, p.Clue.Y);
    const THeadedPlaces headed = HeadedPlaces(clue);
    const bool clueKind = clue.Kind == ckClue || clue.Kind == ckPicture;
    if (!clueKind || (headed.Place[0] != n && headed.Place[1] != n))
      Fail(name + ": its clue cell " + At(p.Clue.X, p.Clue.Y) + " does not head it");
    const int position = CluePosition(p);
    if (position == 0) Fail(name + ": its clue cell " + At(p.Clue.X, p.Clue.Y) + " is not beside its first letter");
    if (position != p.CluePosition)
      Fail(name + ": listed with clue position " + std::to_string(p.CluePosition) + ", stands at " +
           std::to_string(position));
    if (p.Filled()) {
      if (static_cast<std::size_t>(p.Entry) >= m_.WordFlags.size())
        Fail(name + " holds word index " + std::to_string(p.Entry));
      else if (!m_.WordFlags[static_cast<std::size_t>(p.Entry)].Used)
        Fail(name + ": its word is not marked used");
    }
    if (SearchesPlaceByPlace(m_.FillMode)) CheckAnchor(name, p, crossings);
    if (complete_) CheckWord(name, p);
  }

  // The modes that build place by place keep each place's data in an
  // anchor, one of its cells; the list must say what the anchor holds.
  void CheckAnchor(const std::string& name, const TPlace& p, int crossings) {
    const TCellPos pos = m_.Places[static_cast<std::size_t>(p.Number)];
    const TCell& a = m_.Anchor(p.Number);
    bool anchorInRun = false;
    for (int i = 0; i < p.Len; ++i) anchorInRun = anchorInRun || p.LetterCell(i) == pos;
    if (!anchorInRun) Fail(name + ": its anchor " + At(pos.X, pos.Y) + " is not one of its cells");
    if (TCellPos{a.StartX, a.StartY} != p.Start || a.Len != p.Len || a.Across != p.Across ||
        TCellPos{a.ClueX, a.ClueY} != p.Clue)
      Fail(name + " is listed otherwise than its anchor has it");
    if (m_.PlacedWordIndex(a) != p.Entry)
      Fail(name + " is listed with entry " + std::to_string(p.Entry) + ", its cursor names " +
           std::to_string(m_.PlacedWordIndex(a)));
    if (crossings != a.Crossings)
      Fail(name + ": counts " + std::to_string(a.Crossings) + " crossings, has " + std::to_string(crossings));
  }

  void CheckWord(const std::string& name, const TPlace& p) {
    const int w = p.Entry;
    if (!p.Filled()) {
      Fail(name + " holds no word");
      return;
    }
    const auto& words = *v_.Words;
    if (w >= static_cast<int>(words.size())) {
      Fail(name + " holds word index " + std::to_string(w));
      return;
    }
    const TWordRecord& record = words[static_cast<std::size_t>(w)];
    const std::string text(record.Word());
    if (record.Length != p.Len) Fail(name + ": word " + text + " does not have its length");
    if (p.Letters() != text.substr(0, static_cast<std::size_t>(p.Len)))
      Fail(name + ": listed with the letters " + std::string(p.Letters()) + " of another word than " + text);
    if (v_.List != nullptr && static_cast<std::size_t>(w) < v_.List->Count()) {
      const TWordEntry& entry = (*v_.List)[static_cast<std::size_t>(w)];
      if (!entry.Checked) Fail(name + ": word " + text + " is unchecked");
      // An image word stands only as a picture block's answer, of its shape.
      const TCell& clue = m_.Cell(p.Clue.X, p.Clue.Y);
      const int image = ImageNumberOf(entry.Text);
      const int pictured = clue.Kind == ckPicture && clue.Picture >= 1 && clue.Picture <= static_cast<int>(m_.Pictures.size())
                               ? m_.Pictures[static_cast<std::size_t>(clue.Picture - 1)].ImageNumber
                               : 0;
      if (image != pictured)
        Fail(name + ": word " + text + " has image number " + std::to_string(image) + ", its clue " +
             std::to_string(pictured));
    }
    if (v_.Scores != nullptr && static_cast<std::size_t>(w) < v_.Scores->size() &&
        (*v_.Scores)[static_cast<std::size_t>(w)] < s_.MinScore())
      Fail(name + ": word " + text + " scores below the minimum");
    if (!usedEntries_.insert(w).second) Fail(name + ": entry " + std::to_string(w) + " is used twice");
    if (!usedTexts_.insert(text).second) Fail(name + ": word " + text + " stands twice");
    for (int i = 0; i < p.Len && i < record.Length; ++i) {
      const TCellPos at = p.LetterCell(i);
      if (m_.Cell(at.X, at.Y).Letter != record.Chars[i])
        Fail(name + ": cell " + At(at.X, at.Y) + " disagrees with word " + text);
    }
  }

  // No clue of a magazine puzzle gives another of its answers away. The
  // rule is the fill's own (TClueClashes), over the placed entries alone,
  // so the checker and the fill cannot hold different rules.
  void CheckClueClashes() {
    if (v_.List == nullptr || v_.Words == nullptr) return;
    std::vector<bool> placed(std::min(v_.List->Count(), v_.Words->size()), false);
    for (const TPlace& p : places_.Places)
      if (p.Filled() && static_cast<std::size_t>(p.Entry) < placed.size()) placed[static_cast<std::size_t>(p.Entry)] = true;
    magazine::TClueClashes clashes;
    clashes.Build(*v_.List, *v_.Words, placed, s_.ReplacePairs());
    for (const TPlace& p : places_.Places) {
      if (!p.Filled()) continue;
      for (const std::int32_t other : clashes.Of(static_cast<std::size_t>(p.Entry)))
        if (other > p.Entry)  // each pair once
          Fail("place " + std::to_string(p.Number) + ": " + std::string(p.Letters()) + " and " +
               std::string((*v_.Words)[static_cast<std::size_t>(other)].Word()) +
               " stand together, one's clue giving the other away");
    }
  }

  void CheckQuotas() {
    static const TWordCountByLength kNoCounts{};
    const TWordCountByLength& counts = v_.Counts ? *v_.Counts : kNoCounts;
    for (int length = 2; length <= 25; ++length) {
      const int quota = s_.WordQuota(length, counts);
      const int count = lengths_.count(length) ? lengths_.at(length) : 0;
      if (count > quota)
        Fail(std::to_string(count) + " places of length " + std::to_string(length) + ", quota " +
             std::to_string(quota));
      if (m_.WordsLeft[length] != quota - count)
        Fail("WordsLeft[" + std::to_string(length) + "] is " + std::to_string(m_.WordsLeft[length]) +
             ", expected " + std::to_string(quota - count));
    }
  }

  const TGridModel& m_;
  const TPlaceList& places_;
  const TProjectSettings& s_;
  const TPreparedVocabulary& v_;
  const bool complete_;
  std::vector<std::string> problems_;
  std::map<int, int> lengths_;
  std::set<int> usedEntries_;
  std::set<std::string> usedTexts_;
};

}  // namespace

std::vector<std::string> CheckGrid(const TGridModel& model, const TPlaceList& places, const TProjectSettings& settings,
                                   const TPreparedVocabulary& vocabulary, TCheckScope scope) {
  return TChecker(model, places, settings, vocabulary, scope).Run();
}

}  // namespace wl
