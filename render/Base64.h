#pragma once
// Bytes as base64 text (RFC 4648, with padding), the form data URLs and
// XML files carry images in.

#include <string>
#include <string_view>

namespace wl {

std::string Base64(std::string_view bytes);

}  // namespace wl
