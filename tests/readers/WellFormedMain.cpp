// well_formed FILE|FOLDER...: the complaints of the readers of
// WellFormed.h about the files named and the files in the folders named,
// for the tests that run as CMake scripts. Exit status 1 when there is one.

#include <filesystem>
#include <iostream>

#include "WellFormed.h"

int main(int argc, char** argv) {
  std::string complaints;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      complaints += wl::test::ReaderComplaintsIn(path);
    } else if (const std::string complaint = wl::test::ReaderComplaint(path); !complaint.empty()) {
      complaints += path.string() + ": " + complaint + "\n";
    }
  }
  std::cerr << complaints;
  return complaints.empty() ? 0 : 1;
}
