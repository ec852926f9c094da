#include "GuiApplication.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cassert>

namespace wl {
namespace {

// Qt warns on the standard error when the session has no runtime folder
// (a console or CI session); give it a private one, as a desktop would.
void EnsureRuntimeDir() {
  if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
  const QString dir = QDir::tempPath() + "/wordloom-runtime-" + qEnvironmentVariable("USER", "user");
  if (!QDir().mkpath(dir)) return;
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
}

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) {
    assert(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           "the application object must be a QGuiApplication");
    return;
  }
  EnsureRuntimeDir();
  static int argc = 3;
  static char name[] = "wordloom", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  // Never destroyed: it must outlive every font and image of the program.
  new QGuiApplication(argc, argv);
}

}  // namespace wl
