#pragma once
#include <string>
#include <vector>

#include "UserInterface.h"

namespace wl::test {

// Keeps what the core told the user.
class TRecordingUserInterface : public TSilentUserInterface {
public:
  void Warn(const std::string& text) override { Warnings.push_back(text); }
  void ShowError(const std::string& text) override { Errors.push_back(text); }
  std::vector<std::string> Warnings;
  std::vector<std::string> Errors;
};

}  // namespace wl::test
