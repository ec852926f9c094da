#include "Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace wl {
namespace {

// The position of a caption's mnemonic letter ("&&" is a shown "&"), or -1.
qsizetype MnemonicAt(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return -1;
}

QString WithoutMnemonic(const QString& text) {
  const qsizetype at = MnemonicAt(text);
  return at < 0 ? text : text.left(at - 1) + text.mid(at);
}

// Gives each action a letter no other action of the list has.
void AssignTo(const QList<QAction*>& actions) {
  QSet<QChar> taken;
  QList<QAction*> pending;
  // The captions' own letters first, in order.
  for (QAction* action : actions) {
    if (action->isSeparator() || action->text().isEmpty()) continue;
    const qsizetype at = MnemonicAt(action->text());
    const QChar letter = at < 0 ? QChar() : action->text()[at].toLower();
    if (at >= 0 && letter.isLetterOrNumber() && !taken.contains(letter)) {
      taken.insert(letter);
    } else {
      pending << action;
    }
  }
  for (QAction* action : pending) {
    const QString plain = WithoutMnemonic(action->text());
    qsizetype chosen = -1;
    // A word's first letter, then any letter.
    for (qsizetype i = 0; i < plain.size() && chosen < 0; ++i)
      if ((i == 0 || !plain[i - 1].isLetterOrNumber()) && plain[i].isLetterOrNumber() &&
          !taken.contains(plain[i].toLower()))
        chosen = i;
    for (qsizetype i = 0; i < plain.size() && chosen < 0; ++i)
      if (plain[i].isLetterOrNumber() && !taken.contains(plain[i].toLower())) chosen = i;
    if (chosen < 0) {
      action->setText(plain);  // no letter left: better none than a shared one
      continue;
    }
    taken.insert(plain[chosen].toLower());
    QString text = plain;
    text.insert(chosen, QLatin1Char('&'));
    action->setText(text);
  }
  for (QAction* action : actions)
    if (QMenu* submenu = action->menu()) AssignMnemonics(*submenu);
}

}  // namespace

void AssignMnemonics(QMenuBar& bar) { AssignTo(bar.actions()); }

void AssignMnemonics(QMenu& menu) { AssignTo(menu.actions()); }

}  // namespace wl
