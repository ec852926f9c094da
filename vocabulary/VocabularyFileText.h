#pragma once
// The text of a vocabulary file in the encodings its users write: the
// program's own Windows-1251, or UTF-8 with or without a byte-order mark
// (what Linux editors save), with CR LF, CR or LF line ends. UTF-8 text is
// converted to Windows-1251 line by line; a file that is neither is not
// guessed at. Control characters are decided here, the same in both
// encodings: a tab stays, the other text controls (vertical tab, form feed,
// the DOS end-of-file mark, DEL) become blanks, and any other control
// character (NUL, ESC, ...) marks a file that is not text.

#include <string>
#include <string_view>
#include <vector>

namespace wl {

enum class TTextEncoding {
  teWindows1251,  // also plain ASCII, which reads the same either way
  teUtf8,
  teUtf8Damaged,  // a UTF-8 byte-order mark, then bytes that are not UTF-8
  teUnknown,      // not text (a control character no text holds), or neither UTF-8 nor Windows-1251
};

// A UTF-8 line that holds a character Windows-1251 has no byte for.
struct TLeftOutLine {
  int LineNumber = 0;        // counted from 1
  char32_t Character = 0;    // the first such character of the line
  std::string Text;          // the line in Windows-1251, '?' for each such character
  std::string Utf8;          // the line as the file has it
};

struct TVocabularyFileText {
  TTextEncoding Encoding = TTextEncoding::teWindows1251;
  // The lines in Windows-1251 without the left-out ones; empty when the
  // encoding is not known.
  std::vector<std::string> Lines;
  std::vector<TLeftOutLine> LeftOut;
  // For teUtf8Damaged and teUnknown: the first line that gave it away.
  int BadLine = 0;
};

TVocabularyFileText DecodeVocabularyFile(std::string_view bytes);

// "U+0101": how a character is named in a Windows-1251 message.
std::string CodePointName(char32_t character);

}  // namespace wl
