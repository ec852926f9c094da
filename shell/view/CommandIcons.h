#pragma once
// The tool bar's pictures, drawn rather than loaded: one per command that
// the tool bar shows.

#include <QIcon>

#include "CommandSet.h"

namespace wl {

QIcon CommandIcon(TCommandId id);

}  // namespace wl
