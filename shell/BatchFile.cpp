#include "BatchFile.h"

#include "Files.h"
#include "Messages.h"
#include "Text1251.h"
#include "VocabularyFileText.h"

namespace wl {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

TBatchFileNames ReadBatchFile(const std::filesystem::path& path) {
  // The encoding is told as a vocabulary file's: a list in UTF-8 (what
  // "ls *.wlp > list.wlb" writes) holds the names as the system spells
  // them, one in Windows-1251 (what the program writes) stored paths.
  const std::string file = ReadFileBytes(path);
  std::string_view bytes = file;
  const bool utf8 = DecodeVocabularyFile(bytes).Encoding == TTextEncoding::teUtf8;
  if (utf8 && bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
  TBatchFileNames result;
  for (const std::string& line : SplitLines(bytes)) {
    const std::string text = Trim(line);
    if (text.empty()) continue;
    std::filesystem::path name = utf8 ? NativePath(text) : FsPath(text);
    if (name.is_relative()) name = (folder / name).lexically_normal();
    const std::string native = NativeName(name);
    if (IsBatchFileName(native)) {
      result.Refused.push_back(
          FormatMessage(Message(msgBatchListsBatch), {StoredPath(path), utf8 ? Utf8ToCp1251(text) : text}));
      continue;
    }
    result.Names.push_back(native);
  }
  return result;
}

void WriteBatchFile(const std::filesystem::path& path, const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const std::string& name : names) {
    const std::u8string u8 = NativePath(name).u8string();
    bool lossless = true;
    lines.push_back(Utf8ToCp1251(std::string(u8.begin(), u8.end()), &lossless));
    if (!lossless)
      throw TFileError(FormatMessage(Message(msgBatchNameUnencodable), {StoredPath(path), lines.back()}));
  }
  WriteTextLines(path, lines);
}

bool IsBatchFileName(const std::string& name) {
  return SameTextLatin(NativePath(name).extension().string(), ".wlb");
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::filesystem::path pa = NativePath(a), pb = NativePath(b);
  std::error_code ec;
  if (std::filesystem::equivalent(pa, pb, ec)) return true;
  const std::filesystem::path fa = std::filesystem::absolute(pa, ec).lexically_normal();
  const std::filesystem::path fb = std::filesystem::absolute(pb, ec).lexically_normal();
  return fa == fb;
}

}  // namespace wl
