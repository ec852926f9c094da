#pragma once
// Test data is written as UTF-8 literals and handled as Windows-1251.
#include <string>
#include <string_view>

#include "Text1251.h"

namespace wl::test {

inline std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }

}  // namespace wl::test
