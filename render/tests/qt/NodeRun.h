#pragma once
// The tests' Node.js scripts (render/tests/readers): readers and a browser
// driver that Wordloom did not write, run under the machine's node with the
// npm packages that install.sh puts into the build folder on first use.

#include <QStringList>

#include <string>

namespace wl::testing {

struct TNodeRun {
  std::string Output;  // what the script printed
  std::string Skip;    // why it could not run here (node or npm missing)
  std::string Error;   // how it failed
};

// Runs script (a file of render/tests/readers) with args.
TNodeRun RunNodeScript(const char* script, const QStringList& args, int msecs = 180000);

}  // namespace wl::testing

// Skips the test where the script cannot run, fails it where it failed.
#define WL_REQUIRE_NODE_RUN(run)                           \
  do {                                                     \
    if (!(run).Skip.empty()) GTEST_SKIP() << (run).Skip;   \
    ASSERT_TRUE((run).Error.empty()) << (run).Error;       \
  } while (false)
