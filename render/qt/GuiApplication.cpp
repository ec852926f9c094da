#include "GuiApplication.h"

#include <QGuiApplication>

#include <cassert>

#include "RuntimeFolder.h"

namespace wl {

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) {
    assert(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           "the application object must be a QGuiApplication");
    return;
  }
  // Qt warns on the standard error when the session has no runtime folder.
  EnsureRuntimeFolder();
  static int argc = 3;
  static char name[] = "wordloom", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  // Never destroyed: it must outlive every font and image of the program.
  new QGuiApplication(argc, argv);
}

}  // namespace wl
