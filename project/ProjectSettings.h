#pragma once
// The settings of the one current project: grid, vocabulary choice,
// construction options and the stored-only image and batch options.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "OutputKinds.h"

namespace wl {

constexpr int kMinGridSize = 4;
constexpr int kMaxGridSize = 40;  // a side in the seed's modes; the short side of a magazine grid
constexpr int kMaxMagazineSide = 60;  // the long side of a magazine grid: 60 x 40 or 40 x 60
constexpr char kExcludedMark = '4';
// The form of a vocabulary file's lines: detected from the lines, or one
// named. Whatever the form, the entries are "word explanation" lines.
enum TVocabularyFormat : std::int32_t {
  vfDetect = 0,
  vfWords = 1,  // "word explanation", the program's own form
  vfDash = 2,   // "WORD - explanation" (a hyphen, en or em dash)
  vfColon = 3,  // "word: explanation"
  vfTab = 4,    // "word<TAB>explanation"
  vfCsv = 5,    // comma- or semicolon-separated values with a header line
};
// Each form's name in project files and on the command line: "detect",
// "words", "dash", "colon", "tab", "csv".
const char* VocabularyFormatName(TVocabularyFormat format);
// The form of a name (Latin letters in any case); false for none.
bool VocabularyFormatByName(std::string_view name, TVocabularyFormat& format);
constexpr TVocabularyFormat kVocabularyFormats[] = {vfDetect, vfWords, vfDash, vfColon, vfTab, vfCsv};

// Which built-in list a project takes: the standard one (vocabulary/data/
// voc.txt with its scores), or the classic list of the first versions
// (voc-classic.txt), which every word scores 5 in.
enum TBuiltinList : std::int32_t { blStandard = 0, blClassic = 1 };

// How far back the word history keeps words out of new puzzles: the words
// of the last Count results, or of the results of the last Count days.
enum THistorySpanKind : std::int32_t { hsResults = 0, hsDays = 1 };
struct THistorySpan {
  THistorySpanKind Kind = hsResults;
  int Count = 10;
  bool operator==(const THistorySpan&) const = default;
};
constexpr int kMaxHistorySpan = 9999;

// Word scores run from 1 (filler a magazine avoids) to 9 (a word an editor
// wants); a word its vocabulary gives none scores 5.
constexpr int kMinWordScore = 1;
constexpr int kMaxWordScore = 9;
constexpr int kDefaultWordScore = 5;

constexpr int kDefaultPdfMargin = 10;  // mm
constexpr int kMaxPdfMargin = 50;

// Checked words per length; indexes 2..25 are used.
using TWordCountByLength = std::array<int, 26>;

struct TReplacePair {
  bool Enabled = false;
  char From = 0;  // one Windows-1251 letter; 0 = empty
  char To = 0;
  bool operator==(const TReplacePair&) const = default;
};

// How a build fills the grid: the seed's fast ("as needed") and quality
// ("every place") modes, stored as [Options.WordsFill], and magazine mode,
// which lays out and fills the whole grid at once (engine/magazine/). The
// type holds whatever number a hand-edited file gave.
enum TFillMode : std::int32_t { fmFast = 0, fmQuality = 1, fmMagazine = 2 };
// The modes of the seed's layout and search, which build place by place and
// keep each place's data in an anchor cell (every mode but magazine's; a
// hand-edited file may give a words-fill number below fast's).
constexpr bool SearchesPlaceByPlace(TFillMode mode) { return mode != fmMagazine; }
// Quality mode: the layout is also cut back where letters touch without
// forming a word (SetWordsFill keeps words-fill numbers at quality's or below).
constexpr bool AvoidsBadJoins(TFillMode mode) { return mode == fmQuality; }
// The form of the word index ([Options.Memory]): "Fast", or "Econom" (packed).
enum TMemoryMode : std::int32_t { mmFast = 0, mmEconom = 1 };
// Where a new project's words come from ([Vocabulary.Kind]).
enum TVocabularySource : std::int32_t { vsBuiltin = 0, vsFile = 1 };

// Which pictures an export makes: the puzzle (letter cells left empty, for
// the solver) and the key (the letters shown). The key alone is the seed's
// picture.
struct TExportVariants {
  bool Puzzle = false;
  bool Key = true;
  bool operator==(const TExportVariants&) const = default;
};

// The page of a PDF export; pgPicture: a page of the picture's own size;
// pgAuto: A4, A3 or A2, the smallest on which the clues keep their print
// floors.
enum TPdfPage { pgA4, pgA5, pgLetter, pgPicture, pgAuto };
// The page a project starts with: auto for magazine puzzles, A4 for the
// seed's modes.
inline TPdfPage StartPdfPage(bool magazine) { return magazine ? pgAuto : pgA4; }

// Which kinds tint their clue cells, as printed scanwords do.
enum TClueShading {
  shNone,   // none: every kind draws the look's clue cell fill
  shPrint,  // the print kinds (PDF, SVG) and the web page, which prints as the puzzle
  shEvery,  // every drawn kind (the bitmap, the metafiles and the script too)
};
// Magazine puzzles start with their print kinds shaded; the seed's modes
// keep their picture.
inline TClueShading StartClueShading(bool magazine) { return magazine ? shPrint : shNone; }

// The face the print kinds (PDF, SVG) set riddles in.
enum TRiddleFace {
  rfLook,    // the look's riddle font, as every other kind
  rfNarrow,  // a condensed sans face, as printed scanwords set their clues
};
inline constexpr const char* kNarrowRiddleFace = "Liberation Sans Narrow";
// Magazine puzzles print their riddles narrow; the seed's modes keep the look's face.
inline TRiddleFace StartRiddleFace(bool magazine) { return magazine ? rfNarrow : rfLook; }

// A setting whose start value depends on the fill mode. Unchosen it is the
// start value of the project's mode; choosing the start value of the
// current mode unchooses it, so that it follows the mode as a file that
// leaves it out does.
template <typename T, T (*Start)(bool magazine)>
class TModeStarted {
public:
  T Of(bool magazine) const { return chosen_.value_or(Start(magazine)); }
  void Choose(T value, bool magazine) {
    if (value == Start(magazine)) chosen_.reset();
    else chosen_ = value;
  }
  // As a file names it, before the file's mode is known.
  void Keep(T value) { chosen_ = value; }
  void Reset() { chosen_.reset(); }
  // After a change of mode: the new mode's start value follows the mode.
  void Follow(bool magazine) {
    if (chosen_ == Start(magazine)) chosen_.reset();
  }
  bool operator==(const TModeStarted&) const = default;

private:
  std::optional<T> chosen_;
};
// Where a PDF of both variants puts the key: on a page of its own, or
// smaller, under the puzzle.
enum TKeyLayout { klOwnPage, klBelow };

// Reads an integer the way the settings' text fields are read: optional
// leading blanks, an optional sign, decimal digits, nothing after them.
bool ParseInteger(const std::string& text, int& value);

class TProjectSettings {
public:
  // Start values; programDir is where the program's own files live.
  explicit TProjectSettings(const std::filesystem::path& programDir = {});
  bool operator==(const TProjectSettings&) const = default;

