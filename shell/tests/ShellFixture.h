#pragma once
// A shell with a scripted user interface and the application-wide objects
// it works with.

#include <filesystem>
#include <unistd.h>

#include "Appearance.h"
#include "FakeShellUi.h"
#include "PreparationProgress.h"
#include "ProjectSettings.h"
#include "Shell.h"
#include "Text1251.h"
#include "WellFormed.h"

namespace wl::test {

struct TShellFixture {
  TShellFixture() {
    settings.SetGridRows(5);
    settings.SetGridCols(5);
    settings.SetMayUse2(10);
    settings.SetExportDir(StoredPath(dir));
  }
  ~TShellFixture() {
    // Every file the test exported reads as what it claims.
    EXPECT_EQ(ReaderComplaintsIn(dir), "");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // New, answered with Create.
  void NewProject() {
    ui.WizardResults.push_back(TWizardResult::wrCreate);
    ASSERT_TRUE(shell.Execute(TCommandId::FileNew1));
    ASSERT_TRUE(shell.ProjectOpen());
  }
  // Build; true when the grid came out complete.
  bool Build() {
    ui.Log.clear();
    EXPECT_TRUE(shell.Execute(TCommandId::RunAction));
    return !ui.Asked("inform: I can not build the project.") && !ui.Asked("inform: The build was stopped.");
  }
  bool Enabled(TCommandId id) { return shell.Commands().Enabled(id); }
  bool Visible(TCommandId id) { return shell.Commands().Visible(id); }

  std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / (std::string("wl_shell_") + std::to_string(getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(d);
    return d;
  }();
  TProjectSettings settings;
  TAppearanceSettings appearance;
  TFakeShellUi ui;
  TSilentPreparationProgress progress;
  TShell shell{settings, appearance, ui, progress};
};

}  // namespace wl::test
