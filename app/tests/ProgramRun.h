#pragma once
// Runs the wordloom program of the build, as the end-to-end tests of the
// command line do.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wl::test {

struct TRun {
  int Status = -1;  // the exit status; -1 when a signal ended the program
  std::string Out;
  std::string Err;
};

// The whole contents of a file; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& file);

// Runs the program with these arguments, without a shell (names reach it
// byte for byte), in folder cwd (the current one when empty), its standard
// output and error kept in files of folder work. inChild runs in the child
// just before the program starts. A program that hangs is ended after a
// minute.
TRun RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& work,
                const std::filesystem::path& cwd = {}, const std::function<void()>& inChild = {});

// The same in two halves, so that the test can act on the program while
// it runs (send it a signal): StartProgram returns at once, FinishProgram
// waits for the program's end.
struct TStartedProgram {
  pid_t Pid = -1;
  std::filesystem::path Work;
};
TStartedProgram StartProgram(const std::vector<std::string>& arguments, const std::filesystem::path& work,
                             const std::filesystem::path& cwd = {}, const std::function<void()>& inChild = {});
TRun FinishProgram(const TStartedProgram& program);

}  // namespace wl::test
