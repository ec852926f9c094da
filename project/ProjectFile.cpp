#include "ProjectFile.h"

#include <algorithm>
#include <string_view>

#include "Messages.h"
#include "Text1251.h"
#include "TrailingSections.h"

namespace wl {
namespace {

constexpr const char* kVersion = "[Version]";
constexpr const char* kProjectName = "[Project.Name]";
constexpr const char* kAuthorName = "[Author.Name]";
constexpr const char* kGridRows = "[Grid.Rows]";
constexpr const char* kGridCols = "[Grid.Cols]";
constexpr const char* kGridCells = "[Grid.Cells]";
constexpr const char* kVocabularyWords = "[Vocabulary.Words]";
constexpr const char* kIntersection = "[Options.Intersection]";
constexpr const char* kMaxLength = "[Options.MaxLength]";
constexpr const char* kMayChange = "[Options.MayChange]";
constexpr const char* kMayUse = "[Options.MayUse]";
constexpr const char* kReplace = "[Options.Replace]";
constexpr const char* kWordsFill = "[Options.WordsFill]";
constexpr const char* kMemory = "[Options.Memory]";
constexpr const char* kImagesPath = "[Images.Path]";
constexpr const char* kImagesCount = "[Images.Count]";
constexpr const char* kImagesInterval = "[Images.Interval]";
constexpr const char* kExportCount = "[Export.Count]";
constexpr const char* kExportDif = "[Export.Dif]";
constexpr const char* kExportDir = "[Export.Dir]";
constexpr const char* kExportFormats = "[Export.FMT]";
constexpr const char* kExportCDR = "[Export.CDR]";

// An error message quotes at most this much of the offending text, so a
// binary file does not turn into a screenful of garbage.
constexpr std::size_t kQuotedValueLimit = 80;

// The reader's line cursor. A search compares the lines from the cursor
// on, moving one line on after each comparison, and never compares the
// last line. On success the cursor stands on the first value line (which
// therefore always exists); on failure it stands on the last line, so
// every later search fails at once.
class TSectionCursor {
public:
  explicit TSectionCursor(const std::vector<std::string>& lines) : lines_(lines) {}

  bool Find(std::string_view key) {
    while (pos_ + 1 < lines_.size()) {
      const bool found = SameTextLatin(lines_[pos_], key);
      ++pos_;
      if (found) return true;
    }
    return false;
  }

