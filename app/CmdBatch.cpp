// wordloom batch LIST.wlb|FILE.wlp... [-j N] [--out DIR]: the batch
// runner without its window, with "None" as the stop choice. Every project
// of the list is built and its ExportCount results exported under the
// batch's names; with -j N up to N projects are built at once in worker
// processes, each exactly as the one-at-a-time run would build it. The
// files written are printed in list order, then a summary; a project that
// fails is reported and the others go on. A stop signal ends the batch
// once the file being written is finished: what was written is listed,
// that of the projects under way too, and the program ends with 128 +
// signal, whether the projects are built in workers or in this process.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "BatchJobs.h"
#include "BatchWorkers.h"
#include "Commands.h"
#include "ConsoleUserInterface.h"
#include "Files.h"
#include "Messages.h"
#include "StopSignals.h"
#include "Text1251.h"
#include "VocabOptions.h"

namespace wl::cli {
namespace {

struct TBatchOptions {
  std::vector<std::string> Arguments;  // native names
  int Jobs = 1;
  std::string OutDir;  // a native name; empty: each project's ExportDir
  bool ClassicWrap = false;
  bool NoReuse = false;
  THistoryOptions History;
  std::string Theme;  // a native name
};

int DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

// Prints the outcomes in list order, whatever order they arrive in.
class TOrderedReport {
public:
  TOrderedReport(const TBatchList& list, const std::vector<int>& todo) : list_(list), todo_(todo) {
    outcomes_.resize(list.Files.size());
  }

  void Add(int entry, const TProjectOutcome& outcome) {
    outcomes_[entry] = outcome;
    underWay_.clear();
    for (; next_ < todo_.size() && outcomes_[todo_[next_]]; ++next_) Print(todo_[next_], *outcomes_[todo_[next_]]);
  }

  // Built in this process, the projects come in list order: a file written
  // belongs to the first one without an outcome.
  void Written(const std::string& file) { underWay_.push_back(file); }

  // After a stop in this process: the project under way is stopped, with
  // the files it wrote (as a stopped worker's project is).
  void StopUnderWay() {
    if (next_ == todo_.size()) return;
    TProjectOutcome stopped;
    stopped.Failed = stopped.Stopped = true;
    stopped.Files = underWay_;
    Add(todo_[next_], stopped);
  }

  // After a stop: what arrived is printed, in list order, past the
  // projects that never ran.
  void Flush() {
    for (; next_ < todo_.size(); ++next_)
      if (outcomes_[todo_[next_]]) Print(todo_[next_], *outcomes_[todo_[next_]]);
  }

  // The outcomes that arrived, in list order.
  std::vector<const TProjectOutcome*> InListOrder() const {
    std::vector<const TProjectOutcome*> out;
    for (const auto& outcome : outcomes_)
      if (outcome) out.push_back(&*outcome);
    return out;
  }

  int Results() const { return results_; }
  int Files() const { return files_; }
  int Failures() const { return failures_; }

private:
  void Print(int entry, const TProjectOutcome& outcome) {
    for (const std::string& file : outcome.Files) std::cout << TerminalName(file) << '\n';
    std::cout << std::flush;
    for (const std::string& warning : outcome.Warnings)
      std::cerr << "warning: " << TerminalName(list_.Files[entry]) << ": " << TerminalText(warning) << std::endl;
    results_ += outcome.Results;
    files_ += static_cast<int>(outcome.Files.size());
    if (!outcome.Failed) return;
    ++failures_;
    // A project the batch stopped says nothing of its own: the stop is the one message.
    if (outcome.Stopped) return;
    std::cerr << "error: " << TerminalName(list_.Files[entry]) << ": " << TerminalText(outcome.Error) << std::endl;
    if (outcome.StopsBatch) std::cerr << "error: the batch stops: nothing more can be written there" << std::endl;
  }

