#pragma once
// The table of run-time texts, addressed by fixed index. A translation
// replaces the whole table at once.

#include <array>
#include <initializer_list>
#include <string>

namespace wl {

// The program's eleven texts keep their indices; texts added later follow
// them.
constexpr int kMessageCount = 78;
using TMessageTable = std::array<std::string, kMessageCount>;

enum TMessageIndex {
  msgSaveProject = 0,
  msgAskSave = 1,
  msgConfirmation = 2,
  msgCheckAll = 3,
  msgGrid = 4,
  msgCannotConstruct = 5,
  msgVersionMismatch = 6,
  msgChangesReset = 7,
  msgCannotBuild = 8,
  msgBuildProgress = 9,
  msgIndexProgress = 10,
  msgBuildStopped = 11,
  msgFolderMissing = 12,
  msgClueDoesNotFit = 13,  // a typeset riddle cut in an exported picture
  msgBatchPaused = 14,     // the Batch window: the result a paused run makes next
  msgBatchPausedDone = 15,
  msgMagazineNoLayout = 16,
  msgMagazineFewWords = 17,
  msgQuotaUsedUp = 18,
  msgCannotOpenFile = 19,  // errors and notices composed with their arguments
  msgCannotReadFile = 20,
  msgCannotWriteFile = 21,
  msgBadInteger = 22,
  msgBadIntegerInFile = 23,
  msgNotAProject = 24,
  msgUnloadedWords = 25,
  msgVocabularyUtf8Damaged = 26,
  msgVocabularyNotText = 27,
  msgVocabularyConverted1 = 28,
  msgVocabularyConverted = 29,
  msgLeftOutLine = 30,
  msgLeftOutMore = 31,
  msgVocabularyTooLong = 32,
  msgWordListFull = 33,
  msgIndexTooLarge = 34,
  msgIndexNoMemory = 35,
  msgTreeBudget = 36,
  msgTreeNoMemory = 37,
  msgExportFolderMissing = 38,
  msgOutOfMemory = 39,
  msgBatchListsBatch = 40,
  msgBatchNameUnencodable = 41,
  msgNegativeExportCount = 42,
  msgScoresNotText = 43,  // a vocabulary's side file of word scores
  msgScoresLeftOut1 = 44,
  msgScoresLeftOut = 45,
  msgNamedLine = 46,            // a line of a file named in a warning
  msgFileMissing = 47,          // a file chosen to be read that is not there
  msgBatchProjectMissing = 48,  // a batch entry whose file went missing: skipped
  msgFormUnfit1 = 49,           // lines of a vocabulary file that fit no form
  msgFormUnfit = 50,
  msgPictureIncomplete = 51,    // a picture whose drawing failed part way, not exported
  msgStopBuildToExit = 52,      // Exit while a build runs
  msgExitAfterPreparation = 53, // Exit while the vocabulary is prepared
  msgNoFinishedPuzzle = 54,     // an exchange file asked for without a finished scanword
  msgExportedOne = 55,          // the status bar's word on a command's result
  msgExportedMany = 56,
  msgSavedProject = 57,
  msgBuiltIn = 58,
  msgBatchExported = 59,
  msgSmallPrint = 60,           // a PDF or SVG whose clues print below their floors
  msgHistoryForeign = 61,       // the word history
  msgHistoryDamaged = 62,
  msgHistoryNoLock = 63,
  msgHistoryNotRead = 64,
  msgPictureLeftOut = 65,       // an image word whose bitmap cannot be shown
  msgMagazineVocabularyTooSmall = 66,  // known before the search: too few words within the limits
  msgMagazineGaveUp = 67,             // the search's budget spent without a fill
  msgGridSizeClamped = 68,      // a grid larger than its fill mode builds
  msgThemeWordLeftOut = 69,     // a theme word that does not stand in the puzzle, and why
  msgThemeNotInVocabulary = 70,
  msgThemeTooLong = 71,
  msgThemeMagazineOnly = 72,
  msgThemeNoRoom = 73,
  msgPicturesFewer = 74,        // fewer picture blocks stand than were asked for, and why
  msgPicturesNoRoom = 75,
  msgPicturesNoFill = 76,
  msgThemeNoPlace = 77,
};

const TMessageTable& DefaultMessages();
// The text at index of the current table.
const std::string& Message(int index);
void ReplaceMessages(const TMessageTable& table);

// Fills the "%s" placeholders of a message in order.
std::string FormatMessage(const std::string& text, std::initializer_list<std::string> args);

// Message 9 for a build that has run `elapsedDays` days (a date-time
// difference) with the given counters: whole days, then the rest of the
// time as "h:mm:ss".
std::string BuildProgressText(double elapsedDays, int placeCount, int stepCount);

}  // namespace wl
