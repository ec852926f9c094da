// Events with several listeners: none replaces another, each leaves alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Event.h"

namespace wl {
namespace {

TEST(Event, EveryListenerHearsInTheOrderConnectedUntilItDisconnects) {
  TEvent<const std::string&> event;
  std::vector<std::string> heard;
  EXPECT_FALSE(event);
  event("nobody");  // no listener: nothing happens
  const int first = event.Connect([&](const std::string& s) { heard.push_back("1 " + s); });
  event.Connect([&](const std::string& s) { heard.push_back("2 " + s); });
  EXPECT_TRUE(event);
  event("a");
  event.Disconnect(first);
  event("b");
  EXPECT_EQ(heard, (std::vector<std::string>{"1 a", "2 a", "2 b"}));
}

TEST(Event, AListenerConnectedOrDisconnectedWhileItRunsCountsFromTheNextTime) {
  TEvent<> event;
  int later = 0, once = 0;
  int onceId = 0;
  onceId = event.Connect([&] {
    ++once;
    event.Disconnect(onceId);
    event.Connect([&] { ++later; });
  });
  event();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(later, 0);
  event();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(later, 1);
}

TEST(Event, AListenerDisconnectedByAnotherOnTheWayIsNotCalled) {
  TEvent<> event;
  int second = 0;
  int secondId = 0;
  event.Connect([&] { event.Disconnect(secondId); });
  secondId = event.Connect([&] { ++second; });
  event();
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace wl
