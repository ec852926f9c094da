/*
 * Checks the message table by number, the filling of its %s placeholders, and the progress text.
 * The table is shared by the whole process, so the test that replaces it has to put the defaults
 * back for the tests after it.
 */
#include "Messages.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(Messages, TableHoldsElevenFixedTexts) {
  EXPECT_EQ(Message(0), "Save project ");
  EXPECT_EQ(Message(8), "I can not build the project.");
  EXPECT_EQ(Message(10), "Words: %s / Max.Size: %s");
  // Later texts follow the first eleven, which keep their places.
  EXPECT_EQ(FormatMessage(Message(msgClueDoesNotFit), {"a b"}),
            "The clue \"a b\" does not fit its cell even at the smallest font size.");
}

TEST(Messages, VersionWarningFillsBothPlaceholders) {
  const std::string text = FormatMessage(Message(msgVersionMismatch), {"1.0.7", "2.0 x "});
  EXPECT_NE(text.find("loaded project (1.0.7) does not"), std::string::npos);
  EXPECT_NE(text.find("program (2.0 x )."), std::string::npos);
}

// The whole part of the value is the day count and the fraction is the time: 83 / 86400 is 0 days
// and 0:01:23. Such fractions are rarely exact in a double, so cutting off instead of rounding
// could lose a second.
TEST(Messages, BuildProgressSplitsDaysAndLongTime) {
  struct Case {
    double days;
    const char* text;
  } cases[] = {
      {1.0 + (2 * 3600 + 5 * 60) / 86400.0, "Days-Time: 1-2:05:00 / Words: 57 / Steps: 3"},
      {1.0 + (2 * 3600 + 3 * 60 + 4) / 86400.0, "Days-Time: 1-2:03:04 / Words: 57 / Steps: 3"},
      {83 / 86400.0, "Days-Time: 0-0:01:23 / Words: 57 / Steps: 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildProgressText(c.days, 57, 3), c.text);
}

TEST(Messages, ReplacingTheTableChangesEveryLaterMessage) {
  TMessageTable translated = DefaultMessages();
  translated[8] = "X";
  ReplaceMessages(translated);
  EXPECT_EQ(Message(8), "X");
  ReplaceMessages(DefaultMessages());
  EXPECT_EQ(Message(8), "I can not build the project.");
}

}  // namespace
}  // namespace wl
