#pragma once
// An event that any number of listeners follow: each Connect adds one, in
// order, and its id takes it off again; raising the event calls them all.
// No listener can replace another by accident.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace wl {

template <class... Args>
class TEvent {
public:
  using THandler = std::function<void(Args...)>;

  int Connect(THandler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Disconnect(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }

  // Calls every listener connected now. One that a listener connects
  // meanwhile waits for the next time; one it disconnects is not called.
  void operator()(Args... args) const {
    if (handlers_.empty()) return;
    const int last = lastId_;
    for (int next = 0;;) {
      // The first listener after the one called last: the list may change
      // under each call.
      auto it = std::find_if(handlers_.begin(), handlers_.end(),
                             [next, last](const auto& entry) { return entry.first > next && entry.first <= last; });
      if (it == handlers_.end()) return;
      next = it->first;
      const THandler handler = it->second;
      handler(args...);
    }
  }
  explicit operator bool() const { return !handlers_.empty(); }

private:
  std::vector<std::pair<int, THandler>> handlers_;
  int lastId_ = 0;
};

}  // namespace wl
