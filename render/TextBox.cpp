#include "TextBox.h"

#include <algorithm>

namespace wl {
namespace {


}  // namespace

int HalfRoundedToEven(int v) {
  const int half = v / 2;
  const int rest = v % 2;  // 0, 1 or -1
  if (rest == 0 || half % 2 == 0) return half;
  return half + rest;
}

std::vector<std::string> WrapText(TSurface& surface, std::string_view text, int availW) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty() && static_cast<int>(lines.size()) < kMaxTextBoxLines) {
    std::string_view cur = rest;
    if (surface.TextWidth(cur) <= availW) {
      lines.emplace_back(cur);
      break;
    }
    while (!cur.empty() && surface.TextWidth(cur) > availW) cur.remove_suffix(1);
    const std::size_t n = cur.size();
    // A blank at 1-based position j = n .. 2 ends the line before it.
    std::size_t j = n;
    while (j >= 2 && cur[j - 1] != ' ') --j;
    if (j >= 2) {
      lines.emplace_back(cur.substr(0, j - 1));
      rest.remove_prefix(j);
      continue;
    }
    // No blank: as many characters as fit less one, but at least one, so
    // that a box too narrow for two characters still makes progress.
    const std::size_t take = std::max<std::size_t>(n > 0 ? n - 1 : 0, 1);
    lines.emplace_back(rest.substr(0, take));
    rest.remove_prefix(take);
  }
  return lines;
}

void DrawTextBox(std::string_view text, const TRect& box, TSurface& surface) {
  const int lh = surface.TextHeight("H");
  const int availW = box.Width() - 2 * kPenWidth;
  const int availH = box.Height() - 2 * kPenWidth;
  if (surface.TextWidth(text) <= availW) return DrawTextLines({std::string(text)}, 1, box, surface);
  DrawTextLines(WrapText(surface, text, availW), std::max(availH / lh, 1), box, surface);
}

void DrawTextLines(const std::vector<std::string>& lines, int maxLines, const TRect& box, TSurface& surface) {
  const int pw = kPenWidth;
  const int lh = surface.TextHeight("H");
  const int availH = box.Height() - 2 * pw;
  const int count = static_cast<int>(lines.size());
  const int visible = std::min(count, maxLines);

  // Every line is lh - pw high; the lines follow each other without gaps.
  const int lineHeight = lh - pw;
  const int off = (availH - lh * visible) / 2;
  const int skip = (count - visible) / 2;
  for (int i = skip; i < skip + visible; ++i) {
    TRect r{box.Left + pw, box.Top + pw + i * lineHeight, box.Right - 2 * pw,
            box.Top + pw + (i + 1) * lineHeight};
    r.Top += off - lh * skip;
    if (r.Top < box.Top) r.Top = box.Top + pw;
    r.Bottom += off - lh * skip;

    const std::string& s = lines[i];
    const int w = surface.TextWidth(s);
    const int th = surface.TextHeight(s);
    const int x = std::max(r.Left + HalfRoundedToEven(r.Right - r.Left - w), r.Left);
    const int y = std::max(r.Top + HalfRoundedToEven(r.Bottom - r.Top - th), r.Top);
    surface.TextRect(r, x, y, s);
  }
}

}  // namespace wl
