#include "BatchWire.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "Text1251.h"

namespace wl {
namespace {

using TLength = std::uint64_t;

void PutRecord(std::string& out, char tag, std::string_view text) {
  out += tag;
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

// Reads the record at pos; false when the bytes end inside it.
bool GetRecord(const std::string& bytes, std::size_t& pos, char& tag, std::string& text) {
  if (pos >= bytes.size()) return false;
  tag = bytes[pos];
  const std::size_t colon = bytes.find(':', pos + 1);
  if (colon == std::string::npos) return false;
  int length = 0;
  if (!ParseInteger(bytes.substr(pos + 1, colon - pos - 1), length) || length < 0) return false;
  if (bytes.size() - colon - 1 < static_cast<std::size_t>(length)) return false;
  text = bytes.substr(colon + 1, static_cast<std::size_t>(length));
  pos = colon + 1 + static_cast<std::size_t>(length);
  return true;
}

// Takes the records up to the end record ('.'), which must end the bytes;
// take(tag, text) is false for a record it refuses. False for bytes that
// are not such records.
template <typename Take>
bool TakeRecords(const std::string& bytes, Take&& take) {
  std::size_t pos = 0;
  char tag = 0;
  std::string text;
  while (GetRecord(bytes, pos, tag, text)) {
    if (tag == '.') return pos == bytes.size();
    if (!take(tag, text)) return false;
  }
  return false;
}

// The settings' fields: a text as its length and bytes, any other field
// (numbers, flags, arrays of them) as its bytes, which the same program in
// another process reads back alike.
struct TFieldWriter {
  std::string& Out;
  void operator()(const std::string& text) const {
    const TLength length = text.size();
    Out.append(reinterpret_cast<const char*>(&length), sizeof length);
    Out += text;
  }
  template <typename T>
  void operator()(const T& field) const {
    static_assert(std::is_trivially_copyable_v<T>, "a field that is not plain bytes needs its own form");
    Out.append(reinterpret_cast<const char*>(&field), sizeof field);
  }
};

struct TFieldReader {
  std::string_view& In;
  bool& Whole;
  bool Take(void* data, std::size_t size) const {
    if (!Whole || In.size() < size) return Whole = false;
    std::memcpy(data, In.data(), size);
    In.remove_prefix(size);
    return true;
  }
  void operator()(std::string& text) const {
    TLength length = 0;
    if (!Take(&length, sizeof length) || In.size() < length) {
      Whole = false;
      return;
    }
    text.assign(In.substr(0, length));
    In.remove_prefix(length);
  }
  template <typename T>
  void operator()(T& field) const {
    static_assert(std::is_trivially_copyable_v<T>, "a field that is not plain bytes needs its own form");
    Take(&field, sizeof field);
  }
};

}  // namespace

// A field added to the settings reaches the workers only once it is listed
// in TProjectSettings::EachField: update this size then.
static_assert(sizeof(TProjectSettings) == 4120, "list the new settings field in TProjectSettings::EachField");

std::string EncodeSettings(const TProjectSettings& settings) {
  std::string out;
  TProjectSettings::EachField(settings, TFieldWriter{out});
  return out;
}

bool DecodeSettings(const std::string& bytes, TProjectSettings& settings) {
  std::string_view in(bytes);
  bool whole = true;
  TProjectSettings::EachField(settings, TFieldReader{in, whole});
  return whole && in.empty();
}

std::string EncodeHandOut(const TBatchEntryRead& read, const TWordHistory* history) {
  std::string out;
  PutRecord(out, 'S', EncodeSettings(read.Start));
  PutRecord(out, 'B', read.Bytes);
  if (!read.HistoryPath.empty()) PutRecord(out, 'P', NativeName(read.HistoryPath));
  if (history) PutRecord(out, 'H', HistoryText(history->Records()));
  PutRecord(out, '.', "");
  return out;
}

bool DecodeHandOut(const std::string& bytes, TBatchEntryRead& read, TWordHistory& history) {
  read = {};
  history = {};
  return TakeRecords(bytes, [&](char tag, std::string& text) {
    switch (tag) {
      case 'S': return DecodeSettings(text, read.Start);
      case 'B': read.Bytes = std::move(text); return true;
      case 'P': read.HistoryPath = NativePath(text); return true;
      case 'H':
        try {
          history = TWordHistory::Parse(text, "");
          return true;
        } catch (const THistoryError&) {
          return false;
        }
      default: return false;
    }
  });
}

std::string EncodeOutcome(const TProjectOutcome& outcome) {
  std::string out;
  PutRecord(out, 'R', std::to_string(outcome.Results));
  for (const std::string& file : outcome.Files) PutRecord(out, 'F', file);
  for (const std::string& warning : outcome.Warnings) PutRecord(out, 'W', warning);
  if (outcome.Failed) PutRecord(out, 'E', outcome.Error);
  if (outcome.StopsBatch) PutRecord(out, 'S', "");
  // A history record: the file's name, then the record's own line.
  for (const auto& [path, record] : outcome.History)
    PutRecord(out, 'H', NativeName(path) + '\n' + SplitLines(HistoryText({record}))[1]);
  PutRecord(out, '.', "");
  return out;
}

bool DecodeOutcome(const std::string& bytes, TProjectOutcome& outcome) {
  outcome = {};
  return TakeRecords(bytes, [&](char tag, std::string& text) {
    switch (tag) {
      case 'R': return ParseInteger(text, outcome.Results);
      case 'F': outcome.Files.push_back(text); return true;
      case 'W': outcome.Warnings.push_back(text); return true;
      case 'E':
        outcome.Failed = true;
        outcome.Error = text;
        return true;
      case 'S': outcome.StopsBatch = true; return true;
      case 'H': {
        const std::size_t end = text.find('\n');
        if (end == std::string::npos) return false;
        try {
          const TWordHistory one = TWordHistory::Parse(HistoryText({}) + text.substr(end + 1) + "\r\n", "");
          if (one.Records().size() != 1) return false;
          outcome.History.emplace_back(NativePath(text.substr(0, end)), one.Records()[0]);
          return true;
        } catch (const THistoryError&) {
          return false;
        }
      }
      default: return false;
    }
  });
}

std::string EncodeFileWritten(const std::string& file) {
  std::string out;
  PutRecord(out, '+', file);
  return out;
}

bool DecodeFileWritten(const std::string& bytes, std::string& file) {
  std::size_t pos = 0;
  char tag = 0;
  return GetRecord(bytes, pos, tag, file) && tag == '+' && pos == bytes.size();
}

std::string Framed(const std::string& message) {
  const TLength length = message.size();
  std::string bytes(sizeof length, '\0');
  std::memcpy(bytes.data(), &length, sizeof length);
  return bytes + message;
}

bool TakeMessage(std::string& received, std::string& message) {
  TLength length = 0;
  if (received.size() < sizeof length) return false;
  std::memcpy(&length, received.data(), sizeof length);
  if (received.size() - sizeof length < length) return false;
  message = received.substr(sizeof length, length);
  received.erase(0, sizeof length + length);
  return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadMessage(int fd, std::string& message) {
  TLength length = 0;
  if (!ReadAll(fd, &length, sizeof length)) return false;
  message.resize(length);
  return ReadAll(fd, message.data(), length);
}

}  // namespace wl
