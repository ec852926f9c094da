#pragma once
// The windows in the user's language: Russian for a Russian locale (the
// program's own texts and the Qt dialogs' texts), English otherwise. The
// message table is replaced as a whole with its translation.

#include <QLocale>

namespace wl {

// Installs the translations for locale before the windows are made; false
// (and the English texts kept) when the locale's language has none. Needs
// the application object.
bool InstallTranslation(const QLocale& locale);

// Back to the English texts and the program's own message table.
void RemoveTranslation();

}  // namespace wl
