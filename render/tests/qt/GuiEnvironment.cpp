// Every test of the Qt-backed rendering needs a QGuiApplication.

#include <gtest/gtest.h>

#include "GuiApplication.h"

namespace {

class TGuiEnvironment : public ::testing::Environment {
public:
  void SetUp() override { wl::EnsureGuiApplication(); }
};

const auto* const kGui = ::testing::AddGlobalTestEnvironment(new TGuiEnvironment);

}  // namespace
