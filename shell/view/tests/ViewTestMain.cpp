// The view tests run inside one QApplication, on the offscreen platform
// unless another one is asked for; the offscreen screen is a Full HD one,
// as a desktop's is (Qt's own is 800 x 600). The user's settings (the
// recent projects) go to a folder of this run, removed at its end.

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WORDLOOM_SOURCE_DIR "/shell/view/tests/screen-1920x1080.json");
  QApplication application(argc, argv);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
