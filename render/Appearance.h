#pragma once
// The look of a rendered scanword: fonts, sizes and colours of riddles and
// answer letters, cell fills and outlines, arrows and the cell shape. One
// set exists for the whole application; it is never stored in a file.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wl {

// 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// How arrowheads are filled, in the order the arrow button cycles through.
enum TArrowStyle {
  asOutline,  // outline only, what lies below shows through
  asFilled,   // filled with AnswerBrush
  asSolid,    // filled with ArrowColor
};

enum TCellStyle {
  csRounded,  // corners a quarter of an ellipse half a cell wide and high
  csSquare,
};

// How riddle texts are set in their cells.
enum TTextLayout {
  tlClassic,  // wrapped at blanks, a word cut between any characters; what does not fit is dropped
  tlTypeset,  // between words, inside a word only at a hyphenation point; the font shrinks to fit
};

// The tint shaded clue cells take instead of the default white fill, a
// light grey that stays light on any printer.
inline constexpr TColor kClueTint = 0xE0E0E0;

inline constexpr int kMinRiddleSize = 4, kMaxRiddleSize = 24;
inline constexpr int kMinAnswerSize = 4, kMaxAnswerSize = 36;

// The fourteen settings of the look, at their start values, and the way
// riddles are set.
struct TAppearance {
  std::string RiddleFont = "Arial";
  int RiddleSize = 9;  // points at the nominal cell size
  TColor RiddleColor = clBlack;
  std::string AnswerFont = "Arial";
  int AnswerSize = 16;
  TColor AnswerColor = clSilver;
  TColor RiddleBrush = clWhite;      // fill of clue cells
  TColor AnswerBrush = clWhite;      // fill of letter cells and of asFilled arrowheads
  TColor BackgroundBrush = clWhite;  // fill of the whole picture
  TColor RiddlePen = clBlack;        // outline of clue cells
  TColor AnswerPen = clBlack;        // outline of letter cells
  TColor ArrowColor = clBlack;
  TArrowStyle ArrowStyle = asOutline;
  TCellStyle CellStyle = csRounded;
  TTextLayout TextLayout = tlClassic;

  bool operator==(const TAppearance&) const = default;
};

// The application's one set of appearance settings. Every change, even one
// that sets a value already held, tells each observer once, so an open
// preview renders again.
class TAppearanceSettings {
public:
  using TObserver = std::function<void()>;
  using TSubscription = int;

  // The values start, and "Restore defaults" returns, at start.
  explicit TAppearanceSettings(const TAppearance& start = {}) : start_(start), values_(start) {}

  const TAppearance& Values() const { return values_; }

  // Applies edit to the values, keeps the sizes in range, then notifies.
  void Change(const std::function<void(TAppearance&)>& edit);
  void SetArrowStyle(TArrowStyle style);
  // The arrow button: outline -> filled -> solid -> outline.
  void NextArrowStyle();
  void SetCellStyle(TCellStyle style);
  // The cells button: rounded <-> square.
  void ToggleCellStyle();
  void SetTextLayout(TTextLayout layout);
  // Every field back to its start value, with one notification.
  void RestoreDefaults();

  TSubscription Subscribe(TObserver observer);
  void Unsubscribe(TSubscription subscription);

private:
  void Notify() const;

  TAppearance start_;
  TAppearance values_;
  std::vector<std::pair<TSubscription, TObserver>> observers_;
  TSubscription nextSubscription_ = 1;
};

// The start values of the windows and the command line: typeset riddles,
// unless the classic wrap is asked for.
inline TAppearance StartAppearance(bool classicWrap = false) {
  TAppearance look;
  look.TextLayout = classicWrap ? tlClassic : tlTypeset;
  return look;
}

}  // namespace wl
