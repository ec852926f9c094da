// The worker's wire format: outcomes and frames survive the trip whole, and
// anything cut short is refused rather than read as a smaller outcome.

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "BatchWire.h"
#include "Files.h"

namespace wl {
namespace {

bool SameHistory(const TProjectOutcome& a, const TProjectOutcome& b) {
  if (a.History.size() != b.History.size()) return false;
  for (std::size_t i = 0; i < a.History.size(); ++i) {
    const auto& [pathA, recordA] = a.History[i];
    const auto& [pathB, recordB] = b.History[i];
    if (pathA != pathB || recordA.Date != recordB.Date || recordA.Label != recordB.Label ||
        recordA.Words != recordB.Words)
      return false;
  }
  return true;
}

bool SameOutcome(const TProjectOutcome& a, const TProjectOutcome& b) {
  return a.Files == b.Files && a.Results == b.Results && a.Failed == b.Failed && a.Error == b.Error &&
         a.Warnings == b.Warnings && SameHistory(a, b);
}

TProjectOutcome WithHistory() {
  TProjectOutcome outcome{{"a.bmp", "b.bmp"}, 2, false, "", {}};
  outcome.History = {{"/tmp/issues.history", {"2026-12-19", "weekly", {"\xCA\xCE\xD2", "\xD1\xCE\xCC"}}},
                     {"/tmp/\xC8\xD1\xD2.history", {"2026-12-19", "weekly 2", {}}}};
  return outcome;
}

struct TOutcomeCase {
  const char* Name;
  TProjectOutcome Outcome;
};

const TOutcomeCase kOutcomes[] = {
    {"nothing written", {}},
    {"files", {{"/tmp/out/9x9p001v001.bmp", "/tmp/out/9x9p001v001.emf"}, 1, false, "", {}}},
    {"failure", {{}, 0, true, "Cannot write file \"x\": No such file or directory", {}}},
    {"record characters inside the text", {{"F3:abc", "12:", ""}, 12, true, "E5:.0:", {}}},
    {"Windows-1251 bytes", {{"/tmp/\xCF\xD0\xCE\xC5\xCA\xD2.emf"}, 1, true, "\xCE\xF8\xE8\xE1\xEA\xE0", {}}},
    {"failed after writing", {{"a.bmp"}, 1, true, "I can not build the project.", {}}},
    {"warnings", {{"a.bmp"}, 1, false, "", {"The clue \"W1:x\" does not fit", "\xE0\xE1"}}},
    {"word history records", WithHistory()},
};

TEST(BatchWire, EveryOutcomeComesBackAsItWasSent) {
  for (const TOutcomeCase& c : kOutcomes) {
    SCOPED_TRACE(c.Name);
    TProjectOutcome back;
    ASSERT_TRUE(DecodeOutcome(EncodeOutcome(c.Outcome), back));
    EXPECT_TRUE(SameOutcome(back, c.Outcome));
  }
}

TEST(BatchWire, AnOutcomeCutShortOrFollowedByMoreIsRefused) {
  for (const TOutcomeCase& c : kOutcomes) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = EncodeOutcome(c.Outcome);
    TProjectOutcome back;
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(DecodeOutcome(bytes.substr(0, n), back)) << n;
    EXPECT_FALSE(DecodeOutcome(bytes + "R1:0", back));
  }
  TProjectOutcome back;
  EXPECT_FALSE(DecodeOutcome("X0:.0:", back));   // an unknown record
  EXPECT_FALSE(DecodeOutcome("R1:x.0:", back));  // a count that is no number
}

// Settings changed in every field a setter reaches, and in the states only
// reading a file leaves (a page kept before the mode is known).
TProjectSettings ChangedSettings() {
  TProjectSettings s("/opt/wordloom");
  s.SetProjectName("Weekly \xC8\xD1\xD2");
  s.SetAuthorName("");
  s.SetGridRows(12);
  s.SetGridCols(7);
  s.SetCellMark(3, 4, kExcludedMark);
  s.SetCellMark(50, 59, '2');  // outside the grid: kept all the same
  s.SetVocabularyKind(vsFile);
  s.SetVocabularyFile("/tmp/words.txt");
  s.SetVocabularyFormat(vfCsv);
  s.SetBuiltinList(blClassic);
  s.SetImagesPath("pictures");
  s.SetMaxIntersections(3);
  s.SetMaxWordLength(12);
  s.SetMayChangePercent(40);
  s.SetMayUse2(3);
  s.SetMayUse3(7);
  s.SetReplacePair(1, {false, 'a', 'b'});
  s.SetWordsFill(1);
  s.SetMinScore(4);
  s.SetHistoryFile("weekly.history");
  s.SetThemeFile("theme.txt");
  s.SetHistorySpan({hsDays, 14});
  s.SetMemoryMode(1);
  s.SetImagesCountText(" 2");
  s.SetImagesIntervalText("x");
  s.SetExportCountText("3");
  s.SetExportDifText("9");
  s.SetExportDir("out");
  s.SetExportFormat(kOutputKinds[0], !s.ExportFormat(kOutputKinds[0]));
  s.SetExportVariants({true, true});
  s.KeepPdfPage(pgA4);
  s.SetClueShading(shEvery);
  s.SetPdfMargin(25);
  s.SetKeyLayout(klBelow);
  s.SetExportCDRVersionText("12");
  s.SetMagazine(true);
  return s;
}

TEST(BatchWire, SettingsComeBackAsTheyWereSentAndCutShortAreRefused) {
  const TProjectSettings sent = ChangedSettings();
  ASSERT_NE(sent, TProjectSettings());
  const std::string bytes = EncodeSettings(sent);
  TProjectSettings received;
  ASSERT_TRUE(DecodeSettings(bytes, received));
  EXPECT_EQ(received, sent);
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
    TProjectSettings partial;
    EXPECT_FALSE(DecodeSettings(bytes.substr(0, cut), partial)) << cut;
  }
  EXPECT_FALSE(DecodeSettings(bytes + "x", received));
}