  const std::string& ProjectName() const { return projectName_; }
  void SetProjectName(std::string value) { projectName_ = std::move(value); }
  const std::string& AuthorName() const { return authorName_; }
  void SetAuthorName(std::string value) { authorName_ = std::move(value); }

  // The grid: 4 to 40 a side in the seed's modes; in magazine mode up to
  // 60 x 40 or 40 x 60. A side is set within what the mode and the other
  // side allow; leaving magazine mode brings both sides within 40.
  int GridRows() const { return gridRows_; }
  void SetGridRows(int value);
  int GridCols() const { return gridCols_; }
  void SetGridCols(int value);
  // The most a side may take beside the other side.
  int MaxGridSide(int otherSide) const;

  // The mark of a position (row, column from 0), 0 for none. Marks of
  // positions outside the current grid stay stored.
  char CellMark(int row, int col) const;
  void SetCellMark(int row, int col, char mark);
  bool IsExcluded(int row, int col) const { return CellMark(row, col) == kExcludedMark; }
  // Removes the marks of every position inside the grid.
  void ClearGridMarks();

  TVocabularySource VocabularyKind() const { return static_cast<TVocabularySource>(vocabularyKind_); }
  void SetVocabularyKind(int value) { vocabularyKind_ = value; }
  // A native name (Files.h): it is never stored in a project file.
  const std::string& VocabularyFile() const { return vocabularyFile_; }
  void SetVocabularyFile(std::string value) { vocabularyFile_ = std::move(value); }
  const std::string& ImagesPath() const { return imagesPath_; }
  void SetImagesPath(std::string value) { imagesPath_ = std::move(value); }

  int MaxIntersections() const { return maxIntersections_; }
  void SetMaxIntersections(int value);
  int MaxWordLength() const { return maxWordLength_; }
  void SetMaxWordLength(int value);
  int MayChangePercent() const { return mayChangePercent_; }
  void SetMayChangePercent(int value);
  int MayUse2() const { return mayUse2_; }
  void SetMayUse2(int value);
  int MayUse3() const { return mayUse3_; }
  void SetMayUse3(int value);

