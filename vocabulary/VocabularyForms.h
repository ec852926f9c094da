#pragma once
// The forms people keep word lists in, each read into the program's own
// "word explanation" entries:
//   words  "word explanation"             the lines as they are (the seed's reading)
//   dash   "СЛОВО - определение"          a hyphen, en or em dash after the word
//   colon  "слово: определение"
//   tab    "слово<TAB>определение"        further tab fields are not read
//   csv    a header line, then records separated by commas or semicolons;
//          the word and explanation columns found by their names, else the
//          first two (RFC 4180 quotes, a quoted field may span lines)
// In every form but words, a word is one run without blanks and an
// explanation is not empty; a line that does not fit is left out.

#include <string>
#include <vector>

#include "NumberedLines.h"
#include "ProjectSettings.h"

namespace wl {

struct TFormReading {
  TVocabularyFormat Format = vfWords;  // the form read (never vfDetect)
  std::vector<std::string> Entries;    // "word explanation"
  std::vector<TNumberedLine> Unfit;    // lines left out, in file order
};

// The form most of the lines fit: csv for a header that names a word and an
// explanation column, else dash, colon or tab when more than half of the
// lines that are not empty fit it, else words.
TVocabularyFormat DetectVocabularyFormat(const std::vector<TNumberedLine>& lines);

// Reads the lines in the form given (vfDetect: the detected one).
TFormReading ReadVocabularyForm(std::vector<TNumberedLine> lines, TVocabularyFormat format);

}  // namespace wl
