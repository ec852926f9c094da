// Feeds arbitrary bytes to the decoder of vocabulary files and holds what
// it makes of them to its promises: a refused file has no lines and names
// a line of the file; a read one has lines without line ends and without
// any control character but tab, nothing Windows-1251 lacks (0x98), every
// line of the file either read or left out; and its lines, written back as
// UTF-8, read again as the same lines.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Text1251.h"
#include "VocabularyFileText.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

bool IsCleanLine(std::string_view line) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F || byte == 0x98) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using wl::TTextEncoding;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const wl::TVocabularyFileText text = wl::DecodeVocabularyFile(bytes);
  const std::size_t fileLines = wl::SplitLines(bytes).size();

  if (text.Encoding == TTextEncoding::teUtf8Damaged || text.Encoding == TTextEncoding::teUnknown) {
    Require(text.Lines.empty() && text.LeftOut.empty());
    Require(text.BadLine >= 1 && static_cast<std::size_t>(text.BadLine) <= fileLines + 1);
    return 0;
  }
  Require(text.BadLine == 0);
  for (const std::string& line : text.Lines) Require(IsCleanLine(line));
  for (const wl::TLeftOutLine& line : text.LeftOut) {
    Require(IsCleanLine(line.Text));
    Require(line.LineNumber >= 1 && static_cast<std::size_t>(line.LineNumber) <= fileLines);
    Require(line.Character == 0x98 || wl::Cp1251Byte(line.Character) < 0);
  }
  if (text.Encoding == TTextEncoding::teWindows1251) Require(text.LeftOut.empty());
  // A UTF-8 mark is no line of its own.
  Require(text.Lines.size() + text.LeftOut.size() == fileLines);

  // What was read, written as a UTF-8 file, reads the same.
  std::vector<std::string> utf8;
  for (const std::string& line : text.Lines) utf8.push_back(wl::Cp1251ToUtf8(line));
  const wl::TVocabularyFileText again = wl::DecodeVocabularyFile("\xEF\xBB\xBF" + wl::JoinLines(utf8));
  Require(again.Encoding == TTextEncoding::teUtf8 && again.LeftOut.empty());
  Require(again.Lines == text.Lines);
  return 0;
}
