// Scenarios of the vocabulary commands: the word dialog's three modes, the
// bulk check commands and their confirmations, and the pictures of image
// words.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "BuiltinVocabulary.h"
#include "ShellFixture.h"
#include "Text1251.h"

namespace wl::test {
namespace {

using C = TCommandId;
// This is the line as the fixture's log holds it: the kind of box, then its message. Searching for
// "warn" alone therefore finds it too.
const char* const kResetWarning = "warn ok/cancel: The changes will reset the project!";

// Starts with a new project that is not built yet and the vocabulary active. List() and
// VocChanged() go through the shell's project at each call, so they read its present state after
// any command.
struct TVocabularyFixture : TShellFixture {
  TVocabularyFixture() {
    NewProject();
    shell.SetActiveDocument(TDocumentKind::dkVocabulary);
  }
  TWordList& List() { return shell.Project()->Vocabulary()->List(); }
  bool VocChanged() { return shell.Project()->Vocabulary()->VocChanged(); }
  // Takes UTF-8, as the literals here are written, and converts it to code page 1251, in which the
  // list keeps its text. The whole entry has to match, word and explanation; -1 means that there
  // is none.
  int IndexOf(const std::string& utf8Text) {
    const std::string text = Utf8ToCp1251(utf8Text);
    for (size_t i = 0; i < List().Count(); ++i)
      if (List()[i].Text == text) return static_cast<int>(i);
    return -1;
  }
  // A build leaves the word list prepared (VocChanged false).
  void BuildFirst() {
    // A failed assertion here leaves this helper only, and the test that called it goes on.
    ASSERT_TRUE(Build());
    // Going to the scheme and back activates the vocabulary anew after the build. The log is
    // cleared last, so a test sees only the questions its own commands ask.
    shell.SetActiveDocument(TDocumentKind::dkScheme);
    shell.SetActiveDocument(TDocumentKind::dkVocabulary);
    ui.Log.clear();
  }
};

TEST(ShellVocabulary, ActivationShowsTheWordCommands) {
  TVocabularyFixture f;
  for (C id : {C::AddWord, C::EditWord, C::DeleteWord}) {
    EXPECT_TRUE(f.Visible(id));
    EXPECT_TRUE(f.Enabled(id));
  }
  EXPECT_TRUE(f.Visible(C::CheckAll));
  EXPECT_TRUE(f.shell.Commands().VocabularyMenuEnabled());
  f.shell.SetActiveDocument(TDocumentKind::dkScheme);
  EXPECT_FALSE(f.Visible(C::AddWord));
  EXPECT_FALSE(f.Enabled(C::AddWord));
  EXPECT_FALSE(f.Visible(C::UnCheckUsed));
  EXPECT_FALSE(f.shell.Commands().VocabularyMenuEnabled());
}

TEST(ShellVocabulary, AddAfterABuildAsksResetsAndAddsAtItsSortedPlace) {
  TVocabularyFixture f;
  f.BuildFirst();
  f.ui.OkCancelAnswers.push_back(true);
  // The blanks around the word are there on purpose: the entry looked for below is the trimmed
  // word, one blank and the explanation.
  f.ui.WordAnswers.push_back({true, Utf8ToCp1251(" ОРЁЛ "), Utf8ToCp1251("птица")});
  f.shell.Execute(C::AddWord);
  EXPECT_TRUE(f.ui.Asked(kResetWarning));
  EXPECT_EQ(f.shell.Project()->Engine()->Model().PlaceCount, 0);  // reset before the change
  const int i = f.IndexOf("ОРЁЛ птица");
  ASSERT_GE(i, 0);
  EXPECT_TRUE(f.List()[i].Checked);
  EXPECT_TRUE(f.VocChanged());
  // Sorting a copy must leave the new entry at the same index. Had it been added at the end,
  // another text would stand there after the sort.
  TWordList sorted = f.List();
  sorted.Sort();
  EXPECT_EQ(sorted[i].Text, f.List()[i].Text);
}

TEST(ShellVocabulary, AddingToAFullListIsRefusedWithOneMessage) {
  TVocabularyFixture f;
  f.BuildFirst();
  while (f.List().Count() < kMaxWordListEntries) f.List().Add("A x", true);
  f.ui.OkCancelAnswers.push_back(true);
  f.ui.WordAnswers.push_back({true, "B", "y"});
  // Emptied just before the command, since the comparison below is with the complete list of
  // errors: one message and no second one.
  f.ui.Errors.clear();
  f.shell.Execute(C::AddWord);
  EXPECT_EQ(f.List().Count(), kMaxWordListEntries);
  EXPECT_EQ(f.ui.Errors, std::vector<std::string>{WordListFullMessage()});
}

TEST(ShellVocabulary, CancelInTheWarningChangesNothing) {
  TVocabularyFixture f;
  f.BuildFirst();
  const size_t count = f.List().Count();
  f.ui.OkCancelAnswers.push_back(false);
  // A word is queued although the warning is refused. If the command went on regardless, it would
  // have a word to add and the count would show it.
  f.ui.WordAnswers.push_back({true, "X", "y"});
  f.shell.Execute(C::AddWord);
  EXPECT_EQ(f.List().Count(), count);
  EXPECT_FALSE(f.VocChanged());
  EXPECT_GT(f.shell.Project()->Engine()->Model().PlaceCount, 0);
}

TEST(ShellVocabulary, EditingOnlyTheExplanationAsksNothing) {
  TVocabularyFixture f;
  f.BuildFirst();
  f.shell.SetCurrentEntry(7);
  // A copy, not a reference, because the edit rewrites the entry in place and the old marks are
  // needed for the comparison.
  const TWordEntry before = f.List()[7];
  const std::string word = EntryWord(before.Text);
  f.ui.WordAnswers.push_back({true, word, "new explanation"});
  f.shell.Execute(C::EditWord);
  EXPECT_FALSE(f.ui.Asked("warn"));
  EXPECT_EQ(f.List()[7].Text, word + " new explanation");
  EXPECT_EQ(f.List()[7].Checked, before.Checked);
  EXPECT_EQ(f.List()[7].Used, before.Used);
  EXPECT_FALSE(f.VocChanged());
  EXPECT_EQ(f.shell.Vocabulary()->CurrentEntry, 7);

  // Changing the word asks, and marks the list as changed.
  f.ui.OkCancelAnswers.push_back(true);
  // One letter more makes it another word, which the grid may no longer match, so this edit asks
  // first where the one above did not.
  f.ui.WordAnswers.push_back({true, word + "A", "x"});
  f.shell.Execute(C::EditWord);
  EXPECT_TRUE(f.ui.Asked(kResetWarning));
  EXPECT_TRUE(f.VocChanged());
}

TEST(ShellVocabulary, DeleteKeepsTheIndexCurrent) {
  TVocabularyFixture f;
  const size_t count = f.List().Count();
  // The entry after the one to be deleted. It has to move up from index 5 to index 4, where the
  // current entry stays.
  const std::string sixth = f.List()[5].Text;
  f.shell.SetCurrentEntry(4);
  f.ui.WordAnswers.push_back({true, "", ""});
  f.shell.Execute(C::DeleteWord);
  EXPECT_FALSE(f.ui.Asked("warn"));  // VocChanged is set after New
  EXPECT_EQ(f.List().Count(), count - 1);
  EXPECT_EQ(f.List()[4].Text, sixth);
  EXPECT_EQ(f.shell.Vocabulary()->CurrentEntry, 4);

  // Behind the last entry there is none to move up, so after this deletion no entry is current and
  // the index is -1.
  f.shell.SetCurrentEntry(static_cast<int>(f.List().Count()) - 1);
  f.ui.WordAnswers.push_back({true, "", ""});
  f.shell.Execute(C::DeleteWord);
  EXPECT_EQ(f.shell.Vocabulary()->CurrentEntry, -1);
}

TEST(ShellVocabulary, TheDialogOpensOnTheFirstEntryWhenNoneIsCurrent) {
  TVocabularyFixture f;
  // The dialog is cancelled, yet the first entry becomes the current one: opening the dialog is
  // enough.
  f.ui.WordAnswers.push_back({false, "", ""});
  f.shell.Execute(C::EditWord);
  const std::string first = f.List()[0].Text;
  EXPECT_TRUE(f.ui.Asked("word dialog 1: " + EntryWord(first) + " " + EntryExplanation(first)));
  EXPECT_EQ(f.shell.Vocabulary()->CurrentEntry, 0);
}

TEST(ShellVocabulary, UnCheckUsedUnchecksTheWordsOfTheGridAndResets) {
  TVocabularyFixture f;
  f.BuildFirst();
  // The indexes are collected beforehand, because the command clears the Used marks by which they
  // are found.
  std::vector<int> used;
  for (size_t i = 0; i < f.List().Count(); ++i)
    if (f.List()[i].Used) used.push_back(static_cast<int>(i));
  ASSERT_FALSE(used.empty());
  f.ui.OkCancelAnswers.push_back(true);
  f.shell.Execute(C::UnCheckUsed);
  for (int i : used) {
    EXPECT_FALSE(f.List()[i].Checked);
    EXPECT_FALSE(f.List()[i].Used);
  }
  EXPECT_EQ(f.shell.Project()->Engine()->Model().PlaceCount, 0);
  // Nothing used now: only VocChanged changes, and nothing asks.
  f.ui.Log.clear();
  f.shell.Execute(C::UnCheckUsed);
  EXPECT_TRUE(f.ui.Log.empty());
  EXPECT_TRUE(f.VocChanged());
}

TEST(ShellVocabulary, CheckAllAsksOnlyWhenTheListWasPrepared) {
  TVocabularyFixture f;
  f.ui.Log.clear();
  // One mark is removed by hand, so that CheckAll has something to restore. The project is not
  // built yet, so the command has no reason to ask.
  f.List()[0].Checked = false;
  f.shell.Execute(C::CheckAll);
  EXPECT_TRUE(f.ui.Log.empty());
  EXPECT_TRUE(f.List()[0].Checked);
  // After the build VocChanged is false again, and the same command now has to ask before it goes
  // on.
  f.BuildFirst();
  f.ui.OkCancelAnswers.push_back(true);
  f.shell.Execute(C::CheckAll);
  EXPECT_TRUE(f.ui.Asked(kResetWarning));
  EXPECT_TRUE(f.VocChanged());
}

TEST(ShellVocabulary, UnCheckSomeTakesAShareOfThePlaces) {
  // Each row gives the number of places, a share in percent and the places picked, counted from 1.
  // 5 % of 40 is 2, so every 20th place is taken: 1 and 21. Half of 9 comes to 4 in whole numbers,
  // a distance of 2, which picks five places. A share that comes to less than one place picks all
  // of them.
  struct Row {
    const char* name;
    int places, dif;
    std::vector<int> picked;
  } rows[] = {
      {"5 % of 40", 40, 5, {1, 21}},
      {"too few for one", 10, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"every one", 4, 100, {1, 2, 3, 4}},
      {"half of 9", 9, 50, {1, 3, 5, 7, 9}},
      {"above 100 % from a file", 4, 250, {1, 2, 3, 4}},
      // The product of share and places does not fit an int.
      {"the largest share", 40, 2147483647, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                              21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                              39, 40}},
      {"the smallest share", 3, -2147483647 - 1, {1, 2, 3}},
  };
  for (const auto& r : rows) EXPECT_EQ(UnCheckSomePlaces(r.places, r.dif), r.picked) << r.name;
  // Without places nothing is picked, whatever the share.
  EXPECT_TRUE(UnCheckSomePlaces(0, 5).empty());
}

TEST(ShellVocabulary, UnCheckSomeUnchecksPlacedWordsOnly) {
  TVocabularyFixture f;
  // With a share of 100 each placed word is picked. A smaller one would leave some used entries
  // checked, and the loop below would fail.
  f.settings.SetExportDifText("100");
  f.BuildFirst();
  f.shell.Execute(C::UnCheckSome);
  int unchecked = 0;
  for (const auto& e : f.List().Entries()) {
    if (e.Used) {
      EXPECT_FALSE(e.Checked);
    }
    unchecked += !e.Checked;
  }
  const TGridModel& model = f.shell.Project()->Engine()->Model();
  // At least, not exactly: the count also takes in entries that are unchecked without being used.
  EXPECT_GE(unchecked, model.PlaceCount);
  EXPECT_FALSE(f.VocChanged());  // asks nothing, changes no flag, resets nothing
  EXPECT_GT(model.PlaceCount, 0);
}

TEST(ShellVocabulary, ImageWordsShowTheirPictureInsteadOfTheDialog) {
  TVocabularyFixture f;
  f.settings.SetImagesPath(StoredPath(f.dir));
  f.List().Add(Utf8ToCp1251("КОТ #3"), true);
  // Add() puts the entry at the end, unlike the AddWord command with its sorted place, so the last
  // index is the new word's.
  const int cat = static_cast<int>(f.List().Count()) - 1;
  f.shell.SetCurrentEntry(cat);
  f.ui.PictureLoads = true;
  f.shell.Execute(C::EditWord);
  // The file's name is made of the word alone. The "#3" that marks the entry as an image word is
  // not part of it.
  EXPECT_TRUE(f.ui.Asked("picture " + StoredPath(f.dir) + "\\" + Utf8ToCp1251("КОТ") + ".bmp"));
  EXPECT_FALSE(f.ui.Asked("word dialog"));
  // Without the file the dialog opens.
  f.ui.PictureLoads = false;
  f.ui.WordAnswers.push_back({false, "", ""});
  f.shell.Execute(C::EditWord);
  // The log was not cleared, but the check above found no dialog line in it, so this one comes
  // from the second command.
  EXPECT_TRUE(f.ui.Asked("word dialog"));
  // A word that would lead out of the images folder shows no picture.
  f.List().Add("..\\..\\x #1", true);
  f.shell.SetCurrentEntry(static_cast<int>(f.List().Count()) - 1);
  // This time the log has to be cleared, as it still holds the picture line of the first command.
  f.ui.Log.clear();
  f.ui.WordAnswers.push_back({false, "", ""});
  f.shell.Execute(C::EditWord);
  EXPECT_FALSE(f.ui.Asked("picture"));
}

TEST(ShellVocabulary, HandTogglesAreRefusedForUsedEntries) {
  TVocabularyFixture f;
  f.BuildFirst();
  int used = -1;
  for (size_t i = 0; i < f.List().Count() && used < 0; ++i)
    if (f.List()[i].Used) used = static_cast<int>(i);
  // Guards the accesses below: without a used entry the index would still be -1.
  ASSERT_GE(used, 0);
  f.shell.ToggleCheck(used);
  EXPECT_TRUE(f.List()[used].Checked);
  int free = 0;
  while (f.List()[free].Used) ++free;
  const bool before = f.List()[free].Checked;
  f.shell.ToggleCheck(free);
  EXPECT_NE(f.List()[free].Checked, before);
  // Toggling a free entry is no change of the list in this sense, so a later command still finds
  // the list prepared.
  EXPECT_FALSE(f.VocChanged());
}

// A vocabulary saved by a Linux editor: UTF-8 with a byte-order mark.
TEST(ShellVocabulary, ANewProjectOnAUtf8FileNamesTheLeftOutLineOnceAndBuilds) {
  // The plain fixture is used because TVocabularyFixture makes its project at once, before the
  // settings could name the file.
  TShellFixture f;
  const std::size_t builtinLines = SplitLines(BuiltinVocabularyText()).size();
  const auto file = f.dir / "utf8.txt";
  // The stream is a temporary, so the file is closed at the end of this statement, before the
  // project reads it. The added line holds a letter that code page 1251 lacks.
  std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF" << Cp1251ToUtf8(BuiltinVocabularyText())
                                        << "māori язык\r\n";
  f.settings.SetVocabularyKind(1);
  f.settings.SetVocabularyFile(StoredPath(file));
  f.NewProject();
  // The lines of the built-in vocabulary each give an entry, and only the added line is left out.
  EXPECT_EQ(f.shell.Project()->Vocabulary()->List().Count(), builtinLines);
  int warnings = 0;
  for (const auto& line : f.ui.Log) warnings += line.rfind("warn: ", 0) == 0;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(f.ui.Asked("warn: The vocabulary file \"" + StoredPath(file) + "\""));
  // The message has to give the line's number in the file, one past the built-in lines, and the
  // code of the letter at fault, U+0101 for ā.
  const std::string named = "line " + std::to_string(builtinLines + 1) + ": U+0101";
  EXPECT_TRUE(std::any_of(f.ui.Log.begin(), f.ui.Log.end(),
                          [&](const std::string& line) { return line.find(named) != std::string::npos; }));
  EXPECT_TRUE(f.Build());
}

}  // namespace
}  // namespace wl::test
