#pragma once
// Keyboard mnemonics for menus: every entry of a menu gets a letter of its
// own (Alt+letter in the menu bar, the letter in an open menu). A caption's
// own "&" is kept where no earlier entry took its letter; the others get
// the first free letter of a word, else any free letter of the caption.
// Run once the captions are in the user's language.

class QMenu;
class QMenuBar;
class QWidget;

namespace wl {

// The menu bar and, through it, every menu and submenu.
void AssignMnemonics(QMenuBar& bar);
// One menu and its submenus (a menu made anew, such as a list of files).
void AssignMnemonics(QMenu& menu);

}  // namespace wl
