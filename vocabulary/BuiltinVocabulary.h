#pragma once
// The built-in vocabulary: vocabulary/data/voc.txt (Windows-1251 lines
// "word explanation") and its word scores, vocabulary/data/voc.scores,
// compiled into the program.

#include <string_view>

namespace wl {

std::string_view BuiltinVocabularyText();
std::string_view BuiltinScoresText();

}  // namespace wl
