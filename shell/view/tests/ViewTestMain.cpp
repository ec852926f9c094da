// The view tests run inside one QApplication, on the offscreen platform
// unless another one is asked for; the offscreen screen is a Full HD one,
// as a desktop's is (Qt's own is 800 x 600).

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WORDLOOM_SOURCE_DIR "/shell/view/tests/screen-1920x1080.json");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