  // The line offset lines below the cursor, or null past the end of file.
  const std::string* Line(std::size_t offset = 0) const {
    return pos_ + offset < lines_.size() ? &lines_[pos_ + offset] : nullptr;
  }
  // The line under the cursor; only after a successful search.
  const std::string& Value() const { return lines_.at(pos_); }
  bool AtLastLine() const { return pos_ + 1 >= lines_.size(); }
  std::size_t Position() const { return pos_; }
  void Advance() {
    if (pos_ < lines_.size()) ++pos_;
  }

private:
  const std::vector<std::string>& lines_;
  std::size_t pos_ = 0;
};

int IntegerValue(const char* section, const std::string& text) {
  int value = 0;
  if (!ParseInteger(text, value)) throw TProjectFileError(section, text);
  return value;
}

// An unchecked entry is written after one blank. The reader trims every
// word line and ends the section at a line that begins with "[", so a
// checked entry whose text begins with a blank or "[" is written after a
// tab instead: the reader takes a tab for "checked" and trims it away.
std::string WordLine(const TWordEntry& entry) {
  if (!entry.Checked) return " " + entry.Text;
  if (!entry.Text.empty() && (entry.Text[0] == ' ' || entry.Text[0] == '[')) return "\t" + entry.Text;
  return entry.Text;
}

// The letters of the enabled pairs, two per pair. A pair with an empty
// letter replaces nothing, and writing it as one character would shift
// the letters of the following pairs, so it is left out like a disabled one.
std::string ReplaceLine(const TProjectSettings& settings) {
  std::string letters;
  for (const TReplacePair& pair : settings.ReplacePairs()) {
    if (!pair.Enabled || pair.From == 0 || pair.To == 0) continue;
    letters += pair.From;
    letters += pair.To;
  }
  return letters;
}

void ReadReplacePairs(const std::string& letters, TProjectSettings& settings) {
  // The enabled pairs are packed towards pair 1; a disabled pair keeps its letters.
  for (std::size_t i = 0; i < 3; ++i) {
    TReplacePair pair = settings.ReplacePairs()[i];
    pair.Enabled = letters.size() >= 2 * (i + 1);
    if (pair.Enabled) {
      pair.From = letters[2 * i];
      pair.To = letters[2 * i + 1];
    }
    settings.SetReplacePair(static_cast<int>(i), pair);
  }
}

void ReadGridCells(TSectionCursor& cursor, TProjectSettings& settings) {
  settings.ClearGridMarks();
  const int rows = settings.GridRows();
  const auto cols = static_cast<std::size_t>(settings.GridCols());
  // A file that ends inside the grid, or a short row, leaves the rest of
  // the grid without marks.
  for (int row = 0; row < rows; ++row) {
    const std::string* line = cursor.Line(static_cast<std::size_t>(row));
    if (!line) break;
    const std::size_t n = std::min(line->size(), cols);
    for (std::size_t col = 0; col < n; ++col) settings.SetCellMark(row, static_cast<int>(col), (*line)[col]);
  }
}

void ReadWords(TSectionCursor& cursor, TWordList& words) {
  // The last line of the file is never a word. An empty line is an empty
  // checked entry, which is what the writer makes of one. Lines beyond the
  // list's capacity are kept aside, as they are, for the writer.
  for (; !cursor.AtLastLine(); cursor.Advance()) {
    const std::string& line = *cursor.Line();
    if (!line.empty() && line[0] == '[') break;
    const bool checked = line.empty() || line[0] != ' ';
    if (!words.Add(Trim(line), checked)) words.KeepUnloaded(line);
  }
}

// Every key line; a file with none of them is not a project file at all.
constexpr const char* kAllKeys[] = {kVersion,     kProjectName,  kAuthorName,    kGridRows,     kGridCols,
                                    kGridCells,   kVocabularyWords, kIntersection, kMaxLength,  kMayChange,
                                    kMayUse,      kReplace,      kWordsFill,     kMemory,       kImagesPath,
                                    kImagesCount, kImagesInterval, kExportCount, kExportDif,    kExportDir,
                                    kExportFormats, kExportCDR};

bool HasAnySection(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return std::any_of(std::begin(kAllKeys), std::end(kAllKeys),
                       [&](const char* key) { return SameTextLatin(line, key); });
  });
}

void ReadMayUse(TSectionCursor& cursor, TProjectSettings& settings) {
  // Values that are not integers are ignored; after the first one fails
  // the second is not read.
  int value = 0;
  if (ParseInteger(cursor.Value(), value)) {
    settings.SetMayUse2(value);
    const std::string* next = cursor.Line(1);
    if (next && ParseInteger(*next, value)) settings.SetMayUse3(value);
  }
  cursor.Advance();
}

void ReadFormats(const std::string& digits, TProjectSettings& settings) {
  const std::vector<TOutputKind> order = KindsStoredIn(ksFormats);
  if (digits.size() != order.size()) return;
  for (std::size_t i = 0; i < digits.size(); ++i)
    settings.SetExportFormat(order[i], IntegerValue(kExportFormats, std::string(1, digits[i])) != 0);
}

// A trailing section's value among lines[from..]: the line after its
// first key line that has a line after it.
const std::string* TrailingValue(const std::vector<std::string>& lines, std::size_t from, const char* key) {
  for (std::size_t i = from; i + 1 < lines.size(); ++i)
    if (SameTextLatin(lines[i], key)) return &lines[i + 1];
  return nullptr;
}

void ReadTrailingSections(const std::vector<std::string>& lines, std::size_t from, TProjectSettings& settings) {
  for (const TTrailingSection& trailing : TrailingSections())
    trailing.Read(TrailingValue(lines, from, trailing.Key), settings);
}

