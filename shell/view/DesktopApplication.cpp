#include "DesktopApplication.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <iostream>

#include "MainWindow.h"
#include "Shell.h"
#include "Translation.h"

namespace wl {
namespace {

// New with the wizard's start values, Build, then a picture of the frame
// with the project's three windows, the preview zoomed out to show it all.
int TakeScreenshot(TfmMain& main, const QString& file) {
  TShell& shell = main.Shell();
  shell.Execute(TCommandId::FileNew1);
  shell.Execute(TCommandId::RunAction);
  main.TileVertically();
  // The whole puzzle in its window.
  if (QMdiSubWindow* preview = main.SubWindow(TDocumentKind::dkPreview)) main.MdiArea()->setActiveSubWindow(preview);
  shell.Execute(TCommandId::ZoomOut);
  shell.Execute(TCommandId::ZoomOut);
  QCoreApplication::processEvents();
  if (!main.grab().save(file)) {
    std::cerr << "error: cannot write " << file.toStdString() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunDesktopApplication(int argc, char** argv, const std::string& screenshotFile) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Wordloom"));
  // The windows speak the system's language when there is a translation.
  InstallTranslation(QLocale::system());
  const bool screenshot = !screenshotFile.empty();
  TfmMain main({.StartupAbout = !screenshot, .Unattended = screenshot});
  main.show();
  if (!screenshot) return QApplication::exec();

  int result = 0;
  QTimer::singleShot(0, &main, [&] {
    result = TakeScreenshot(main, QString::fromStdString(screenshotFile));
    main.Shell().Execute(TCommandId::FileClose1);
    QApplication::quit();
  });
  QApplication::exec();
  return result;
}

}  // namespace wl
