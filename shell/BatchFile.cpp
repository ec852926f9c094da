#include "BatchFile.h"

#include "Files.h"
#include "Messages.h"
#include "Text1251.h"

namespace wl {

TBatchFileNames ReadBatchFile(const std::filesystem::path& path) {
  const std::vector<std::string> lines = ReadTextLines(path);
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
  TBatchFileNames result;
  for (const std::string& line : lines) {
    const std::string text = Trim(line);
    if (text.empty()) continue;
    std::filesystem::path name = FsPath(text);
    if (name.is_relative()) name = (folder / name).lexically_normal();
    const std::string native = NativeName(name);
    if (IsBatchFileName(native)) {
      result.Refused.push_back(FormatMessage(Message(msgBatchListsBatch), {StoredPath(path), text}));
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
