/*
 * Turns numbered Windows-1251 lines into "word explanation" entries, detecting the form first when
 * asked to. The dash, colon and tab forms each have a line reader of one signature, so detection
 * counts fits with the same functions that later do the reading. CSV is read by records instead,
 * because a quoted field can run over several lines. All four end in MakeEntry, which holds the
 * rules for a word and an explanation; the words form bypasses it.
 */
#include "VocabularyForms.h"

#include <algorithm>
#include <array>

#include "Text1251.h"

namespace wl {
namespace {

constexpr char kEnDash = '\x96';
constexpr char kEmDash = '\x97';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool HasBlank(std::string_view text) { return std::any_of(text.begin(), text.end(), IsBlank); }

std::size_t SkipBlanks(std::string_view text, std::size_t from) {
  while (from < text.size() && IsBlank(text[from])) ++from;
  return from;
}

// The entry of a word and its explanation; false when either does not
// fit (an empty part, a word with a blank inside).
bool MakeEntry(std::string_view word, std::string_view explanation, std::string& entry) {
  const std::string w = Trim(word);
  std::string e = Trim(explanation);
  // A blank inside the word would shift the split, since the first blank of an entry is what parts
  // word from explanation. On false, entry keeps its old value.
  if (w.empty() || e.empty() || HasBlank(w)) return false;
  std::replace(e.begin(), e.end(), '\t', ' ');
  entry = w + " " + e;
  return true;
}

// "WORD - explanation": a hyphen after a blank, or an en or em dash.
bool ReadDash(std::string_view line, std::string& entry) {
  const std::string_view text = line;
  // The hyphen is not among these ends, so "кто-то - некто" gives the word "кто-то"; an en or em
  // dash ends the word even with no blank before it.
  const std::size_t wordEnd = text.find_first_of(std::string_view(" \t\x96\x97", 4));
  if (wordEnd == std::string_view::npos || wordEnd == 0) return false;
  const std::size_t dash = SkipBlanks(text, wordEnd);
  if (dash >= text.size()) return false;
  const char c = text[dash];
  if (!(c == kEnDash || c == kEmDash || (c == '-' && dash > wordEnd))) return false;
  return MakeEntry(text.substr(0, wordEnd), text.substr(dash + 1), entry);
}

// "word: explanation".
bool ReadColon(std::string_view text, std::string& entry) {
  const std::size_t wordEnd = text.find_first_of(" \t:");
  if (wordEnd == std::string_view::npos || wordEnd == 0) return false;
  // Blanks may stand before the colon, and only the first colon splits: "обед: в 12:30" keeps "в
  // 12:30" whole.
  const std::size_t colon = SkipBlanks(text, wordEnd);
  if (colon >= text.size() || text[colon] != ':') return false;
  return MakeEntry(text.substr(0, wordEnd), text.substr(colon + 1), entry);
}

// "word<TAB>explanation[<TAB>more]".
bool ReadTab(std::string_view text, std::string& entry) {
  const std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return false;
  const std::size_t next = text.find('\t', tab + 1);
  // With tabs at offsets 1 and 3 the explanation is 3 - 1 - 1 = 1 character long; with no second
  // tab, npos as the length takes the rest of the line.
  return MakeEntry(text.substr(0, tab), text.substr(tab + 1, next == std::string_view::npos ? next : next - tab - 1),
                   entry);
}

using TLineReader = bool (*)(std::string_view, std::string&);

TLineReader LineReaderOf(TVocabularyFormat format) {
  switch (format) {
    case vfDash: return ReadDash;
    case vfColon: return ReadColon;
    case vfTab: return ReadTab;
    default: return nullptr;
  }
}

// ---- CSV -------------------------------------------------------------------

// Lower case of the Latin and Cyrillic letters of Windows-1251.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    // In both alphabets lower case lies 32 above upper case, so 0xC0 becomes 0xE0; Ё lies outside
    // that run and needs its own pair.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDF)) c = static_cast<char>(u + 32);
    if (u == 0xA8) c = '\xB8';  // Ё
  }
  return out;
}

// A record's fields from line `at` on, with RFC 4180 quotes; a quoted field
// that the line does not close goes on in the next line (joined by a
// blank). Advances at past the record's lines.
std::vector<std::string> CsvRecord(const std::vector<TNumberedLine>& lines, std::size_t& at, char delimiter) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (; at < lines.size(); ++at) {
    const std::string& text = lines[at].Text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (quoted) {
        // Inside quotes the delimiter is plain text and a doubled quote stands for one: "a ""b"",
        // c" is the single field a "b", c.
        if (c != '"')
          fields.back() += c;
        else if (i + 1 < text.size() && text[i + 1] == '"')
          fields.back() += text[++i];
        else
          quoted = false;
      } else if (c == '"') {
        quoted = true;
      } else if (c == delimiter) {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    // A record ends at the first line end outside quotes. A quote that is never closed runs to the
    // last line and leaves at one past lines.size(), so callers must test at with < and not !=.
    if (!quoted) break;
    fields.back() += ' ';
  }
  ++at;
  return fields;
}

// The separator of the header line: the comma or semicolon it has more of.
char CsvDelimiter(std::string_view header) {
  const auto commas = std::count(header.begin(), header.end(), ',');
  const auto semicolons = std::count(header.begin(), header.end(), ';');
  // A tie, or a header with neither separator, gives the comma.
  return semicolons > commas ? ';' : ',';
}