  const std::array<TReplacePair, 3>& ReplacePairs() const { return replacePairs_; }
  void SetReplacePair(int index, const TReplacePair& pair) { replacePairs_.at(index) = pair; }

  // 0 fast, 1 quality; a value above 1 becomes 1.
  TFillMode WordsFill() const { return static_cast<TFillMode>(wordsFill_); }
  void SetWordsFill(int value) { wordsFill_ = value > 1 ? 1 : value; }
  // Magazine mode, the third fill mode: it takes the place of WordsFill,
  // which keeps its value for the seed's modes (and older programs).
  bool Magazine() const { return magazine_; }
  // The page and the shading at the new mode's start values follow the
  // mode from then on.
  void SetMagazine(bool value);
  // The engine's fill mode: WordsFill, or fmMagazine in magazine mode.
  TFillMode FillMode() const { return magazine_ ? fmMagazine : WordsFill(); }
  TBuiltinList BuiltinList() const { return builtinList_; }
  void SetBuiltinList(TBuiltinList value) { builtinList_ = value; }
  // How an external vocabulary file's lines are read.
  TVocabularyFormat VocabularyFormat() const { return vocabularyFormat_; }
  void SetVocabularyFormat(TVocabularyFormat value) { vocabularyFormat_ = value; }
  // The word history (vocabulary/WordHistory.h) as stored text (a path,
  // Windows-1251), empty for none, and how far back it leaves words out.
  const std::string& HistoryFile() const { return historyFile_; }
  void SetHistoryFile(std::string value) { historyFile_ = std::move(value); }
  const THistorySpan& HistorySpan() const { return historySpan_; }
  // The count is kept to 1..kMaxHistorySpan.
  void SetHistorySpan(THistorySpan value);
  // The theme words: a file of entries that must stand in the puzzle (its
  // lines read as a vocabulary file's), as stored text; empty for none.
  const std::string& ThemeFile() const { return themeFile_; }
  void SetThemeFile(std::string value) { themeFile_ = std::move(value); }
  // Entries that score below it are not offered to the fill, in any mode;
  // 1..9, the start value 1 offers every entry.
  int MinScore() const { return minScore_; }
  void SetMinScore(int value);
  // 0 fast, 1 econom (packed index); a value above 1 becomes 1.
  TMemoryMode MemoryMode() const { return static_cast<TMemoryMode>(memoryMode_); }
  void SetMemoryMode(int value) { memoryMode_ = value > 1 ? 1 : value; }

  // Fields held as the text that was set; read as numbers, text that is
  // not an integer reads as the field's minimum, other values unclamped.
  const std::string& ImagesCountText() const { return imagesCount_; }
  void SetImagesCountText(std::string value) { imagesCount_ = std::move(value); }
  int ImagesCount() const { return TextValue(imagesCount_, 0); }
  const std::string& ImagesIntervalText() const { return imagesInterval_; }
  void SetImagesIntervalText(std::string value) { imagesInterval_ = std::move(value); }
  int ImagesInterval() const { return TextValue(imagesInterval_, 1); }
  const std::string& ExportCountText() const { return exportCount_; }
  void SetExportCountText(std::string value) { exportCount_ = std::move(value); }
  int ExportCount() const { return TextValue(exportCount_, 1); }
  const std::string& ExportDifText() const { return exportDif_; }
  void SetExportDifText(std::string value) { exportDif_ = std::move(value); }
  int ExportDif() const { return TextValue(exportDif_, 5); }
  const std::string& ExportCDRVersionText() const { return exportCDRVersion_; }
  void SetExportCDRVersionText(std::string value) { exportCDRVersion_ = std::move(value); }
  int ExportCDRVersion() const { return TextValue(exportCDRVersion_, 6); }

  const std::string& ExportDir() const { return exportDir_; }
  void SetExportDir(std::string value) { exportDir_ = std::move(value); }
  bool ExportFormat(TOutputKind kind) const { return exportFormats_.at(kind - 1); }
  void SetExportFormat(TOutputKind kind, bool on) { exportFormats_.at(kind - 1) = on; }
  const TExportFormats& ExportFormats() const { return exportFormats_; }

