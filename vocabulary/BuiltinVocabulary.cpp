/*
 * Hands out views of the byte arrays compiled into the program: the classic list or, for any other
 * value, the standard one.
 */
#include "BuiltinVocabulary.h"

#include <cstddef>

namespace wl {

// Defined in the sources generated from data/voc.txt and data/voc.scores
// (EmbedFile.cmake).
extern const unsigned char kBuiltinVocabularyBytes[];
extern const std::size_t kBuiltinVocabularySize;
extern const unsigned char kBuiltinScoresBytes[];
extern const std::size_t kBuiltinScoresSize;
extern const unsigned char kBuiltinClassicBytes[];
extern const std::size_t kBuiltinClassicSize;

std::string_view BuiltinVocabularyText(TBuiltinList list) {
  // The view takes its length from the size constant, not from a terminator, and stays valid while
  // the program runs.
  if (list == blClassic) return {reinterpret_cast<const char*>(kBuiltinClassicBytes), kBuiltinClassicSize};
  return {reinterpret_cast<const char*>(kBuiltinVocabularyBytes), kBuiltinVocabularySize};
}

std::string_view BuiltinScoresText(TBuiltinList list) {
  if (list == blClassic) return {};
  return {reinterpret_cast<const char*>(kBuiltinScoresBytes), kBuiltinScoresSize};
}

}  // namespace wl
