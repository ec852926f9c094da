#include "ProjectSettings.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "Text1251.h"
#include "Version.h"

namespace wl {
namespace {

// Windows-1251 capitals of the default replacement pairs.
constexpr char kYo = '\xA8', kYe = '\xC5', kShortI = '\xC9', kI = '\xC8', kHardSign = '\xDA',
               kSoftSign = '\xDC';

std::filesystem::path DefaultExportDir() {
  std::error_code ec;
  auto temp = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path(".") : temp;
}

}  // namespace

bool ParseInteger(const std::string& text, int& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t digits = i;
  if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) ++digits;
  if (digits == text.size()) return false;
  for (size_t k = digits; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  errno = 0;
  const long long v = std::strtoll(text.c_str() + i, nullptr, 10);
  if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

TProjectSettings::TProjectSettings(const std::filesystem::path& programDir) {
  const std::filesystem::path dir = programDir.empty() ? std::filesystem::path(".") : programDir;
  vocabularyFile_ = NativeName(dir / "data" / "voc.txt");
  std::error_code ec;
  imagesPath_ = StoredPath(std::filesystem::is_directory(dir / "img", ec) ? dir / "img" : dir);
  exportDir_ = StoredPath(DefaultExportDir());
  replacePairs_ = {TReplacePair{true, kYo, kYe}, TReplacePair{true, kShortI, kI},
                   TReplacePair{false, kHardSign, kSoftSign}};
}

void TProjectSettings::SetExportVariants(TExportVariants value) {
  if (!value.Puzzle && !value.Key) value.Key = true;
  exportVariants_ = value;
}

void TProjectSettings::SetPdfMargin(int value) { pdfMargin_ = std::clamp(value, 0, kMaxPdfMargin); }

const char* VocabularyFormatName(TVocabularyFormat format) {
  switch (format) {
    case vfDetect: return "detect";
    case vfWords: return "words";
    case vfDash: return "dash";
    case vfColon: return "colon";
    case vfTab: return "tab";
    case vfCsv: return "csv";
  }
  return "detect";
}

bool VocabularyFormatByName(std::string_view name, TVocabularyFormat& format) {
  for (TVocabularyFormat f : kVocabularyFormats)
    if (SameTextLatin(Trim(name), VocabularyFormatName(f))) {
      format = f;
      return true;
    }
  return false;
}

void TProjectSettings::SetHistorySpan(THistorySpan value) {
  value.Count = std::clamp(value.Count, 1, kMaxHistorySpan);
  historySpan_ = value;
}

void TProjectSettings::SetMinScore(int value) { minScore_ = std::clamp(value, kMinWordScore, kMaxWordScore); }

int TProjectSettings::MaxGridSide(int otherSide) const {
  return magazine_ && otherSide <= kMaxGridSize ? kMaxMagazineSide : kMaxGridSize;
}

void TProjectSettings::SetGridRows(int value) { gridRows_ = std::clamp(value, kMinGridSize, MaxGridSide(gridCols_)); }
void TProjectSettings::SetGridCols(int value) { gridCols_ = std::clamp(value, kMinGridSize, MaxGridSide(gridRows_)); }

void TProjectSettings::SetMagazine(bool value) {
  magazine_ = value;
  pdfPage_.Follow(value);
  clueShading_.Follow(value);
  riddleFace_.Follow(value);
  if (!value) {
    gridRows_ = std::min(gridRows_, kMaxGridSize);
    gridCols_ = std::min(gridCols_, kMaxGridSize);
  }
}

char TProjectSettings::CellMark(int row, int col) const {
  if (row < 0 || col < 0 || row >= kMaxMagazineSide || col >= kMaxMagazineSide) return 0;
  return marks_[row][col];
}

void TProjectSettings::SetCellMark(int row, int col, char mark) {
  if (row < 0 || col < 0 || row >= kMaxMagazineSide || col >= kMaxMagazineSide) return;
  marks_[row][col] = mark == '0' ? 0 : mark;
}

void TProjectSettings::ClearGridMarks() {
  for (int row = 0; row < gridRows_; ++row)
    for (int col = 0; col < gridCols_; ++col) marks_[row][col] = 0;
}

void TProjectSettings::SetMaxIntersections(int value) { maxIntersections_ = std::clamp(value, 2, 9); }
void TProjectSettings::SetMaxWordLength(int value) { maxWordLength_ = std::clamp(value, 4, 20); }
void TProjectSettings::SetMayChangePercent(int value) { mayChangePercent_ = std::clamp(value, 50, 100); }
void TProjectSettings::SetMayUse2(int value) { mayUse2_ = std::clamp(value, 1, 1000); }
void TProjectSettings::SetMayUse3(int value) { mayUse3_ = std::clamp(value, 1, 1000); }

int TProjectSettings::TextValue(const std::string& text, int minimum) {
  int value = 0;
  return ParseInteger(text, value) ? value : minimum;
}

int TProjectSettings::WordQuota(int length, const TWordCountByLength& counts) const {
  if (length < 2 || length > 25) return 0;
  if (length == 2) return std::min(mayUse2_, counts[2]);
  if (length == 3) return std::min(mayUse3_, counts[3]);
  return counts[length];
}

int TProjectSettings::LongestIndexedLength(int longestWord) const {
  return std::min({longestWord, std::max(gridRows_, gridCols_), maxWordLength_});
}

const std::string& VersionText() {
  static const std::string text = std::string(kFileVersion) + " " + kFileDescription + " ";
  return text;
}

}  // namespace wl
