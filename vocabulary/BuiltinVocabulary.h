#pragma once
// The built-in vocabularies, compiled into the program: the standard list
// vocabulary/data/voc.txt (Windows-1251 lines "word explanation") with its
// word scores voc.scores, and the classic list of the first versions,
// voc-classic.txt, without scores.

#include <string_view>

#include "ProjectSettings.h"

namespace wl {

std::string_view BuiltinVocabularyText(TBuiltinList list = blStandard);
// Empty for the classic list.
std::string_view BuiltinScoresText(TBuiltinList list = blStandard);

}  // namespace wl
