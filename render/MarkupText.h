#pragma once
// Text for XML and HTML files (JPZ, the web page): Windows-1251 turned into
// UTF-8 with the markup characters escaped, so that any clue or title is
// text and never markup.

#include <string>
#include <string_view>

namespace wl {

// UTF-8 of cp1251 with & < > " ' as character references (fit for element
// text and quoted attributes alike). Control characters other than tab and
// line feed, which XML 1.0 cannot hold even escaped, become blanks.
std::string MarkupText(std::string_view cp1251);

}  // namespace wl
