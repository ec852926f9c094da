#include "GuiApplication.h"

#include <QGuiApplication>

#include <signal.h>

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
  // The threads Qt starts never take the program's stop signals (SIGINT,
  // SIGTERM, SIGHUP): those go to the thread that holds them while it
  // replaces a file, so a stop never cuts a write short.
  sigset_t stops, previous;
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
  pthread_sigmask(SIG_BLOCK, &stops, &previous);
  // Never destroyed: it must outlive every font and image of the program.
  new QGuiApplication(argc, argv);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace wl
