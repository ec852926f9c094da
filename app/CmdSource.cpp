// "wordloom source FILE.wlp": reads a project file into a fresh project and
// prints the text that saving it would write, in UTF-8.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "Commands.h"
#include "ProjectFile.h"
#include "Text1251.h"

namespace wl::cli {
namespace {

// Notices go to stderr; nobody is there to answer questions.
class TConsoleUserInterface : public TUserInterface {
public:
  void Warn(const std::string& text) override { Print(text); }
  bool WarnOkCancel(const std::string& text) override { return Print(text), false; }
  void Inform(const std::string& text) override { Print(text); }
  TAnswer AskYesNoCancel(const std::string& text) override { return Print(text), TAnswer::Cancel; }
  void ShowError(const std::string& text) override { Print(text); }

private:
  static void Print(const std::string& text) { std::cerr << Cp1251ToUtf8(text) << '\n'; }
};

std::filesystem::path ProgramDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

void PrintSource(const std::string& file) {
  TProjectSettings settings(ProgramDirectory());
  TWordList words;
  TConsoleUserInterface ui;
  try {
    ReadProject(std::filesystem::path(file), settings, &words, ui, false);
  } catch (const std::runtime_error& e) {
    std::cerr << "wordloom: " << Cp1251ToUtf8(e.what()) << '\n';
    throw CLI::RuntimeError(1);
  }
  std::vector<std::string> lines;
  WriteProject(lines, settings, &words);
  for (const std::string& line : lines) std::cout << Cp1251ToUtf8(line) << '\n';
}

}  // namespace

void RegisterSource(CLI::App& app) {
  auto* command = app.add_subcommand("source", "Print a project file the way Wordloom writes it");
  auto file = std::make_shared<std::string>();
  command->add_option("FILE", *file, "Project file (.wlp)")->required();
  command->callback([file] { PrintSource(*file); });
}

}  // namespace wl::cli
