#include "Base64.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

// RFC 4648's test vectors: every padding, and bytes above 0x7F.
TEST(Base64, EncodesAsTheRfcDoes) {
  const std::pair<std::string, std::string> rows[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},     {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\x80", "//6A"},
  };
  for (const auto& [bytes, text] : rows) EXPECT_EQ(Base64(bytes), text) << bytes;
}

}  // namespace
}  // namespace wl
