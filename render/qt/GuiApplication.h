#pragma once

namespace wl {

// Font metrics and painting need a QGuiApplication. When none exists, one
// is made on the "offscreen" platform (no display needed) and kept until
// the program ends; an existing one is used as it is.
void EnsureGuiApplication();

}  // namespace wl
