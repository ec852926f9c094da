/*
 * Checks what preparing a vocabulary does to its list and what it builds from it: rewritten texts,
 * check marks, word records, counts by length and the lookup index. A typical test fills the list,
 * runs the preparation with the fixture's settings and reads the results back from the same
 * vocabulary object. Positions in the assertions are those after the preparation's sort, not the
 * order in which a test gave the entries. Settings, index kind and memory source must be set
 * before the preparation they are meant to affect. Test strings are UTF-8 while the vocabulary
 * holds Cp1251, so the fixture converts both ways.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuiltinVocabulary.h"
#include "Cp1251Literal.h"
#include "NormalizeWord.h"
#include "Vocabulary.h"

namespace wl {
namespace {

using test::Cp;

// {"text"} alone makes a checked entry; the second value is spelled out to start with an unchecked
// one.
struct TestEntry {
  const char* Text;  // UTF-8
  bool Checked = true;
};

class VocabularyPrepareTest : public testing::Test {
protected:
  // Replaces the whole list. The Text pointers are read during this call only, so a caller may
  // pass the c_str() of a local string.
  void SetEntries(const std::vector<TestEntry>& entries) {
    voc_.List().Clear();
    for (const auto& e : entries) voc_.List().Add(Cp(e.Text), e.Checked);
  }
  void Prepare() { voc_.PrepareVocabulary(settings_, progress_); }

  std::string Text(size_t i) const { return Cp1251ToUtf8(voc_.List()[i].Text); }
  std::string Record(size_t i) const { return Cp1251ToUtf8(voc_.Words()[i].Word()); }
  // The word indices a lookup finds (UTF-8 pattern, "*" for unknown
  // letters), from the index the preparation built.
  std::vector<int> Lookup(const std::string& utf8Pattern) const {
    // The length is taken after the conversion: "КОТ" is 6 bytes in UTF-8 but 3 in Cp1251, and the
    // indexes are searched by number of letters.
    const std::string pattern = Cp(utf8Pattern);
    const int len = static_cast<int>(pattern.size());
    std::vector<int> found;
    // The word index is used when there is one, otherwise the letter tree, which is dereferenced
    // without a check. A test therefore calls this only after a preparation that built one of the
    // two.
    if (const TWordIndex* index = voc_.Index()) {
      std::vector<std::uint16_t> words;
      index->Find(pattern.data(), len, words);
      found.assign(words.begin(), words.end());
      return found;
    }
    const TLightTree& tree = *voc_.Tree();
    // The packed search needs the word records as well as the tree. Pack() has to hold the same
    // value as when the tree was built, or the wrong search is chosen.
    const TNodeRef node = voc_.Pack() ? tree.FindPacked(pattern.data(), len, voc_.Words())
                                      : tree.Find(pattern.data(), len);
    // A pattern without a match has no node, so this must come before the children are read.
    if (node == kNoNode) return found;
    for (int i = 0; i < tree.ChildCount(node); ++i) found.push_back(tree.ChildValue(node, i));
    return found;
  }

  TProjectSettings settings_;
  // Must stay above voc_, which is constructed with it and adds to it: members are built in this
  // order and destroyed in reverse, so the counter outlives the vocabulary.
  TBranchCounter counter_;
  TVocabulary voc_{counter_};
  TSilentPreparationProgress progress_;
};

// One entry prepared on its own: how its text, mark, record and count end up.
struct RewriteCase {
  const char* name;
  TestEntry entry;
  std::string text;    // UTF-8, after preparation
  bool checked;
  std::string record;  // UTF-8
  int countedLength;   // 0 when no length is counted
};

// The word is normalised while the explanation keeps its letters and inner spacing: "ту-154
// самолет" loses the hyphen and gives ТУ154, counted under length 5. The last two rows hold the
// accepted limits, a word of 24 letters and an entry of 4 characters. The '#' rows pin where the
// sign turns into № and where it stays, as in "КОТ #3" or an unchecked entry.
const RewriteCase kRewriteCases[] = {
    {"WordUpperCase", {"ааре река в Швейцарии"}, "ААРЕ река в Швейцарии", true, "ААРЕ", 4},
    {"InnerSpacingKept", {"аарон  брат Моисея"}, "ААРОН  брат Моисея", true, "ААРОН", 5},
    {"OuterBlanksTrimmed", {"  кот   зверь \t"}, "КОТ   зверь", true, "КОТ", 3},
    {"YoReplaced", {"ёж колючий зверь"}, "ЕЖ колючий зверь", true, "ЕЖ", 2},
    {"ShortIReplaced", {"йод элемент"}, "ИОД элемент", true, "ИОД", 3},
    {"HardSignKeptWhilePairIsOff", {"объем размер"}, "ОБЪЕМ размер", true, "ОБЪЕМ", 5},
    {"HyphenDropped", {"ту-154 самолет"}, "ТУ154 самолет", true, "ТУ154", 5},
    {"LatinLookAlikes", {"Taxi машина"}, "ТАХІ машина", true, "ТАХІ", 4},
    {"HashBecomesNumero", {"ПЕСО денежная единица #1"}, "ПЕСО денежная единица №1", true, "ПЕСО", 4},
    {"EveryHashBecomesNumero", {"ДОМ # 5, кв. #7"}, "ДОМ № 5, кв. №7", true, "ДОМ", 3},
    {"LoneHashBecomesNumero", {"ОСА #"}, "ОСА №", true, "ОСА", 3},
    {"ImageWordKeepsHash", {"КОТ #3"}, "КОТ #3", true, "КОТ", 3},
    {"ImageWordStillNormalised", {"кот  #3 "}, "КОТ  #3", true, "КОТ", 3},
    {"TwoCharacterExplanationKeepsHash", {"ОСА 5#"}, "ОСА 5#", true, "ОСА", 3},
    {"UncheckedKeepsHash", {"ЁЖ знак #", false}, "ЕЖ знак #", false, "ЕЖ", 0},
    {"UncheckedNotCounted", {"кот зверь", false}, "КОТ зверь", false, "КОТ", 0},
    {"OneLetterNotCounted", {"я местоимение"}, "Я местоимение", true, "Я", 0},
    {"WordVanishes", {"-- пусто"}, " пусто", true, "", 0},
    {"LongestWordAccepted", {"абвгдеёжзийклмнопрстуфхц объяснение"}, "АБВГДЕЕЖЗИИКЛМНОПРСТУФХЦ объяснение", true,
     "АБВГДЕЕЖЗИИКЛМНОПРСТУФХЦ", 24},
    {"FourCharactersAccepted", {"аб в"}, "АБ в", true, "АБ", 2},
};

class EntryRewriteTest : public VocabularyPrepareTest, public testing::WithParamInterface<RewriteCase> {};

// With a single entry the sort cannot move it, so position 0 is the entry under test.
TEST_P(EntryRewriteTest, TextMarkRecordAndCount) {
  const RewriteCase& c = GetParam();
  SetEntries({c.entry});
  Prepare();
  EXPECT_EQ(Text(0), c.text);
  EXPECT_EQ(voc_.List()[0].Checked, c.checked);
  EXPECT_EQ(Record(0), c.record);
  // Checks the lengths that must stay at zero too: for ТУ154 only q = 5 may hold 1. A
  // countedLength of 0 matches no q, so every count from 2 to 25 must then be 0.
  for (int q = 2; q <= 25; ++q) EXPECT_EQ(voc_.WordCountByLength()[q], q == c.countedLength ? 1 : 0) << q;
  // Holds for the row whose word vanishes as well: losing all its characters does not make an
  // entry malformed in the same preparation.
  EXPECT_EQ(voc_.Summary().Malformed, 0);
}

INSTANTIATE_TEST_SUITE_P(Normalisation, EntryRewriteTest, testing::ValuesIn(kRewriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MalformedCase {
  const char* name;
  const char* text;    // UTF-8, unchanged by preparation
  std::string record;  // the text before the first blank, not normalised
};

// The 36-letter word leaves a record of 31 characters, the alphabet plus "abcde". "  аб\t " has
// six characters but only two once trimmed, so it is refused; its text keeps the blanks, and the
// record is empty because the text starts with one. "котик" is long enough but has no blank, so
// its record is empty too.
const MalformedCase kMalformedCases[] = {
    {"ThreeCharacters", "абв", ""},
    {"TwoCharacters", "аб", ""},
    {"ThreeWithBlank", "а б", "а"},
    {"Empty", "", ""},
    {"NoBlank", "котик", ""},
    {"WordOf25Letters", "абвгдеёжзийклмнопрстуфхцч объяснение", "абвгдеёжзийклмнопрстуфхцч"},
    {"RecordCutTo31", "abcdefghijklmnopqrstuvwxyzabcdefghij x", "abcdefghijklmnopqrstuvwxyzabcde"},
    {"ShortAfterTrim", "  аб\t ", ""},
};

class MalformedEntryTest : public VocabularyPrepareTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedEntryTest, UncheckedUnchangedNotCounted) {
  const MalformedCase& c = GetParam();
  SetEntries({{c.text}});
  Prepare();
  EXPECT_EQ(Text(0), c.text);
  EXPECT_FALSE(voc_.List()[0].Checked);
  EXPECT_EQ(Record(0), c.record);
  for (int q = 2; q <= 25; ++q) EXPECT_EQ(voc_.WordCountByLength()[q], 0) << q;
  // A malformed entry adds nothing to L, even when its record holds letters, as "а б" and the
  // 25-letter word do.
  EXPECT_EQ(voc_.L(), 0);
  EXPECT_EQ(voc_.Summary().Malformed, 1);
}

INSTANTIATE_TEST_SUITE_P(Malformed, MalformedEntryTest, testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first run turns "-- пусто" into " пусто" and leaves it checked. The second run meets a text
// with no word before the explanation and unchecks it, leaving the leading blank where it was.
TEST_F(VocabularyPrepareTest, VanishedWordIsMalformedNextTime) {
  SetEntries({{"-- пусто"}});
  Prepare();
  ASSERT_TRUE(voc_.List()[0].Checked);
  Prepare();
  EXPECT_FALSE(voc_.List()[0].Checked);
  EXPECT_EQ(Text(0), " пусто");
}

TEST_F(VocabularyPrepareTest, LongTextCutTo255) {
  const std::string explanation(300, 'x');
  const std::string text = "кот " + explanation;
  SetEntries({{text.c_str()}});
  Prepare();
  // "КОТ " takes 4 of the 255 characters, which leaves 251 of the 300 in the explanation.
  EXPECT_EQ(Text(0), "КОТ " + explanation.substr(0, 251));
  EXPECT_TRUE(voc_.List()[0].Checked);
}

// A list prepared as a whole: the marks after preparation, in sorted order.
struct DuplicateCase {
  const char* name;
  std::vector<TestEntry> entries;
  std::vector<std::pair<std::string, bool>> prepared;  // text, check mark
  int duplicates;
};

// An entry loses its mark when the one sorted just before it is still checked and has the same,
// non-empty word. In the chain, ОСА б is unchecked because of ОСА а, but ОСА в then follows an
// unchecked entry and keeps its mark, so only one duplicate is counted. Words are compared after
// normalisation: "ёж а" and "ЕЖ в" are duplicates, while ЕЖИК is a different word.
const DuplicateCase kDuplicateCases[] = {
    {"SecondOfTwoUnchecked",
     {{"ОСА насекомое"}, {"ОСА жалящее насекомое"}},
     {{"ОСА жалящее насекомое", true}, {"ОСА насекомое", false}},
     1},
    {"ChainUncheckedPairwise",
     {{"ОСА в"}, {"ОСА б"}, {"ОСА а"}},
     {{"ОСА а", true}, {"ОСА б", false}, {"ОСА в", true}},
     1},
    {"UncheckedPredecessorKeepsTheNext",
     {{"ОСА а", false}, {"ОСА б"}},
     {{"ОСА а", false}, {"ОСА б", true}},
     0},
    {"SameWordAfterNormalisation",
     {{"оса б"}, {"ЖУК в"}, {"OCA a"}},
     {{"ЖУК в", true}, {"ОСА a", true}, {"ОСА б", false}},
     1},
    {"ReplacedLettersMakeDuplicates",
     {{"ёж а"}, {"ежик б"}, {"ЕЖ в"}},
     {{"ЕЖ а", true}, {"ЕЖ в", false}, {"ЕЖИК б", true}},
     1},
    {"EmptyWordsAreNotDuplicates",
     {{"-- а"}, {"!! б"}},
     {{" а", true}, {" б", true}},
     0},
    {"MalformedBetweenDoesNotHide",
     {{"ОСА а"}, {"ОСА"}, {"ОСА б"}},
     {{"ОСА", false}, {"ОСА а", true}, {"ОСА б", false}},
     1},
    {"DifferentWordsStay",
     {{"ОСАДА а"}, {"ОСА б"}},
     {{"ОСА б", true}, {"ОСАДА а", true}},
     0},
};

class DuplicateEntryTest : public VocabularyPrepareTest, public testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateEntryTest, MarksAfterPreparation) {
  const DuplicateCase& c = GetParam();
  SetEntries(c.entries);
  Prepare();
  std::vector<std::pair<std::string, bool>> prepared;
  for (size_t i = 0; i < voc_.List().Count(); ++i) prepared.emplace_back(Text(i), voc_.List()[i].Checked);
  // Comparing whole vectors pins the sorted order along with the marks.
  EXPECT_EQ(prepared, c.prepared);
  EXPECT_EQ(voc_.Summary().Duplicates, c.duplicates);
}

INSTANTIATE_TEST_SUITE_P(Duplicates, DuplicateEntryTest, testing::ValuesIn(kDuplicateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VocabularyPrepareTest, DuplicatesKeepRecordsCountsAndIndexEntries) {
  SetEntries({{"ОСА насекомое"}, {"ОСА жалящее насекомое"}, {"КОТ зверь"}});
  Prepare();
  // sorted: КОТ, ОСА жалящее, ОСА насекомое
  EXPECT_EQ(Record(1), "ОСА");
  EXPECT_EQ(Record(2), "ОСА");
  // The entry unchecked as a duplicate in this run is still among the 3.
  EXPECT_EQ(voc_.WordCountByLength()[3], 3);
  // The index does not look at the check mark: position 2 is unchecked and is found all the same.
  EXPECT_EQ(Lookup("ОСА"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Lookup("***"), (std::vector<int>{0, 1, 2}));
}

struct LongestLengthCase {
  const char* name;
  int rows, cols, maxWordLength;
  std::vector<TestEntry> entries;
  int l;
};

// L is the smallest of three values: the longest well-formed word, the larger grid side and the
// maximum word length. With a 4 x 12 grid, a maximum of 20 and a 19-letter word that gives 12. The
// word is measured after normalisation, so "т-у-1-5-4" counts as 5, and an unchecked word counts
// like a checked one.
const LongestLengthCase kLongestLengthCases[] = {
    {"LongestWord", 9, 9, 9, {{"кот а"}, {"собака б"}}, 6},
    {"GridSize", 9, 9, 20, {{"кот а"}, {"электрооборудование б"}}, 9},
    {"LargerGridSide", 4, 12, 20, {{"кот а"}, {"электрооборудование б"}}, 12},
    {"MaxWordLength", 20, 20, 10, {{"кот а"}, {"электрооборудование б"}}, 10},
    {"UncheckedWordCounts", 20, 20, 20, {{"кот а"}, {"собака б", false}}, 6},
    {"MalformedWordDoesNot", 40, 40, 20, {{"кот а"}, {"абвгдеёжзийклмнопрстуфхцч б"}}, 3},
    {"NormalisedLength", 20, 20, 20, {{"т-у-1-5-4 а"}}, 5},
    {"EmptyList", 9, 9, 9, {}, 0},
};

class LongestLengthTest : public VocabularyPrepareTest, public testing::WithParamInterface<LongestLengthCase> {};

TEST_P(LongestLengthTest, L) {
  const LongestLengthCase& c = GetParam();
  settings_.SetGridRows(c.rows);
  settings_.SetGridCols(c.cols);
  settings_.SetMaxWordLength(c.maxWordLength);
  SetEntries(c.entries);
  Prepare();
  EXPECT_EQ(voc_.L(), c.l);
  // When the preparation succeeds the index covers the lengths up to L, with none left out.
  EXPECT_EQ(voc_.IndexedLengths(), c.l);
}

INSTANTIATE_TEST_SUITE_P(L, LongestLengthTest, testing::ValuesIn(kLongestLengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lookups by length, in both index modes: lengths without words and
// lengths above L find nothing, even with every letter unknown.
struct LengthLookupCase {
  const char* name;
  std::string pattern;  // UTF-8
  std::vector<int> found;
};

// The found numbers are positions in the sorted list, while the test enters the words in another
// order. An index numbered before the sort would fail here.
const LengthLookupCase kLengthLookupCases[] = {
    // sorted list: 0 ДОМ, 1 КОТ, 2 ОСАДА, 3 ЯК
    {"TwoLetters", "**", {3}},
    {"ThreeLetters", "***", {0, 1}},
    {"KnownLetter", "*О*", {0, 1}},
    {"AllKnown", "КОТ", {1}},
    {"NoSuchLetters", "К*Д", {}},
    {"OneLetterHasNoWords", "*", {}},
    {"FourLettersHaveNoWords", "****", {}},
    {"LengthL", "*****", {2}},
    {"LengthLWithLetters", "О*А*А", {2}},
    {"LengthLWrongLetter", "О*А*О", {}},
    {"AboveL", "******", {}},
    {"FarAboveL", "************", {}},
};

// Each pattern runs with packing off and on and with both index kinds, 12 x 2 x 2 = 48 tests that
// must agree on the same result.
class LengthLookupTest
    : public VocabularyPrepareTest,
      public testing::WithParamInterface<std::tuple<LengthLookupCase, bool, TIndexKind>> {};

TEST_P(LengthLookupTest, Found) {
  const auto& [c, pack, kind] = GetParam();
  // Both choices come before Prepare(), which builds the index; Lookup() later reads Pack() again
  // to pick the matching search.
  voc_.SetPack(pack);
  voc_.SetIndexKind(kind);
  SetEntries({{"КОТ зверь"}, {"ЯК бык"}, {"ОСАДА осада"}, {"ДОМ жилище"}});
  Prepare();
  // The rows rely on this: five stars are meant to be exactly L and six to be above it.
  ASSERT_EQ(voc_.L(), 5);
  EXPECT_EQ(Lookup(c.pattern), c.found);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LengthLookupTest,
                         testing::Combine(testing::ValuesIn(kLengthLookupCases), testing::Bool(),
                                          testing::Values(TIndexKind::ikWordIndex, TIndexKind::ikLetterTree)),
                         [](const auto& info) {
                           // The three parts together keep the names unique, which GoogleTest
                           // requires; the word index adds no suffix of its own.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Packed" : "Unpacked") +
                                  (std::get<2>(info.param) == TIndexKind::ikLetterTree ? "LetterTree" : "");
                         });

TEST_F(VocabularyPrepareTest, EmptyListGivesEmptyWordsAndNoMatches) {
  SetEntries({});
  Prepare();
  EXPECT_TRUE(voc_.Words().empty());
  EXPECT_EQ(voc_.L(), 0);
  // An empty list still gets an index object, one that covers no lengths. The assertion stops the
  // test before the next line would dereference null.
  ASSERT_NE(voc_.Index(), nullptr);
  EXPECT_EQ(voc_.Index()->LengthCount(), 0);
  EXPECT_EQ(Lookup("*"), std::vector<int>{});
  EXPECT_EQ(Lookup("***"), std::vector<int>{});
}

TEST_F(VocabularyPrepareTest, EveryEntryGetsItsRecordAfterTheFinalSort) {
  SetEntries({{"оса б"}, {"ЖУК в"}, {"OCA a"}, {"абв"}, {"аб"}});
  Prepare();
  ASSERT_EQ(voc_.Words().size(), voc_.List().Count());
  for (size_t i = 0; i < voc_.List().Count(); ++i) {
    const std::string& text = voc_.List()[i].Text;
    const size_t blank = text.find(' ');
    // Normalising "оса б" and "OCA a" changes where they sort, so a record left at its earlier
    // position would not match the text beside it. Entries without a blank must have an empty
    // record.
    EXPECT_EQ(voc_.Words()[i].Word(), blank == std::string::npos ? "" : text.substr(0, blank)) << i;
  }
}

TEST_F(VocabularyPrepareTest, CountsStartAfreshEachPreparation) {
  SetEntries({{"КОТ зверь"}, {"КИТ рыба"}, {"КОТ кошка"}});
  Prepare();
  EXPECT_EQ(voc_.WordCountByLength()[3], 3);
  // Sorted: КИТ рыба, КОТ зверь, КОТ кошка.
  EXPECT_FALSE(voc_.List()[2].Checked);  // the second КОТ
  Prepare();
  // The unchecked duplicate is no longer counted; nothing adds up.
  EXPECT_EQ(voc_.WordCountByLength()[3], 2);
}

// FormDestroy may be called before any preparation and twice in a row. It drops what the
// preparation built but keeps the list, so the vocabulary can be prepared again.
TEST_F(VocabularyPrepareTest, FormDestroyReleasesWordsAndIndex) {
  voc_.FormDestroy();  // nothing to release yet
  SetEntries({{"КОТ зверь"}});
  Prepare();
  ASSERT_NE(voc_.Index(), nullptr);
  EXPECT_EQ(voc_.Tree(), nullptr);  // the letter tree only on request
  voc_.FormDestroy();
  EXPECT_EQ(voc_.Index(), nullptr);
  EXPECT_TRUE(voc_.Words().empty());
  EXPECT_EQ(voc_.List().Count(), 1u);
  voc_.FormDestroy();
}

// Records the calls the preparation makes on the progress interface.
class TRecordingProgress : public TPreparationProgress {
public:
  void Show() override { Log.push_back("show"); }
  void Hide() override { Log.push_back("hide"); }
  void Phase(const std::string& caption, int maximum) override {
    Log.push_back(caption + " " + std::to_string(maximum));
  }
  void Step() override { Log.push_back("step"); }
  void StatusText(const std::string& text) override { Log.push_back("status " + text); }
  void ListVisible(bool visible) override { Log.push_back(visible ? "list shown" : "list hidden"); }
  void ProcessEvents() override { Log.push_back("events"); }
  std::vector<std::string> Log;
};

TEST_F(VocabularyPrepareTest, ProgressPhasesStepsAndStatus) {
  SetEntries({{"КОТ зверь"}, {"аб"}, {"ЯК бык"}});
  TRecordingProgress progress;
  voc_.PrepareVocabulary(settings_, progress);
  // The whole sequence is compared, so an extra, missing or moved call fails the test. Indexing
  // takes one step for each length from 1 to 3, including length 1, which has no words. The status
  // reports 3 words because the malformed entry has a record too.
  const std::vector<std::string> expected = {
      "list hidden", "show",
      "Checking... 3", "step", "step", "events", "step", "events",  // the malformed "аб" lets no events run
      "list shown",
      "Prepare... 3", "step", "events", "step", "events", "step", "events",
      "Indexing... 3",
      "step", "status Words: 3 / Max.Size: 1", "events",
      "step", "status Words: 3 / Max.Size: 2", "events",
      "step", "status Words: 3 / Max.Size: 3", "events",
      "hide",
  };
  EXPECT_EQ(progress.Log, expected);
}

// The memory guard: the word index may take an eighth of the machine's
// memory, the letter tree a quarter. Either is refused as a whole, with a
// message, never cut short silently.
TEST_F(VocabularyPrepareTest, MemoryGuardRefusesAWordIndexAboveItsBudget) {
  SetEntries({{"Я местоимение"}, {"ЯК бык"}, {"КОТ зверь"}});
  Prepare();
  const std::size_t needed = voc_.IndexBytes();
  // Also keeps needed - 1 below from wrapping around.
  ASSERT_GT(needed, 0u);

  int reads = 0;
  voc_.SetPhysicalMemorySource([&reads, needed] {
    ++reads;
    // An eighth of this is needed - 1, one byte too few for the index measured above.
    return std::uint64_t{8} * (needed - 1);
  });
  try {
    Prepare();
    ADD_FAILURE() << "the index was built";
  } catch (const TIndexError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("word index"));
  }
  // The memory is asked for once in a preparation, not once for each length.
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(voc_.Index(), nullptr);
  EXPECT_EQ(voc_.IndexedLengths(), 0);
  EXPECT_EQ(voc_.L(), 3);  // the records are there, the lookups find nothing

  // A budget of exactly the needed bytes is enough, so the limit itself is allowed.
  voc_.SetPhysicalMemorySource([needed] { return std::uint64_t{8} * needed; });
  Prepare();
  EXPECT_EQ(voc_.IndexedLengths(), 3);
  // A machine that does not tell its memory sets no limit.
  voc_.SetPhysicalMemorySource([] { return std::uint64_t{0}; });
  Prepare();
  EXPECT_EQ(voc_.IndexedLengths(), 3);
}

TEST_F(VocabularyPrepareTest, BranchCounterGrowsAcrossPreparations) {
  voc_.SetIndexKind(TIndexKind::ikLetterTree);
  SetEntries({{"Я местоимение"}, {"ЯК бык"}, {"КОТ зверь"}});
  Prepare();
  const long long afterFirst = counter_.Value;
  ASSERT_GT(afterFirst, 0);
  voc_.FormDestroy();
  Prepare();
  // The same list makes the same number of branches again. Releasing the tree does not take the
  // first ones off the counter.
  EXPECT_EQ(counter_.Value, 2 * afterFirst);

  // The counter is no budget: a tree of the bytes the machine allows is
  // built however many branches came before.
  const std::size_t treeBytes = voc_.IndexBytes();
  // A quarter of this is 64 times the bytes of the finished tree, so a refusal here would point to
  // the branches counted earlier.
  voc_.SetPhysicalMemorySource([treeBytes] { return std::uint64_t{4} * 64 * treeBytes; });
  Prepare();
  EXPECT_EQ(voc_.IndexedLengths(), 3);
  // A budget below the bytes of the finished tree is passed: no length is
  // indexed.
  voc_.SetPhysicalMemorySource([treeBytes] { return std::uint64_t{4} * (treeBytes - 1); });
  try {
    Prepare();
    ADD_FAILURE() << "the tree was built";
  } catch (const TIndexError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("letter tree"));
    EXPECT_THAT(e.what(), testing::HasSubstr("MB"));
  }
  // The tree given up halfway is released, not left with the lengths it had reached.
  EXPECT_EQ(voc_.Tree(), nullptr);
  EXPECT_EQ(voc_.IndexedLengths(), 0);
}

// The built-in vocabulary: only its size limits are known.
class BuiltinVocabularyTest : public VocabularyPrepareTest {
protected:
  void LoadBuiltin() {
    voc_.Load(settings_);
  }
  // The longest word of the list, normalised.
  static int LongestBuiltinWord() {
    int longest = 0;
    for (const auto& line : SplitLines(BuiltinVocabularyText()))
      longest = std::max(longest, static_cast<int>(NormalizeWord(EntryWord(line)).size()));
    return longest;
  }
};

TEST_F(BuiltinVocabularyTest, DefaultsIndexNineLetters) {
  LoadBuiltin();
  Prepare();
  EXPECT_EQ(voc_.L(), 9);
  EXPECT_EQ(voc_.IndexedLengths(), 9);
  EXPECT_EQ(voc_.Words().size(), voc_.List().Count());
  EXPECT_EQ(voc_.Summary().Malformed, 0);
}

TEST_F(BuiltinVocabularyTest, LargeGridIndexesTheLongestWordAndEmptyLengths) {
  settings_.SetGridRows(20);
  settings_.SetGridCols(20);
  settings_.SetMaxWordLength(20);
  settings_.SetMemoryMode(1);  // the packed index keeps the long lengths small
  LoadBuiltin();
  Prepare();
  // Grid side and maximum word length are both 20 here, so only a longer word would be capped.
  const int longest = std::min(LongestBuiltinWord(), 20);
  ASSERT_EQ(voc_.L(), longest);
  // Goes one length past L, where the lookup has to come back empty.
  for (int q = 1; q <= longest + 1; ++q) {
    int records = 0;
    // Counts records whatever their check mark, because the index holds the unchecked ones too.
    for (const auto& r : voc_.Words()) records += r.Length == q;
    EXPECT_EQ(Lookup(std::string(q, '*')).size(), static_cast<size_t>(records)) << "length " << q;
  }
}

}  // namespace
}  // namespace wl
