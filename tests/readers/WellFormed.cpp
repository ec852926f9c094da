/*
 * Hands a file to an outside program and turns its exit status and standard error into a
 * complaint, empty when there is none. The extension picks the program from a table. Bytes in
 * memory first go into a temporary file with that extension, and a folder is walked file by file.
 * Whenever a program is found, Run forks it, collects its error output through a pipe and waits
 * for it.
 */
#include "WellFormed.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <vector>

namespace wl::test {
namespace {

struct TReader {
  std::vector<std::string_view> Extensions;
  std::vector<const char*> Command;  // the file's name follows
  const char* Package;
};

const std::array<TReader, 3> kReaders = {{
    {{"svg", "jpz", "xml"}, {"xmllint", "--noout", "--nonet"}, "libxml2-utils"},
    {{"ipuz", "json"}, {"jq", "empty"}, "jq"},
    {{"pdf"}, {"pdftotext", "-enc", "UTF-8"}, "poppler-utils"},
}};

// The comparison is exact: svg finds xmllint, while .svg and SVG find no reader.
const TReader* ReaderOf(std::string_view extension) {
  for (const TReader& reader : kReaders)
    for (std::string_view e : reader.Extensions)
      if (e == extension) return &reader;
  return nullptr;
}

// Runs the reader on the file; what it wrote on its standard error when it
// failed or complained there, else empty.
std::string Run(const TReader& reader, const std::filesystem::path& file) {
  int errors[2];
  if (pipe(errors) != 0) return "no pipe for the reader";
  std::vector<char*> argv;
  for (const char* word : reader.Command) argv.push_back(const_cast<char*>(word));
  std::string name = file.string();
  argv.push_back(name.data());
  // pdftotext writes the text to a file named after the input unless told.
  std::string none = "/dev/null";
  if (std::string_view(reader.Command[0]) == "pdftotext") argv.push_back(none.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(errors[1], 2);
    close(errors[0]);
    execvp(argv[0], argv.data());
    // Unlike exit, _exit does not flush the stream buffers copied from the parent. Status 127
    // tells the parent that the program could not be started.
    _exit(127);
  }
  // While the parent held the write end open, read would never report the end of the output.
  close(errors[1]);
  std::string said;
  char buffer[4096];
  // The pipe is drained before waitpid, since a child with more to say than the pipe holds would
  // block and never exit.
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) break;
    said.append(buffer, static_cast<std::size_t>(n));
  }
  close(errors[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    return std::string(reader.Command[0]) + " is not installed (Debian package " + reader.Package + ")";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::string(reader.Command[0]) + " refused it: " + said.substr(0, 500);
  if (!said.empty()) return std::string(reader.Command[0]) + " complained: " + said.substr(0, 500);
  return {};
}

std::string ExtensionOf(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return extension.empty() ? extension : extension.substr(1);
}

}  // namespace

std::string ReaderComplaint(const std::filesystem::path& file) {
  const TReader* reader = ReaderOf(ExtensionOf(file));
  return reader ? Run(*reader, file) : std::string();
}

std::string ReaderComplaint(std::string_view bytes, std::string_view extension) {
  const TReader* reader = ReaderOf(extension);
  if (!reader) return {};
  const std::string suffix = "." + std::string(extension);
  std::string name = (std::filesystem::temp_directory_path() / "wl_well_formed_XXXXXX").string() + suffix;
  // mkstemps must be told how many characters follow the XXXXXX, 4 for .svg. It also creates the
  // file, which is then reopened by name.
  const int fd = mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (fd < 0) return "cannot write a temporary file";
  close(fd);
  // The stream is a temporary, closed at the end of this statement, so the bytes are written out
  // before Run starts the reader.
  std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::string complaint = Run(*reader, name);
  std::filesystem::remove(name);
  return complaint;
}

std::string ReaderComplaintsIn(const std::filesystem::path& folder) {
  std::string complaints;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string complaint = ReaderComplaint(entry.path());
    if (!complaint.empty()) complaints += entry.path().string() + ": " + complaint + "\n";
  }
  return complaints;
}

}  // namespace wl::test