TEST(BatchWire, AHandOutCarriesTheEntryAndItsHistory) {
  TBatchEntryRead sent{ChangedSettings(), std::string("[Version]\r\n\0\xFF", 13), "", "/tmp/weekly.history"};
  const TWordHistory history =
      TWordHistory::Parse(HistoryText({{"2026-12-19", "weekly", {"\xCA\xCE\xD2"}}, {"2026-12-20", "", {}}}), "");
  TBatchEntryRead read;
  TWordHistory readHistory;
  ASSERT_TRUE(DecodeHandOut(EncodeHandOut(sent, &history), read, readHistory));
  EXPECT_EQ(read.Start, sent.Start);
  EXPECT_EQ(read.Bytes, sent.Bytes);
  EXPECT_EQ(read.HistoryPath, sent.HistoryPath);
  EXPECT_EQ(HistoryText(readHistory.Records()), HistoryText(history.Records()));

  sent.HistoryPath.clear();
  const std::string withoutHistory = EncodeHandOut(sent, nullptr);
  ASSERT_TRUE(DecodeHandOut(withoutHistory, read, readHistory));
  EXPECT_TRUE(read.HistoryPath.empty());
  EXPECT_TRUE(readHistory.Records().empty());
  EXPECT_FALSE(DecodeHandOut(withoutHistory.substr(0, withoutHistory.size() - 1), read, readHistory));
}

TEST(BatchWire, MessagesAreTakenWholeAndInOrder) {
  const std::string first = EncodeOutcome(kOutcomes[1].Outcome);
  const std::string second = EncodeOutcome(kOutcomes[2].Outcome);
  const std::string stream = Framed(first) + Framed(second) + Framed("");
  std::string received, message;
  std::vector<std::string> taken;
  // The bytes arrive one at a time, as a pipe may deliver them.
  for (char byte : stream) {
    received += byte;
    while (TakeMessage(received, message)) taken.push_back(message);
  }
  EXPECT_EQ(taken, (std::vector<std::string>{first, second, ""}));
  EXPECT_TRUE(received.empty());
}

TEST(BatchWire, ABrokenPipeIsAFailedWriteNotTheEndOfTheProcess) {
  const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);  // the reader is gone
  EXPECT_FALSE(WriteAll(fds[1], Framed("outcome")));
  close(fds[1]);
  std::signal(SIGPIPE, oldHandler);
}

TEST(BatchWire, AReadEndsFalseWhenTheWriterGoesMidway) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_TRUE(WriteAll(fds[1], "ab"));
  close(fds[1]);
  char data[4];
  EXPECT_FALSE(ReadAll(fds[0], data, sizeof data));
  close(fds[0]);
}

}  // namespace
}  // namespace wl
