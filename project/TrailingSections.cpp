#include "TrailingSections.h"

#include <vector>

#include "Text1251.h"

namespace wl {
namespace {

const TProjectSettings& StartValues() {
  static const TProjectSettings start;
  return start;
}

std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  std::size_t begin = 0;
  while (begin <= list.size()) {
    std::size_t end = list.find(',', begin);
    if (end == std::string::npos) end = list.size();
    items.push_back(Trim(std::string_view(list).substr(begin, end - begin)));
    begin = end + 1;
  }
  return items;
}

bool Has(const std::vector<std::string>& items, const char* name) {
  for (const std::string& item : items)
    if (SameTextLatin(item, name)) return true;
  return false;
}

std::optional<std::string> WriteKinds(const TProjectSettings& s) {
  std::string list;
  for (TOutputKind kind : KindsStoredIn(ksKinds))
    if (s.ExportFormat(kind)) list += (list.empty() ? "" : ",") + std::string(KindExtension(kind));
  if (list.empty()) return std::nullopt;
  return list;
}

void ReadKinds(const std::string* value, TProjectSettings& s) {
  const std::vector<std::string> items = value ? Items(*value) : std::vector<std::string>{};
  for (TOutputKind kind : KindsStoredIn(ksKinds)) s.SetExportFormat(kind, Has(items, KindExtension(kind)));
}

std::optional<std::string> WriteVariant(const TProjectSettings& s) {
  const TExportVariants v = s.ExportVariants();
  if (v == StartValues().ExportVariants()) return std::nullopt;
  if (v.Puzzle && v.Key) return "puzzle,key";
  return v.Puzzle ? "puzzle" : "key";
}

void ReadVariant(const std::string* value, TProjectSettings& s) {
  TExportVariants v = StartValues().ExportVariants();
  if (value) {
    const std::vector<std::string> items = Items(*value);
    const TExportVariants named{Has(items, "puzzle"), Has(items, "key")};
    if (named.Puzzle || named.Key) v = named;
  }
  s.SetExportVariants(v);
}

// A setting's values and the names the file gives them.
template <typename T>
struct TNamed {
  T Value;
  const char* Name;
};

template <typename T, std::size_t N>
std::optional<std::string> NameOf(const TNamed<T> (&names)[N], T value) {
  for (const TNamed<T>& named : names)
    if (named.Value == value) return named.Name;
  return std::nullopt;
}

// Names are matched in any case, blanks around them left out.
template <typename T, std::size_t N>
std::optional<T> FindByName(const TNamed<T> (&names)[N], const std::string& text) {
  const std::string name = Trim(text);
  for (const TNamed<T>& named : names)
    if (SameTextLatin(name, named.Name)) return named.Value;
  return std::nullopt;
}

constexpr TNamed<TPdfPage> kPages[] = {
    {pgA4, "A4"}, {pgA5, "A5"}, {pgLetter, "Letter"}, {pgPicture, "Picture"}, {pgAuto, "auto"}};

std::optional<std::string> WritePage(const TProjectSettings& s) {
  if (s.PdfPage() == StartPdfPage(s.Magazine())) return std::nullopt;
  return NameOf(kPages, s.PdfPage());
}

// The file's mode is read after its page: the page is kept as named and
// follows the mode only when it turns out to be the mode's start value.
void ReadPage(const std::string* value, TProjectSettings& s) {
  s.ResetPdfPage();
  if (!value) return;
  if (const std::optional<TPdfPage> page = FindByName(kPages, *value)) s.KeepPdfPage(*page);
}

constexpr TNamed<TClueShading> kShadings[] = {{shNone, "none"}, {shPrint, "print"}, {shEvery, "all"}};

std::optional<std::string> WriteShading(const TProjectSettings& s) {
  if (s.ClueShading() == StartClueShading(s.Magazine())) return std::nullopt;
  return NameOf(kShadings, s.ClueShading());
}

// Read after the file's mode (sections are read in table order).
void ReadShading(const std::string* value, TProjectSettings& s) {
  s.ResetClueShading();
  if (!value) return;
  if (const std::optional<TClueShading> shading = FindByName(kShadings, *value)) s.SetClueShading(*shading);
}

constexpr TNamed<TRiddleFace> kRiddleFaces[] = {{rfLook, "look"}, {rfNarrow, "narrow"}};

std::optional<std::string> WriteRiddleFace(const TProjectSettings& s) {
  if (s.RiddleFace() == StartRiddleFace(s.Magazine())) return std::nullopt;
  return NameOf(kRiddleFaces, s.RiddleFace());
}

// Read after the file's mode (sections are read in table order).
void ReadRiddleFace(const std::string* value, TProjectSettings& s) {
  s.ResetRiddleFace();
  if (!value) return;
  if (const std::optional<TRiddleFace> face = FindByName(kRiddleFaces, *value)) s.SetRiddleFace(*face);
}

std::optional<std::string> WriteMargin(const TProjectSettings& s) {
  if (s.PdfMargin() == StartValues().PdfMargin()) return std::nullopt;
  return std::to_string(s.PdfMargin());
}

void ReadMargin(const std::string* value, TProjectSettings& s) {
  int margin = StartValues().PdfMargin();
  if (value && !ParseInteger(*value, margin)) margin = StartValues().PdfMargin();
  s.SetPdfMargin(margin);
}

std::optional<std::string> WriteKeyLayout(const TProjectSettings& s) {
  if (s.KeyLayout() == StartValues().KeyLayout()) return std::nullopt;
  return s.KeyLayout() == klBelow ? "below" : "page";
}

void ReadKeyLayout(const std::string* value, TProjectSettings& s) {
  s.SetKeyLayout(value && SameTextLatin(Trim(*value), "below") ? klBelow : StartValues().KeyLayout());
}

std::optional<std::string> WriteFillMode(const TProjectSettings& s) {
  if (s.Magazine() == StartValues().Magazine()) return std::nullopt;
  return s.Magazine() ? "magazine" : "seed";
}

void ReadFillMode(const std::string* value, TProjectSettings& s) {
  s.SetMagazine(value ? SameTextLatin(Trim(*value), "magazine") : StartValues().Magazine());
}

std::optional<std::string> WriteVocabularyFormat(const TProjectSettings& s) {
  if (s.VocabularyFormat() == StartValues().VocabularyFormat()) return std::nullopt;
  return VocabularyFormatName(s.VocabularyFormat());
}

void ReadVocabularyFormat(const std::string* value, TProjectSettings& s) {
  TVocabularyFormat format = StartValues().VocabularyFormat();
  if (value && !VocabularyFormatByName(*value, format)) format = StartValues().VocabularyFormat();
  s.SetVocabularyFormat(format);
}

std::optional<std::string> WriteBuiltinList(const TProjectSettings& s) {
  if (s.BuiltinList() == StartValues().BuiltinList()) return std::nullopt;
  return s.BuiltinList() == blClassic ? "classic" : "standard";
}

void ReadBuiltinList(const std::string* value, TProjectSettings& s) {
  s.SetBuiltinList(value && SameTextLatin(Trim(*value), "classic") ? blClassic : StartValues().BuiltinList());
}

std::optional<std::string> WriteHistoryFile(const TProjectSettings& s) {
  if (s.HistoryFile() == StartValues().HistoryFile()) return std::nullopt;
  return s.HistoryFile();
}

void ReadHistoryFile(const std::string* value, TProjectSettings& s) {
  s.SetHistoryFile(value ? *value : StartValues().HistoryFile());
}

// "results 10" or "days 30".
std::optional<std::string> WriteThemeFile(const TProjectSettings& s) {
  if (s.ThemeFile() == StartValues().ThemeFile()) return std::nullopt;
  return s.ThemeFile();
}

void ReadThemeFile(const std::string* value, TProjectSettings& s) {
  s.SetThemeFile(value ? *value : StartValues().ThemeFile());
}

std::optional<std::string> WriteHistorySpan(const TProjectSettings& s) {
  if (s.HistorySpan() == StartValues().HistorySpan()) return std::nullopt;
  return std::string(s.HistorySpan().Kind == hsDays ? "days " : "results ") + std::to_string(s.HistorySpan().Count);
}

void ReadHistorySpan(const std::string* value, TProjectSettings& s) {
  THistorySpan span = StartValues().HistorySpan();
  const std::string text = value ? Trim(*value) : std::string();
  const std::size_t blank = text.find(' ');
  int count = 0;
  if (blank != std::string::npos && ParseInteger(Trim(text.substr(blank)), count) && count >= 1 &&
      count <= kMaxHistorySpan) {
    const std::string kind = text.substr(0, blank);
    if (SameTextLatin(kind, "results")) span = {hsResults, count};
    if (SameTextLatin(kind, "days")) span = {hsDays, count};
  }
  s.SetHistorySpan(span);
}

std::optional<std::string> WriteMinScore(const TProjectSettings& s) {
  if (s.MinScore() == StartValues().MinScore()) return std::nullopt;
  return std::to_string(s.MinScore());
}

// A value outside 1..9 is one the reader does not know.
void ReadMinScore(const std::string* value, TProjectSettings& s) {
  int score = StartValues().MinScore();
  if (value && (!ParseInteger(*value, score) || score < kMinWordScore || score > kMaxWordScore))
    score = StartValues().MinScore();
  s.SetMinScore(score);
}

std::optional<std::string> WriteGridSize(const TProjectSettings& s) {
  if (s.GridCols() <= kMaxGridSize && s.GridRows() <= kMaxGridSize) return std::nullopt;
  return std::to_string(s.GridCols()) + " x " + std::to_string(s.GridRows());
}

// Read after the file's mode, which the size must fit.
void ReadGridSize(const std::string* value, TProjectSettings& s) {
  const std::optional<TGridSize> size = value ? ParseGridSize(*value) : std::nullopt;
  if (!size) return;
  s.SetGridCols(size->Cols);
  s.SetGridRows(size->Rows);
}

std::optional<std::string> WriteGridMarks(const TProjectSettings& s) {
  if (!WriteGridSize(s)) return std::nullopt;
  std::string marks;
  bool any = false;
  for (int row = 0; row < s.GridRows(); ++row) {
    if (row > 0) marks += '/';
    for (int col = 0; col < s.GridCols(); ++col) {
      const char mark = s.CellMark(row, col);
      any = any || mark != 0;
      marks += mark == 0 ? '0' : mark;
    }
  }
  if (!any) return std::nullopt;
  return marks;
}

void ReadGridMarks(const std::string* value, TProjectSettings& s) {
  if (!value) return;
  s.ClearGridMarks();
  int row = 0, col = 0;
  for (char c : *value) {
    if (c == '/') {
      ++row;
      col = 0;
    } else if (row < s.GridRows() && col < s.GridCols()) {
      s.SetCellMark(row, col++, c);
    }
  }
}

constexpr TTrailingSection kSections[] = {
    {"[Export.Kinds]", WriteKinds, ReadKinds},
    {"[Export.Variant]", WriteVariant, ReadVariant},
    {"[Export.Page]", WritePage, ReadPage},
    {"[Export.Margin]", WriteMargin, ReadMargin},
    {"[Export.KeyLayout]", WriteKeyLayout, ReadKeyLayout},
    {"[Options.FillMode]", WriteFillMode, ReadFillMode},
    {"[Options.MinScore]", WriteMinScore, ReadMinScore},
    {"[Vocabulary.Format]", WriteVocabularyFormat, ReadVocabularyFormat},
    {"[Vocabulary.History]", WriteHistoryFile, ReadHistoryFile},
    {"[Vocabulary.Builtin]", WriteBuiltinList, ReadBuiltinList},
    {"[Vocabulary.HistorySpan]", WriteHistorySpan, ReadHistorySpan},
    {"[Export.Shading]", WriteShading, ReadShading},
    {kGridSizeKey, WriteGridSize, ReadGridSize},
    {"[Grid.Marks]", WriteGridMarks, ReadGridMarks},
    {"[Vocabulary.Theme]", WriteThemeFile, ReadThemeFile},
    {"[Export.RiddleFace]", WriteRiddleFace, ReadRiddleFace},
};

}  // namespace

std::span<const TTrailingSection> TrailingSections() { return kSections; }

std::optional<TGridSize> ParseGridSize(const std::string& value) {
  const std::size_t x = value.find_first_of("xX");
  TGridSize size;
  if (x == std::string::npos || !ParseInteger(Trim(std::string_view(value).substr(0, x)), size.Cols) ||
      !ParseInteger(Trim(std::string_view(value).substr(x + 1)), size.Rows))
    return std::nullopt;
  return size;
}

}  // namespace wl
