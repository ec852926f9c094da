#pragma once
// The desktop application: QApplication and the main window.

#include <string>

namespace wl {

// Runs the application until its main window closes; returns the exit code.
// With screenshotFile set, it builds the default project without asking,
// saves a picture of the main window there and ends.
int RunDesktopApplication(int argc, char** argv, const std::string& screenshotFile = {});

}  // namespace wl
