#pragma once
// A build host without a window: a stop flag read at the yield points and a
// progress callback that gets message 9 at most every 900 ms, and once more
// at the end of the run.

#include <functional>
#include <string>

#include "Engine.h"

namespace wl {

class THeadlessHost : public TBuildHost {
public:
  using TProgress = std::function<void(const std::string&)>;
  // Called at every yield point before the stop flag is read; may set it.
  using TYieldHook = std::function<void(const TEngine&)>;

  static constexpr double kProgressIntervalDays = 0.9 / 86400.0;  // 900 ms
  static constexpr long long kClockEvery = 16;

  explicit THeadlessHost(TProgress progress = {}, const bool* stopFlag = nullptr, TYieldHook hook = {})
      : progress_(std::move(progress)), stopFlag_(stopFlag), hook_(std::move(hook)) {}

  void RunStarted(const TEngine& engine) override {
    lastShown_ = engine.Now();
    yields_ = 0;
  }
  void Yield(TEngine& engine) override {
    ++yields_;
    if (hook_) hook_(engine);
    if (stopFlag_ != nullptr && *stopFlag_) engine.Stop();
    // Yield points come microseconds apart; the clock is read at every
    // 16th only, which keeps it out of the search's profile.
    if (yields_ % kClockEvery != 0) return;
    const double now = engine.Now();
    if (now - lastShown_ >= kProgressIntervalDays) {
      lastShown_ = now;
      if (progress_) progress_(engine.ProgressText());
    }
  }
  void ShowProgress(const TEngine& engine) override {
    if (progress_) progress_(engine.ProgressText());
  }

  // Yield points passed in the current run.
  long long Yields() const { return yields_; }

private:
  TProgress progress_;
  const bool* stopFlag_;
  TYieldHook hook_;
  double lastShown_ = 0;
  long long yields_ = 0;
};

}  // namespace wl