std::string ErrorText(const std::string& section, const std::string& value, const std::string& fileName) {
  std::string quoted = value.substr(0, kQuotedValueLimit);
  if (value.size() > kQuotedValueLimit) quoted += "...";
  if (fileName.empty()) return FormatMessage(Message(msgBadInteger), {quoted, section});
  return FormatMessage(Message(msgBadIntegerInFile), {quoted, section, fileName});
}

}  // namespace

TProjectFileError::TProjectFileError(const std::string& section, const std::string& value,
                                     const std::string& fileName)
    : std::runtime_error(ErrorText(section, value, fileName)), section_(section), value_(value) {}

void WriteProject(std::vector<std::string>& lines, const TProjectSettings& settings, const TWordList* words) {
  auto section = [&lines](const char* key, std::string value) {
    lines.emplace_back(key);
    lines.push_back(std::move(value));
  };
  section(kVersion, VersionText());
  section(kProjectName, settings.ProjectName());
  section(kAuthorName, settings.AuthorName());
  // The seed's sections hold at most 40 x 40, so that older programs read
  // a size they build; a larger magazine grid follows in [Grid.Size].
  const int seedRows = std::min(settings.GridRows(), kMaxGridSize), seedCols = std::min(settings.GridCols(), kMaxGridSize);
  section(kGridRows, std::to_string(seedRows));
  section(kGridCols, std::to_string(seedCols));
  lines.emplace_back(kGridCells);
  for (int row = 0; row < seedRows; ++row) {
    std::string line;
    for (int col = 0; col < seedCols; ++col) {
      const char mark = settings.CellMark(row, col);
      line += mark == 0 ? '0' : mark;
    }
    lines.push_back(std::move(line));
  }
  if (words) {
    lines.emplace_back(kVocabularyWords);
    for (const TWordEntry& entry : words->Entries()) lines.push_back(WordLine(entry));
    lines.insert(lines.end(), words->Unloaded().begin(), words->Unloaded().end());
  }
  section(kIntersection, std::to_string(settings.MaxIntersections()));
  section(kMaxLength, std::to_string(settings.MaxWordLength()));
  section(kMayChange, std::to_string(settings.MayChangePercent()));
  section(kMayUse, std::to_string(settings.MayUse2()));
  lines.push_back(std::to_string(settings.MayUse3()));
  section(kReplace, ReplaceLine(settings));
  section(kWordsFill, std::to_string(settings.WordsFill()));
  section(kMemory, std::to_string(settings.MemoryMode()));
  section(kImagesPath, settings.ImagesPath());
  section(kImagesCount, settings.ImagesCountText());
  section(kImagesInterval, settings.ImagesIntervalText());
  section(kExportCount, settings.ExportCountText());
  section(kExportDif, settings.ExportDifText());
  section(kExportDir, settings.ExportDir());
  std::string formats;
  for (TOutputKind format : KindsStoredIn(ksFormats)) formats += settings.ExportFormat(format) ? '1' : '0';
  section(kExportFormats, formats);
  section(kExportCDR, settings.ExportCDRVersionText());
  for (const TTrailingSection& trailing : TrailingSections())
    if (std::optional<std::string> value = trailing.Write(settings)) section(trailing.Key, std::move(*value));
}

void SaveProject(const std::filesystem::path& path, const TProjectSettings& settings, const TWordList* words) {
  std::vector<std::string> lines;
  WriteProject(lines, settings, words);
  WriteTextLines(path, lines);
}

std::string UnloadedWordsMessage(std::size_t count) {
  return FormatMessage(Message(msgUnloadedWords), {std::to_string(count), std::to_string(kMaxWordListEntries)});
}

