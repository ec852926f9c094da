/*
 * Pins down how a word is brought to its normal form, with one table row for each group of
 * characters that is mapped, dropped or kept. Each row runs as a test of its own, and a separate
 * test covers the variant that appends to an existing string.
 */
#include "NormalizeWord.h"

#include <gtest/gtest.h>

#include "Cp1251Literal.h"

namespace wl {
namespace {

using test::Cp;

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct NormalizeCase {
  const char* name;
  std::string input;     // Windows-1251
  std::string expected;  // Windows-1251
};

// Cyrillic text goes through Cp, while rows with \x escapes give the Windows-1251 bytes directly.
const NormalizeCase kNormalizeCases[] = {
    {"CyrillicLowerBecomesUpper", Cp("абвгдежзийклмнопрстуфхцчшщъыьэюя"), Cp("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")},
    {"CyrillicUpperStays", Cp("ААРЕ"), Cp("ААРЕ")},
    {"UpperHalfLowerLetters", Cp("ёіїє"), Cp("ЁІЇЄ")},
    {"OtherUpperHalfUnchanged", "\x90\xBE\xB9\xA8\x98", "\x90\xBE\xB9\xA8\x98"},  // ђ ѕ № Ё and the unused byte
    {"HyphenDropped", Cp("ту-154"), Cp("ТУ154")},
    {"LatinLookAlikesBecomeCyrillic", "AaBbCcEeHhIiKkMmOoPpTtXxYy", Cp("ААВВССЕЕННІІККММООРРТТХХУУ")},
    {"LatinTaxi", "Taxi", Cp("ТАХІ")},
    {"OtherLatinLowerBecomesUpper", "dfgjlnqrsuvwz", "DFGJLNQRSUVWZ"},
    {"OtherLatinUpperStays", "DFGJLNQRSUVWZ", "DFGJLNQRSUVWZ"},
    {"PunctuationToSlashDropped", "!\"#$%&'()*+,-./", ""},
    {"BlanksAndControlsDropped", Cp("а\tб в\x01\x1F"), Cp("АБВ")},
    {"DigitsAndOtherAsciiStay", "0123456789:;<=>?@[\\]^_`{|}~\x7F", "0123456789:;<=>?@[\\]^_`{|}~\x7F"},
    {"MixedWord", Cp("Ёлка-палка!"), Cp("ЁЛКАПАЛКА")},
    {"Empty", "", ""},
    {"OnlyPunctuation", "--..", ""},
};

class NormalizeWordTest : public testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeWordTest, MapsEachCharacter) {
  const NormalizeCase& c = GetParam();
  EXPECT_EQ(NormalizeWord(c.input), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, NormalizeWordTest, testing::ValuesIn(kNormalizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Latin X already in the string must stay as it is: normalizing the whole string would turn it
// into the Cyrillic letter.
TEST(NormalizeWord, AppendKeepsWhatIsThere) {
  std::string out = "X";
  AppendNormalizedWord(Cp("о-са"), out);
  EXPECT_EQ(out, "X" + Cp("ОСА"));
}

}  // namespace
}  // namespace wl
