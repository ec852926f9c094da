// The command-line front: which command lines it runs itself (the ones
// that draw nothing) and that every other one reaches the program that
// draws unchanged.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ProgramRun.h"

namespace wl::test {
namespace {

TEST(Front, RunsOnlyTheCommandsThatDrawNothing) {
  struct TRow {
    const char* Name;
    std::vector<std::string> Arguments;
    bool FrontRuns;
  };
  const TRow rows[] = {
      {"desktop", {}, false},
      {"top-level help", {"--help"}, false},
      {"screenshot", {"--screenshot", "shot.png"}, false},
      {"vocab", {"vocab", "--letter-tree"}, true},
      {"find", {"find", "к*т"}, true},
      {"source", {"source", "a.wlp"}, true},
      {"build", {"build", "--rows", "9", "--cols", "9"}, true},
      {"build's help", {"build", "--help"}, true},
      {"build with an export", {"build", "--export", "out"}, false},
      {"build with an export joined", {"build", "a.wlp", "--export=out"}, false},
      {"batch", {"batch", "a.wlp"}, false},
      {"unknown command", {"draw"}, false},
      {"command after an option", {"--screenshot", "x", "build"}, false},
  };
  for (const TRow& row : rows) {
    std::vector<std::string> arguments{"wordloom"};
    arguments.insert(arguments.end(), row.Arguments.begin(), row.Arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    EXPECT_EQ(cli::FrontRuns(static_cast<int>(arguments.size()), argv.data()), row.FrontRuns) << row.Name;
  }
}

TEST(Front, HandsEveryOtherCommandLineToTheProgramThatDrawsUnderItsOwnName) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("wl_front_" + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  // The help of every command comes from the program that draws, and it
  // names the program as it was started.
  const TRun help = RunProgram({"--help"}, work);
  EXPECT_EQ(help.Status, 0) << help.Err;
  EXPECT_NE(help.Out.find("batch"), std::string::npos) << help.Out;
  EXPECT_NE(help.Out.find("Usage: " WORDLOOM_PROGRAM " "), std::string::npos) << help.Out;
  EXPECT_EQ(help.Out.find("wordloom-draw"), std::string::npos) << help.Out;
  std::filesystem::remove_all(work);
}

}  // namespace
}  // namespace wl::test
