#include <gtest/gtest.h>

#include "Cp1251Literal.h"
#include "VocabularyFileText.h"

namespace wl {
namespace {

using test::Cp;
using E = TTextEncoding;

struct TLeftOut {
  int Line;
  char32_t Character;
  bool operator==(const TLeftOut&) const = default;
};

struct TCase {
  const char* Name;
  std::string Bytes;
  E Encoding;
  std::vector<std::string> Lines;  // UTF-8 here, Windows-1251 in the result
  std::vector<TLeftOut> LeftOut = {};
  int BadLine = 0;
  friend void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }
};

const std::string kBom = "\xEF\xBB\xBF";

std::vector<TCase> Cases() {
  return {
      {"Windows1251CrLf", Cp("кот зверь\r\nёж «колючий» — №1\r\n"), E::teWindows1251,
       {"кот зверь", "ёж «колючий» — №1"}},
      {"AsciiOnly", "taxi car\nbus\n", E::teWindows1251, {"taxi car", "bus"}},
      {"EmptyFile", "", E::teWindows1251, {}},
      {"Utf8Lf", "кот зверь\nкит рыба\n", E::teUtf8, {"кот зверь", "кит рыба"}},
      {"Utf8CrLfWithBom", kBom + "кот зверь\r\n\r\nёж «колючий» — №1\r\n", E::teUtf8,
       {"кот зверь", "", "ёж «колючий» — №1"}},
      {"BomOnAsciiText", kBom + "bus car\r\n", E::teUtf8, {"bus car"}},
      {"Utf8CrOnly", "кот зверь\rкит рыба", E::teUtf8, {"кот зверь", "кит рыба"}},
      // й and ё written as a letter and a combining mark.
      {"Utf8DecomposedLetters", "и\xCC\x86од элемент\nе\xCC\x88ж зверь\n", E::teUtf8, {"йод элемент", "ёж зверь"}},
      {"Utf8LinesWithoutAWindows1251Character",
       "кот зверь\nmāori язык\nкит рыба\r\nсмайл 😀\nжук ∑ и ∫\n", E::teUtf8, {"кот зверь", "кит рыба"},
       {{2, U'ā'}, {4, U'😀'}, {5, U'∑'}}},
      {"Utf8DamagedAfterBom", kBom + "кот зверь\n" + Cp("кит рыба") + "\n", E::teUtf8Damaged, {}, {}, 2},
      // Not UTF-8 (one line is Windows-1251), while every byte is a
      // Windows-1251 character: the UTF-8 lines read as Windows-1251 letters.
      {"Utf8WithOneWindows1251LineIsWindows1251", "кот зверь\nкит рыба\n" + Cp("оса") + " насекомое\nёж зверь\n",
       E::teWindows1251, {"РєРѕС‚ Р·РІРµСЂСЊ", "РєРёС‚ СЂС‹Р±Р°", "оса РЅР°СЃРµРєРѕРјРѕРµ", "С‘Р¶ Р·РІРµСЂСЊ"}},
      // Three capitals with Ё: "СЁ", "ЩЁ" and "ЛЁ" are UTF-8 sequences (C2 D1 A8 ...).
      {"TinyWindows1251CapitalsWithYo", Cp("ВСЁ ЕЩЁ ЛЁН"), E::teWindows1251, {"ВСЁ ЕЩЁ ЛЁН"}},
      {"Utf16LittleEndian", std::string("\xFF\xFE\x3A\x04\x3E\x04\x42\x04", 8), E::teUnknown, {}, {}, 1},
      {"BinaryZeroBytes", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), E::teUnknown, {}, {}, 3},
      // 0x98 has no character in Windows-1251.
      {"UnassignedWindows1251Byte", Cp("кот зверь\r\n") + "\x98\xE0\r\n", E::teUnknown, {}, {}, 2},
      // Windows-1251 that happens to hold a few UTF-8-like pairs ("Р»" is D0 BB).
      {"Windows1251WithUtf8LikePairs", Cp("ТОВАР» и «ЛЕС» в кавычках\r\nёлка дерево\r\n"), E::teWindows1251,
       {"ТОВАР» и «ЛЕС» в кавычках", "ёлка дерево"}},
      // A tab stays; the other text controls become blanks, in either encoding.
      {"Windows1251WithTabAndDosEndMark", Cp("кот\tзверь\r\n") + "\x1A", E::teWindows1251,
       {"кот\tзверь", " "}},
      {"Windows1251TextControls", Cp("кот\x0Bзверь\x0C\r\nкит\x7Fрыба\x1A\r\n"), E::teWindows1251,
       {"кот зверь ", "кит рыба "}},
      {"Utf8TextControls", "кот\x0Bзверь\x0C\nкит\x7Fрыба\x1A\nёж\tзверь\n", E::teUtf8,
       {"кот зверь ", "кит рыба ", "ёж\tзверь"}},
      {"Utf8TextControlsInALeftOutLine", "кот зверь\nm\x0Bāori язык\n", E::teUtf8, {"кот зверь"}, {{2, U'ā'}}},
      // Any other control character: not text, whatever the encoding.
      {"Utf8ZeroByte", "кот зверь\nкит" + std::string(1, '\0') + "рыба\n", E::teUnknown, {}, {}, 2},
      {"Utf8WithBomEscape", kBom + "кот зверь\nкит \x1B[2Jрыба\n", E::teUnknown, {}, {}, 2},
      {"AsciiBell", "bus car\ntaxi\x07\n", E::teUnknown, {}, {}, 2},
      {"Windows1251Escape", Cp("кот зверь\r\nкит \x1B[2Jрыба\r\n"), E::teUnknown, {}, {}, 2},
      // U+0098 is the C1 control that would be the unassigned byte 0x98.
      {"Utf8C1ControlOfTheUnassignedByte", "кот зверь\nкит \xC2\x98рыба\n", E::teUtf8, {"кот зверь"},
       {{2, U'\u0098'}}},
  };
}

class DecodeVocabularyFileTest : public testing::TestWithParam<TCase> {};

TEST_P(DecodeVocabularyFileTest, ReadsTheEncodingsUsersWrite) {
  const TCase& c = GetParam();
  const TVocabularyFileText text = DecodeVocabularyFile(c.Bytes);
  EXPECT_EQ(text.Encoding, c.Encoding);
  std::vector<std::string> lines;
  for (const auto& line : c.Lines) lines.push_back(Cp(line));
  EXPECT_EQ(text.Lines, lines);
  std::vector<TLeftOut> leftOut;
  for (const auto& line : text.LeftOut) leftOut.push_back({line.LineNumber, line.Character});
  EXPECT_EQ(leftOut, c.LeftOut);
  EXPECT_EQ(text.BadLine, c.BadLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeVocabularyFileTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TCase>& info) { return info.param.Name; });

TEST(DecodeVocabularyFile, LeftOutLineShowsWhereTheCharacterWas) {
  const TVocabularyFileText text = DecodeVocabularyFile("кот\nmāori язык\n");
  ASSERT_EQ(text.LeftOut.size(), 1u);
  EXPECT_EQ(text.LeftOut[0].Text, Cp("m?ori язык"));
  EXPECT_EQ(CodePointName(text.LeftOut[0].Character), "U+0101");
  EXPECT_EQ(CodePointName(U'😀'), "U+1F600");
}

}  // namespace
}  // namespace wl
