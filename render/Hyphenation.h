#pragma once
// Where a Russian word may be broken with a hyphen, by libhyphen's
// patterns (Debian's hyphen-ru). Words are Windows-1251; the patterns come
// in their own character set, converted through a byte table made once.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace wl {

inline constexpr const char* kRussianPatterns = "/usr/share/hyphen/hyph_ru_RU.dic";

class THyphenator {
public:
  // Without readable patterns no word has a break point.
  explicit THyphenator(const std::filesystem::path& patterns);
  ~THyphenator();
  THyphenator(const THyphenator&) = delete;
  THyphenator& operator=(const THyphenator&) = delete;

  bool Loaded() const { return dict_ != nullptr; }

  // The positions k (1 .. size-1) where text may end a line as
  // text[0..k) + "-", ascending. Only the runs of Cyrillic letters are
  // hyphenated, at least two letters kept on each side; the rest of the
  // text (punctuation, digits, Latin) is never broken.
  std::vector<std::size_t> BreakPoints(std::string_view text) const;

private:
  struct TDict;
  std::unique_ptr<TDict> dict_;
};

// The Russian patterns, loaded on first use and never changed after.
const THyphenator& RussianHyphenator();

}  // namespace wl
