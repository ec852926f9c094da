#pragma once
// The built-in vocabulary: vocabulary/data/voc.txt (Windows-1251 lines
// "word explanation"), compiled into the program.

#include <string_view>

namespace wl {

std::string_view BuiltinVocabularyText();

}  // namespace wl
