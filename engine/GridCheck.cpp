#include "GridCheck.h"

#include <map>
#include <set>
#include <string>

namespace wl {
namespace {

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

bool IsImageEntry(const std::string& text) {
  return text.size() >= 2 && text[text.size() - 2] == '#' && text.back() >= '1' && text.back() <= '9';
}

class TChecker {
public:
  TChecker(const TGridModel& m, const TProjectSettings& s, const TPreparedVocabulary& v, TCheckScope scope)
      : m_(m), s_(s), v_(v), complete_(scope == TCheckScope::csComplete) {}

  std::vector<std::string> Run() {
    CheckCells();
    if (m_.PlaceCount < 0) {
      Fail("the layout ran out of alternatives (PlaceCount " + std::to_string(m_.PlaceCount) + ")");
      return problems_;
    }
    for (int n = 1; n <= m_.PlaceCount; ++n) CheckPlace(n);
    CheckQuotas();
    return problems_;
  }

private:
  void Fail(std::string text) { problems_.push_back(std::move(text)); }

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
      }
    }
  }

  // A clue cell heads one place (its HPlace or VPlace), or two: a double
  // clue cell names its second place, of either direction, in Place2.
  void CheckClue(int x, int y, const TCell& c) {
    const int n = c.HPlace > 0 ? c.HPlace : c.VPlace;
    if ((c.HPlace > 0) == (c.VPlace > 0) || n > m_.PlaceCount || c.Place2 < 0 || c.Place2 > m_.PlaceCount ||
        c.Place2 == n) {
      Fail("clue cell " + At(x, y) + " heads " + std::to_string(c.HPlace) + "/" + std::to_string(c.VPlace) + "/" +
           std::to_string(c.Place2));
      return;
    }
    const TCell& a = m_.Anchor(n);
    if (a.ClueX != x || a.ClueY != y || a.Across != (c.HPlace > 0) || c.Across != a.Across)
      Fail("clue cell " + At(x, y) + " does not belong to place " + std::to_string(n));
    if (c.Place2 == 0) return;
    const TCell& second = m_.Anchor(c.Place2);
    if (second.ClueX != x || second.ClueY != y)
      Fail("clue cell " + At(x, y) + " does not belong to place " + std::to_string(c.Place2));
  }

  // The clue stands at one of the seven positions around the first letter
  // (offsets for an across place; a down place exchanges them). An
  // independent copy of the grid model's table on purpose: a fault in that
  // table must not pass its own check.
  static bool IsCluePosition(const TCell& a) {
    static constexpr int kOffsets[7][2] = {{-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const int dx = a.ClueX - a.StartX;
    const int dy = a.ClueY - a.StartY;
    for (const auto& o : kOffsets)
      if (a.Across ? (dx == o[0] && dy == o[1]) : (dx == o[1] && dy == o[0])) return true;
    return false;
  }

  void CheckPlace(int n) {
    const std::string name = "place " + std::to_string(n);
    const TCellPos pos = m_.Places[n];
    const TCell& a = m_.Anchor(n);
    if (a.Len < 2 || a.Len > m_.MaxWordLen) {
      Fail(name + " has length " + std::to_string(a.Len));
      return;
    }
    lengths_[a.Len]++;
    const int dx = a.Across ? 1 : 0;
    const int dy = a.Across ? 0 : 1;
    bool anchorInRun = false;
    int crossings = 0;
    for (int i = 0; i < a.Len; ++i) {
      const int x = a.StartX + i * dx;
      const int y = a.StartY + i * dy;
      const TCell& c = m_.Cell(x, y);
      if (x == pos.X && y == pos.Y) anchorInRun = true;
      if (c.Kind != ckLetter || (a.Across ? c.HPlace : c.VPlace) != n)
        Fail(name + ": cell " + At(x, y) + " is not its letter (kind " + std::to_string(c.Kind) + ", places " +
             std::to_string(c.HPlace) + "/" + std::to_string(c.VPlace) + ")");
      if ((a.Across ? c.VPlace : c.HPlace) > 0) crossings++;
    }
    if (!anchorInRun) Fail(name + ": its anchor " + At(pos.X, pos.Y) + " is not one of its cells");
    const int beforeKind = m_.Cell(a.StartX - dx, a.StartY - dy).Kind;
    if (beforeKind == ckLetter) Fail(name + ": the cell before its first letter is a letter");
    const int afterKind = m_.Cell(a.StartX + a.Len * dx, a.StartY + a.Len * dy).Kind;
    if (afterKind < ckClue) Fail(name + ": the cell after its last letter is not a clue or blocked cell");
    if (crossings != a.Crossings) Fail(name + ": counts " + std::to_string(a.Crossings) + " crossings, has " +
                                       std::to_string(crossings));
    if (crossings > m_.MaxCross) Fail(name + ": " + std::to_string(crossings) + " crossings");
    const TCell& clue = m_.Cell(a.ClueX, a.ClueY);
    const THeadedPlaces headed = HeadedPlaces(clue);
    if (clue.Kind != ckClue || (headed.Place[0] != n && headed.Place[1] != n))
      Fail(name + ": its clue cell " + At(a.ClueX, a.ClueY) + " does not head it");
    if (!IsCluePosition(a)) Fail(name + ": its clue cell " + At(a.ClueX, a.ClueY) + " is not beside its first letter");
    CheckCursor(name, a);
    if (complete_) CheckWord(name, a, dx, dy);
  }

  // In any state, stopped builds too: the word the anchor's candidate
  // cursor names is marked used, so no other place can take it.
  void CheckCursor(const std::string& name, const TCell& a) {
    const int w = m_.PlacedWordIndex(a);
    if (w < 0) return;
    if (static_cast<std::size_t>(w) >= m_.WordFlags.size())
      Fail(name + " holds word index " + std::to_string(w));
    else if (!m_.WordFlags[static_cast<std::size_t>(w)].Used)
      Fail(name + ": its word is not marked used");
  }

  void CheckWord(const std::string& name, const TCell& a, int dx, int dy) {
    if (a.Cands == kNoNode) {
      Fail(name + " holds no word");
      return;
    }
    const int w = m_.PlacedWordIndex(a);
    const auto& words = *v_.Words;
    if (w < 0 || w >= static_cast<int>(words.size())) {
      Fail(name + " holds word index " + std::to_string(w));
      return;
    }
    const TWordRecord& record = words[static_cast<std::size_t>(w)];
    const std::string text(record.Word());
    if (record.Length != a.Len) Fail(name + ": word " + text + " does not have its length");
    if (v_.List != nullptr && static_cast<std::size_t>(w) < v_.List->Count()) {
      const TWordEntry& entry = (*v_.List)[static_cast<std::size_t>(w)];
      if (!entry.Checked) Fail(name + ": word " + text + " is unchecked");
      if (IsImageEntry(entry.Text)) Fail(name + ": word " + text + " is an image word");
    }
    if (v_.Scores != nullptr && static_cast<std::size_t>(w) < v_.Scores->size() &&
        (*v_.Scores)[static_cast<std::size_t>(w)] < s_.MinScore())
      Fail(name + ": word " + text + " scores below the minimum");
    if (!usedEntries_.insert(w).second) Fail(name + ": entry " + std::to_string(w) + " is used twice");
    if (!usedTexts_.insert(text).second) Fail(name + ": word " + text + " stands twice");
    for (int i = 0; i < a.Len && i < record.Length; ++i) {
      const TCell& c = m_.Cell(a.StartX + i * dx, a.StartY + i * dy);
      if (c.Letter != record.Chars[i])
        Fail(name + ": cell " + At(a.StartX + i * dx, a.StartY + i * dy) + " disagrees with word " + text);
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
  const TProjectSettings& s_;
  const TPreparedVocabulary& v_;
  const bool complete_;
  std::vector<std::string> problems_;
  std::map<int, int> lengths_;
  std::set<int> usedEntries_;
  std::set<std::string> usedTexts_;
};

}  // namespace

std::vector<std::string> CheckGrid(const TGridModel& model, const TProjectSettings& settings,
                                   const TPreparedVocabulary& vocabulary, TCheckScope scope) {
  return TChecker(model, settings, vocabulary, scope).Run();
}

}  // namespace wl
