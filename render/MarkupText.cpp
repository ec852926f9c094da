#include "MarkupText.h"

#include "Text1251.h"

namespace wl {

std::string MarkupText(std::string_view cp1251) {
  std::string out;
  for (const char c : Cp1251ToUtf8(cp1251)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\t':
      case '\n': out += c; break;
      default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  return out;
}

}  // namespace wl