  const TExportVariants& ExportVariants() const { return exportVariants_; }
  // At least one variant stays chosen: none at all chooses the key.
  void SetExportVariants(TExportVariants value);
  // The chosen page, or the start value of the project's mode.
  TPdfPage PdfPage() const { return pdfPage_.Of(magazine_); }
  void SetPdfPage(TPdfPage value) { pdfPage_.Choose(value, magazine_); }
  // A page as a file names it, before the file's mode is known.
  void KeepPdfPage(TPdfPage value) { pdfPage_.Keep(value); }
  void ResetPdfPage() { pdfPage_.Reset(); }
  TClueShading ClueShading() const { return clueShading_.Of(magazine_); }
  void SetClueShading(TClueShading value) { clueShading_.Choose(value, magazine_); }
  void ResetClueShading() { clueShading_.Reset(); }
  TRiddleFace RiddleFace() const { return riddleFace_.Of(magazine_); }
  void SetRiddleFace(TRiddleFace value) { riddleFace_.Choose(value, magazine_); }
  void ResetRiddleFace() { riddleFace_.Reset(); }
  // Millimetres on each side of the page, 0..50.
  int PdfMargin() const { return pdfMargin_; }
  void SetPdfMargin(int value);
  TKeyLayout KeyLayout() const { return keyLayout_; }
  void SetKeyLayout(TKeyLayout value) { keyLayout_ = value; }

  // How many words of a length the engine may place: 2 and 3 letters are
  // limited by MayUse2 and MayUse3, every length by the checked words.
  int WordQuota(int length, const TWordCountByLength& counts) const;
  // The longest word length the letter tree indexes.
  int LongestIndexedLength(int longestWord) const;

  // Calls visit on every field of settings (const or not), in a fixed order:
  // a copy for another process of the same program (shell/BatchWire.h) is
  // made of them, so a new field is added here too.
  template <typename Settings, typename Visit>
  static void EachField(Settings& settings, Visit&& visit) {
    auto& s = settings;
    visit(s.projectName_), visit(s.authorName_), visit(s.gridRows_), visit(s.gridCols_), visit(s.marks_);
    visit(s.vocabularyKind_), visit(s.vocabularyFile_), visit(s.vocabularyFormat_), visit(s.builtinList_);
    visit(s.imagesPath_), visit(s.maxIntersections_), visit(s.maxWordLength_), visit(s.mayChangePercent_);
    visit(s.mayUse2_), visit(s.mayUse3_), visit(s.replacePairs_), visit(s.wordsFill_), visit(s.magazine_);
    visit(s.minScore_), visit(s.historyFile_), visit(s.themeFile_), visit(s.historySpan_), visit(s.memoryMode_);
    visit(s.imagesCount_), visit(s.imagesInterval_), visit(s.exportCount_), visit(s.exportDif_);
    visit(s.exportDir_), visit(s.exportFormats_), visit(s.exportVariants_), visit(s.pdfPage_);
    visit(s.clueShading_), visit(s.riddleFace_), visit(s.pdfMargin_), visit(s.keyLayout_), visit(s.exportCDRVersion_);
  }

private:
  static int TextValue(const std::string& text, int minimum);

  std::string projectName_ = "Project1";
  std::string authorName_ = "Wordloom";
  int gridRows_ = 9;
  int gridCols_ = 9;
  std::array<std::array<char, kMaxMagazineSide>, kMaxMagazineSide> marks_{};  // [row][col]
  int vocabularyKind_ = 0;
  std::string vocabularyFile_;
  TVocabularyFormat vocabularyFormat_ = vfDetect;
  TBuiltinList builtinList_ = blStandard;
  std::string imagesPath_;
  int maxIntersections_ = 5;
  int maxWordLength_ = 9;
  int mayChangePercent_ = 80;
  int mayUse2_ = 20;
  int mayUse3_ = 50;
  std::array<TReplacePair, 3> replacePairs_;
  int wordsFill_ = 0;
  bool magazine_ = false;
  int minScore_ = kMinWordScore;
  std::string historyFile_;
  std::string themeFile_;
  THistorySpan historySpan_;
  int memoryMode_ = 0;
  std::string imagesCount_ = "0";
  std::string imagesInterval_ = "5";
  std::string exportCount_ = "1";
  std::string exportDif_ = "5";
  std::string exportDir_;
  TExportFormats exportFormats_ = StartExportFormats();
  TExportVariants exportVariants_;
  TModeStarted<TPdfPage, StartPdfPage> pdfPage_;
  TModeStarted<TClueShading, StartClueShading> clueShading_;
  TModeStarted<TRiddleFace, StartRiddleFace> riddleFace_;
  int pdfMargin_ = kDefaultPdfMargin;
  TKeyLayout keyLayout_ = klOwnPage;
  std::string exportCDRVersion_ = "10";
};

// The program's version text, written into every project file.
const std::string& VersionText();

}  // namespace wl
