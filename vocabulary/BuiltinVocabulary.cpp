#include "BuiltinVocabulary.h"

#include <cstddef>

namespace wl {

// Defined in the source generated from data/voc.txt (EmbedFile.cmake).
extern const unsigned char kBuiltinVocabularyBytes[];
extern const std::size_t kBuiltinVocabularySize;

std::string_view BuiltinVocabularyText() {
  return {reinterpret_cast<const char*>(kBuiltinVocabularyBytes), kBuiltinVocabularySize};
}

}  // namespace wl