void ReadProjectLines(const std::vector<std::string>& lines, TProjectSettings& settings, TWordList* words,
                      std::vector<std::string>& warnings) {
  TSectionCursor cursor(lines);
  if (cursor.Find(kVersion) && cursor.Value() != VersionText())
    warnings.push_back(FormatMessage(Message(msgVersionMismatch), {cursor.Value(), VersionText()}));

  if (cursor.Find(kProjectName)) settings.SetProjectName(cursor.Value());
  if (cursor.Find(kAuthorName)) settings.SetAuthorName(cursor.Value());
  // The size the file asks for, which the settings may not all take.
  TGridSize asked{settings.GridCols(), settings.GridRows()};
  if (cursor.Find(kGridRows)) settings.SetGridRows(asked.Rows = IntegerValue(kGridRows, cursor.Value()));
  if (cursor.Find(kGridCols)) settings.SetGridCols(asked.Cols = IntegerValue(kGridCols, cursor.Value()));
  if (cursor.Find(kGridCells)) ReadGridCells(cursor, settings);

  if (words) {
    words->Clear();
    if (cursor.Find(kVocabularyWords)) ReadWords(cursor, *words);
    if (!words->Unloaded().empty()) warnings.push_back(UnloadedWordsMessage(words->Unloaded().size()));
  }

  if (cursor.Find(kIntersection)) settings.SetMaxIntersections(IntegerValue(kIntersection, cursor.Value()));
  if (cursor.Find(kMaxLength)) settings.SetMaxWordLength(IntegerValue(kMaxLength, cursor.Value()));
  if (cursor.Find(kMayChange)) settings.SetMayChangePercent(IntegerValue(kMayChange, cursor.Value()));
  if (cursor.Find(kMayUse)) ReadMayUse(cursor, settings);
  if (cursor.Find(kReplace)) ReadReplacePairs(cursor.Value(), settings);
  if (cursor.Find(kWordsFill)) settings.SetWordsFill(IntegerValue(kWordsFill, cursor.Value()));
  if (cursor.Find(kMemory)) settings.SetMemoryMode(IntegerValue(kMemory, cursor.Value()));

  if (cursor.Find(kImagesPath)) settings.SetImagesPath(cursor.Value());
  if (cursor.Find(kImagesCount)) settings.SetImagesCountText(cursor.Value());
  if (cursor.Find(kImagesInterval)) settings.SetImagesIntervalText(cursor.Value());
  if (cursor.Find(kExportCount)) settings.SetExportCountText(cursor.Value());
  if (cursor.Find(kExportDif)) settings.SetExportDifText(cursor.Value());
  if (cursor.Find(kExportDir)) settings.SetExportDir(cursor.Value());
  if (cursor.Find(kExportFormats)) ReadFormats(cursor.Value(), settings);
  const bool seedSectionsRead = cursor.Find(kExportCDR);
  if (seedSectionsRead) settings.SetExportCDRVersionText(cursor.Value());
  const std::size_t trailingFrom = seedSectionsRead ? cursor.Position() + 1 : lines.size();
  ReadTrailingSections(lines, trailingFrom, settings);
  if (const std::string* size = TrailingValue(lines, trailingFrom, kGridSizeKey))
    asked = ParseGridSize(*size).value_or(asked);
  const TGridSize taken{settings.GridCols(), settings.GridRows()};
  if (asked != taken)
    warnings.push_back(FormatMessage(Message(msgGridSizeClamped),
                                     {std::to_string(asked.Cols), std::to_string(asked.Rows),
                                      std::to_string(taken.Cols), std::to_string(taken.Rows)}));
}

void ReadProject(const std::filesystem::path& path, TProjectSettings& settings, TWordList* words,
                 std::vector<std::string>& warnings) {
  ReadProject(path, ReadFileBytes(path), settings, words, warnings);
}

void ReadProject(const std::filesystem::path& path, std::string_view bytes, TProjectSettings& settings,
                 TWordList* words, std::vector<std::string>& warnings) {
  const std::vector<std::string> lines = SplitLines(bytes);
  if (!HasAnySection(lines))
    throw TFileError(FormatMessage(Message(msgNotAProject), {StoredPath(path)}));
  try {
    ReadProjectLines(lines, settings, words, warnings);
  } catch (const TProjectFileError& e) {
    throw TProjectFileError(e.Section(), e.Value(), StoredPath(path));
  }
}

}  // namespace wl
