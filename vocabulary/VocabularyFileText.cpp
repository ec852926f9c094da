#include "VocabularyFileText.h"

#include <cstdio>

#include "Text1251.h"

namespace wl {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::size_t kNone = std::string_view::npos;

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The length of the well-formed UTF-8 sequence at text[i] and its code
// point, or 0 when the bytes there are none (overlong forms, surrogates and
// code points above U+10FFFF are not well-formed).
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& codePoint) {
  const unsigned char b0 = Byte(text[i]);
  std::size_t length = 0;
  char32_t smallest = 0;
  if (b0 < 0x80) {
    codePoint = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, codePoint = b0 & 0x1F, smallest = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, codePoint = b0 & 0x0F, smallest = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, codePoint = b0 & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char b = Byte(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (b & 0x3F);
  }
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

// The offset of the first byte that is not part of well-formed UTF-8, or kNone.
std::size_t FirstNonUtf8(std::string_view text) {
  char32_t codePoint = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Sequence(text, i, codePoint);
    if (length == 0) return i;
    i += length;
  }
  return kNone;
}

bool HasUpperHalf(std::string_view text) {
  for (char c : text)
    if (Byte(c) >= 0x80) return true;
  return false;
}

// Control characters a text file may hold: tab, the line ends, vertical
// tab, form feed, and the end-of-file mark of old DOS editors. Any other
// one marks a file that is not text (a binary file, or UTF-16 or UTF-32
// text, whose ASCII characters come with zero bytes and whose Cyrillic
// letters with the byte 0x04), whichever encoding it claims.
bool IsTextControl(unsigned char c) { return c == 0x09 || c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x1A; }

// The offset of the first control character that no text holds, or kNone.
// In UTF-8 such a byte is always the character itself, never part of a
// longer sequence, so one scan of the bytes serves both encodings.
std::size_t FirstBinaryByte(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = Byte(text[i]);
    if (c < 0x20 && !IsTextControl(c)) return i;
  }
  return kNone;
}

// 0x98 has no character in Windows-1251; U+0098, a control character of
// the C1 set that the conversion tables pass through as that byte, is left
// out of UTF-8 text for the same reason.
constexpr unsigned char kUnassigned = 0x98;

// What a line keeps of the text controls, decided here once for both
// encodings: a tab stays (it may separate columns); a vertical tab, a form
// feed, the DOS end-of-file mark and DEL become blanks, so that no word or
// clue carries a character that a picture, an SVG or an ipuz file cannot
// hold.
void BlankTextControls(std::string& line) {
  for (char& c : line)
    if ((Byte(c) < 0x20 && c != '\t') || Byte(c) == 0x7F) c = ' ';
}

// Returns the offset of a byte that Windows-1251 text never holds, or kNone.
std::size_t FirstNonWindows1251(std::string_view text) {
  const std::size_t binary = FirstBinaryByte(text);
  return binary != kNone ? binary : text.find(static_cast<char>(kUnassigned));
}

// The line (from 1) that holds text[offset], with CR LF, CR and LF as line ends.
int LineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

// Text from macOS and some web pages writes й, ё and their kin as a base
// letter and a combining mark; Windows-1251 holds only the composed letter.
char32_t Composed(char32_t base, char32_t mark) {
  struct TComposition {
    char32_t Base, Mark, Result;
  };
  static constexpr TComposition kCompositions[] = {
      {0x0438, 0x0306, 0x0439}, {0x0418, 0x0306, 0x0419},  // й Й
      {0x0435, 0x0308, 0x0451}, {0x0415, 0x0308, 0x0401},  // ё Ё
      {0x0443, 0x0306, 0x045E}, {0x0423, 0x0306, 0x040E},  // ў Ў
      {0x0456, 0x0308, 0x0457}, {0x0406, 0x0308, 0x0407},  // ї Ї
      {0x0433, 0x0301, 0x0453}, {0x0413, 0x0301, 0x0403},  // ѓ Ѓ
      {0x043A, 0x0301, 0x045C}, {0x041A, 0x0301, 0x040C},  // ќ Ќ
  };
  for (const TComposition& c : kCompositions)
    if (c.Base == base && c.Mark == mark) return c.Result;
  return 0;
}

// Converts one well-formed UTF-8 line; *missing gets the first character
// Windows-1251 cannot hold (0 when there is none).
std::string Utf8LineToWindows1251(std::string_view line, char32_t* missing) {
  std::u32string codePoints;
  char32_t codePoint = 0;
  for (std::size_t i = 0; i < line.size();) {
    i += Utf8Sequence(line, i, codePoint);
    const char32_t composed = codePoints.empty() ? 0 : Composed(codePoints.back(), codePoint);
    if (composed != 0)
      codePoints.back() = composed;
    else
      codePoints += codePoint;
  }
  std::string out;
  out.reserve(codePoints.size());
  *missing = 0;
  for (char32_t c : codePoints) {
    const int b = c == kUnassigned ? -1 : Cp1251Byte(c);
    if (b < 0 && *missing == 0) *missing = c;
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

TVocabularyFileText FromUtf8(std::string_view text) {
  TVocabularyFileText result;
  result.Encoding = TTextEncoding::teUtf8;
  const std::vector<std::string> lines = SplitLines(text);  // line ends are ASCII in UTF-8 too
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char32_t missing = 0;
    std::string line = Utf8LineToWindows1251(lines[i], &missing);
    if (missing == 0)
      result.Lines.push_back(std::move(line));
    else
      result.LeftOut.push_back({static_cast<int>(i + 1), missing, std::move(line), lines[i]});
  }
  return result;
}

TVocabularyFileText Refused(TTextEncoding encoding, int badLine) {
  TVocabularyFileText result;
  result.Encoding = encoding;
  result.BadLine = badLine;
  return result;
}

// The encoding, guessed from the bytes alone: a UTF-8 mark, or bytes above
// 127 that are all well-formed UTF-8, make UTF-8; anything else that
// Windows-1251 text can hold is Windows-1251, however few its letters (a
// handful of capitals such as "ВСЁ" happen to form UTF-8 sequences).
TVocabularyFileText DecodeText(std::string_view bytes) {
  if (const std::size_t binary = FirstBinaryByte(bytes); binary != kNone)
    return Refused(TTextEncoding::teUnknown, LineAt(bytes, binary));
  if (bytes.starts_with(kUtf8Bom)) {
    const std::string_view text = bytes.substr(kUtf8Bom.size());
    const std::size_t bad = FirstNonUtf8(text);
    return bad == kNone ? FromUtf8(text) : Refused(TTextEncoding::teUtf8Damaged, LineAt(text, bad));
  }
  if (HasUpperHalf(bytes) && FirstNonUtf8(bytes) == kNone) return FromUtf8(bytes);
  const std::size_t bad = FirstNonWindows1251(bytes);
  if (bad != kNone) return Refused(TTextEncoding::teUnknown, LineAt(bytes, bad));
  TVocabularyFileText result;
  result.Lines = SplitLines(bytes);
  return result;
}

}  // namespace

TVocabularyFileText DecodeVocabularyFile(std::string_view bytes) {
  TVocabularyFileText text = DecodeText(bytes);
  for (std::string& line : text.Lines) BlankTextControls(line);
  for (TLeftOutLine& line : text.LeftOut) BlankTextControls(line.Text);
  return text;
}

std::string CodePointName(char32_t character) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}

}  // namespace wl
