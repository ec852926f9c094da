#pragma once
// The three word commands of the vocabulary window, and the forms of the
// word dialog that serves them.

namespace wl {

enum class TWordDialogMode { wdAdd, wdEdit, wdDelete };

}  // namespace wl
