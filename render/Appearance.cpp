#include "Appearance.h"

#include <algorithm>

namespace wl {

void TAppearanceSettings::Change(const std::function<void(TAppearance&)>& edit) {
  edit(values_);
  values_.RiddleSize = std::clamp(values_.RiddleSize, kMinRiddleSize, kMaxRiddleSize);
  values_.AnswerSize = std::clamp(values_.AnswerSize, kMinAnswerSize, kMaxAnswerSize);
  Notify();
}

void TAppearanceSettings::SetArrowStyle(TArrowStyle style) {
  Change([style](TAppearance& a) { a.ArrowStyle = style; });
}

void TAppearanceSettings::NextArrowStyle() {
  static constexpr TArrowStyle kNext[] = {asFilled, asSolid, asOutline};
  SetArrowStyle(kNext[values_.ArrowStyle]);
}

void TAppearanceSettings::SetCellStyle(TCellStyle style) {
  Change([style](TAppearance& a) { a.CellStyle = style; });
}

void TAppearanceSettings::ToggleCellStyle() {
  SetCellStyle(values_.CellStyle == csRounded ? csSquare : csRounded);
}

void TAppearanceSettings::SetTextLayout(TTextLayout layout) {
  Change([layout](TAppearance& a) { a.TextLayout = layout; });
}

void TAppearanceSettings::RestoreDefaults() {
  Change([this](TAppearance& a) { a = start_; });
}

TAppearanceSettings::TSubscription TAppearanceSettings::Subscribe(TObserver observer) {
  observers_.emplace_back(nextSubscription_, std::move(observer));
  return nextSubscription_++;
}

void TAppearanceSettings::Unsubscribe(TSubscription subscription) {
  std::erase_if(observers_, [subscription](const auto& entry) { return entry.first == subscription; });
}

void TAppearanceSettings::Notify() const {
  // A copy, so an observer may unsubscribe while being told.
  const auto observers = observers_;
  for (const auto& [id, observer] : observers) observer();
}

}  // namespace wl