  const TBatchList& list_;
  const std::vector<int>& todo_;
  std::vector<std::optional<TProjectOutcome>> outcomes_;
  std::vector<std::string> underWay_;
  std::size_t next_ = 0;
  int results_ = 0;
  int files_ = 0;
  int failures_ = 0;
};

std::string CheckedOutDir(const std::string& dir) {
  if (dir.empty()) return {};
  // A missing folder would fail every project; say so once, before building.
  std::error_code ec;
  if (!std::filesystem::is_directory(NativePath(dir), ec))
    throw std::runtime_error(FormatMessage(Message(msgExportFolderMissing), {StoredPath(NativePath(dir))}));
  // The files are listed by their full names: the output says where they are.
  const std::filesystem::path absolute = std::filesystem::absolute(NativePath(dir), ec);
  return ec ? dir : NativeName(absolute);
}

// The end of a batch, stopped or not: what arrived is printed, the word
// histories take the results' words, and the figures follow. The number of
// histories that refused them.
int FinishBatch(const TBatchList& list, TOrderedReport& report, int refused,
                std::chrono::steady_clock::time_point start, int stopSignal) {
  report.Flush();
  int historyFailures = 0;
  for (const std::string& refusal : AppendBatchHistories(report.InListOrder())) {
    std::cerr << "error: " << TerminalText(refusal) << '\n';
    ++historyFailures;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f s", elapsed.count());
  std::cout << list.Files.size() << " projects, " << report.Results() << " results, " << report.Files()
            << " files, " << report.Failures() + refused << " failed, " << seconds << std::endl;
  if (stopSignal != 0) std::cerr << "error: the batch was stopped by signal " << stopSignal << std::endl;
  return historyFailures;
}

void RunBatch(const TBatchOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  std::string outDir;
  TBatchList list;
  try {
    outDir = CheckedOutDir(options.OutDir);
    list = MakeBatchList(options.Arguments);
  } catch (const std::exception& e) {
    std::cerr << "error: " << TerminalText(e.what()) << '\n';
    throw CLI::RuntimeError(1);
  }

  // A batch file listed inside a batch file is refused, and counts as a failure.
  for (const std::string& reason : list.Refused) std::cerr << "error: " << TerminalText(reason) << '\n';
  const int refused = static_cast<int>(list.Refused.size());

  std::vector<int> todo;
  for (std::size_t i = 0; i < list.Files.size(); ++i) todo.push_back(static_cast<int>(i));
  TOrderedReport report(list, todo);
  TConsoleUserInterface ui;
  const auto onDone = [&](int entry, const TProjectOutcome& outcome) { report.Add(entry, outcome); };
  const TAppearance look = StartAppearance(options.ClassicWrap);
  int stopSignal = 0;
  // Each project file is read once, when its turn comes; each word history
  // once, when the first project that uses it comes, and written once,
  // after the last: every project sees the same history however many
  // processes build the batch.
  const std::string historyFile =
      options.History.File.empty() ? std::string() : NativeName(std::filesystem::absolute(NativePath(options.History.File)));
  std::mutex reporting;
  TBatchReader reader(TProjectSettings(ProgramDirectory()), list, historyFile, [&](const std::string& text) {
    const std::lock_guard<std::mutex> lock(reporting);
    std::cerr << "warning: " << TerminalText(text) << '\n';
  });
  TBatchChoices choices;
  choices.HistoryFile = historyFile;
  choices.ThemeFile =
      options.Theme.empty() ? std::string() : NativeName(std::filesystem::absolute(NativePath(options.Theme)));
  choices.HistorySpan = options.History.Span();
  choices.Histories = &reader.Histories();

  // Built in this process, the projects end on a stop signal as those in
  // workers do. The stop thread waits until no file is being replaced (a
  // file is told of before that lock is let go), and so has every file
  // written; the report is shared with it.
  const auto runHere = [&] {
    choices.FileWritten = [&](const std::string& file) {
      const std::lock_guard<std::mutex> lock(reporting);
      report.Written(file);
    };
    const TStopSignalHandler listThenEnd([&](int signal) {
      FileReplacementLock().lock();  // kept by EndOnStopSignal
      const std::lock_guard<std::mutex> lock(reporting);
      report.StopUnderWay();
      FinishBatch(list, report, refused, start, signal);
      EndOnStopSignal(signal);
    });
    TProjectSettings settings(ProgramDirectory());
    RunProjects(settings, list, todo, [&](int entry) { return reader.Take(entry); }, outDir, look, ui,
                [&](int entry, const TProjectOutcome& outcome) {
                  const std::lock_guard<std::mutex> lock(reporting);
                  report.Add(entry, outcome);
                },
                choices);
  };

  try {
    if (options.NoReuse) {
      // Without reuse each project depends on the words of all before it:
      // they are built one after another, in this process.
      choices.NoReuse = true;
      runHere();
    } else if (options.Jobs > 1 && todo.size() > 1) {
      RunInWorkers(todo, options.Jobs, BatchHandOut(reader), BatchProjectJob(list, outDir, look, ui, choices), onDone);
    } else {
      runHere();
    }
  } catch (const TBatchStopped& e) {
    stopSignal = e.Signal();
  } catch (const std::exception& e) {
    std::cerr << "error: " << TerminalText(e.what()) << '\n';  // no workers to be had
    throw CLI::RuntimeError(1);
  }
  const int historyFailures = FinishBatch(list, report, refused, start, stopSignal);
  if (stopSignal != 0) throw CLI::RuntimeError(128 + stopSignal);
  if (report.Failures() + refused + historyFailures > 0) throw CLI::RuntimeError(1);
}

}  // namespace

void RegisterBatch(CLI::App& app) {
  auto options = std::make_shared<TBatchOptions>();
  options->Jobs = DefaultJobs();
  CLI::App* command = app.add_subcommand(
      "batch", "Build and export every project of a batch, as the Batch window's Make batch does");
  command->add_option("LIST", options->Arguments, "Batch files (.wlb) and project files (.wlp), in list order")
      ->required();
  command->add_option("-j,--jobs", options->Jobs, "Projects built at once, each in a process of its own")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  AddHistoryOptions(*command, options->History);
  AddThemeOption(*command, options->Theme);
  command->add_option("--out", options->OutDir, "Folder for every project's exports instead of its own ExportDir")
      ->type_name("DIR");
  command->add_flag("--no-reuse", options->NoReuse,
                    "No word twice: a word used in any earlier result of the batch is left out of the later ones "
                    "(the projects are then built one after another, in list order)");
  command->add_flag("--classic-wrap", options->ClassicWrap,
                    "Wrap clues between any characters and drop the lines that do not fit, instead of typesetting "
                    "them (hyphenated, shrunk to fit)");
  command->callback([options] { RunBatch(*options); });
}

}  // namespace wl::cli