int ColumnNamed(const std::vector<std::string>& header, std::initializer_list<const char*> utf8Names) {
  // The leftmost matching header field wins, whatever the order of the names. The names are UTF-8
  // literals and the header is Windows-1251, so they are converted before comparing.
  for (std::size_t i = 0; i < header.size(); ++i)
    for (const char* name : utf8Names)
      if (Lower(Trim(header[i])) == Lower(Utf8ToCp1251(name))) return static_cast<int>(i);
  return -1;
}

int WordColumn(const std::vector<std::string>& header) {
  return ColumnNamed(header, {"word", "answer", "слово", "ответ"});
}

int ExplanationColumn(const std::vector<std::string>& header) {
  return ColumnNamed(header, {"clue", "definition", "explanation", "description", "meaning", "question", "определение",
                              "описание", "толкование", "вопрос", "подсказка", "значение", "пояснение"});
}

std::size_t FirstNonEmpty(const std::vector<TNumberedLine>& lines) {
  std::size_t i = 0;
  while (i < lines.size() && Trim(lines[i].Text).empty()) ++i;
  return i;
}

void ReadCsv(const std::vector<TNumberedLine>& lines, TFormReading& reading) {
  std::size_t at = FirstNonEmpty(lines);
  if (at >= lines.size()) return;
  const char delimiter = CsvDelimiter(lines[at].Text);
  // The first record is consumed as the header even when none of its names is known, so it never
  // becomes an entry.
  const std::vector<std::string> header = CsvRecord(lines, at, delimiter);
  int word = WordColumn(header);
  int explanation = ExplanationColumn(header);
  // A column not found by name gets the first place the other does not hold: an explanation at 0
  // puts the word at 1, an explanation at 2 puts it at 0, and with neither found they are 0 and 1.
  if (word < 0) word = explanation == 0 ? 1 : 0;
  if (explanation < 0) explanation = word == 0 ? 1 : 0;
  // Checking the field count against the higher index covers both accesses below; extra fields are
  // ignored.
  const auto needed = static_cast<std::size_t>(std::max(word, explanation));
  while (at < lines.size()) {
    const std::size_t first = at;
    if (Trim(lines[at].Text).empty()) {
      ++at;
      continue;
    }
    const std::vector<std::string> fields = CsvRecord(lines, at, delimiter);
    std::string entry;
    if (fields.size() > needed &&
        MakeEntry(fields[static_cast<std::size_t>(word)], fields[static_cast<std::size_t>(explanation)], entry)) {
      reading.Entries.push_back(std::move(entry));
      continue;
    }
    // A refused record may span several lines, and each of them is reported. The second bound
    // matters after an unclosed quote, when at is lines.size() + 1.
    for (std::size_t i = first; i < at && i < lines.size(); ++i) reading.Unfit.push_back(lines[i]);
  }
}

bool IsCsvHeader(const std::vector<TNumberedLine>& lines) {
  std::size_t at = FirstNonEmpty(lines);
  if (at >= lines.size()) return false;
  const std::vector<std::string> header = CsvRecord(lines, at, CsvDelimiter(lines[at].Text));
  return header.size() >= 2 && WordColumn(header) >= 0 && ExplanationColumn(header) >= 0;
}

}  // namespace

TVocabularyFormat DetectVocabularyFormat(const std::vector<TNumberedLine>& lines) {
  if (IsCsvHeader(lines)) return vfCsv;
  std::size_t nonEmpty = 0;
  std::array<std::size_t, 3> fits{};
  // The order settles ties, as max_element returns the first of equals: a word, a tab and "- text"
  // fit both tab and dash, and tab wins.
  constexpr std::array<TVocabularyFormat, 3> kForms = {vfTab, vfDash, vfColon};
  std::string entry;
  for (const TNumberedLine& line : lines) {
    if (Trim(line.Text).empty()) continue;
    ++nonEmpty;
    for (std::size_t f = 0; f < kForms.size(); ++f) fits[f] += LineReaderOf(kForms[f])(Trim(line.Text), entry);
  }
  const auto best = static_cast<std::size_t>(std::max_element(fits.begin(), fits.end()) - fits.begin());
  // Strictly more than half: 3 fits in 6 lines give 6 > 6, which fails and leaves words, while 4
  // give 8 > 6. With no lines, 0 > 0 fails too.
  return fits[best] * 2 > nonEmpty ? kForms[best] : vfWords;
}

TFormReading ReadVocabularyForm(std::vector<TNumberedLine> lines, TVocabularyFormat format) {
  TFormReading reading;
  reading.Format = format == vfDetect ? DetectVocabularyFormat(lines) : format;
  if (reading.Format == vfCsv) {
    ReadCsv(lines, reading);
    return reading;
  }
  const TLineReader read = LineReaderOf(reading.Format);
  reading.Entries.reserve(lines.size());
  for (TNumberedLine& line : lines) {
    if (!read) {  // the words form: every line as it is, the empty ones too
      reading.Entries.push_back(std::move(line.Text));
      continue;
    }
    // The reader sees trimmed text, but an unfit line is handed back untrimmed. Empty lines are
    // skipped without counting as unfit.
    const std::string text = Trim(line.Text);
    if (text.empty()) continue;
    std::string entry;
    if (read(text, entry))
      reading.Entries.push_back(std::move(entry));
    else
      reading.Unfit.push_back(std::move(line));
  }
  return reading;
}

}  // namespace wl
