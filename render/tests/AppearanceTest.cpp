#include "Appearance.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(Appearance, StartValues) {
  const TAppearance a;
  EXPECT_EQ(a.RiddleFont, "Arial");
  EXPECT_EQ(a.RiddleSize, 9);
  EXPECT_EQ(a.RiddleColor, clBlack);
  EXPECT_EQ(a.AnswerFont, "Arial");
  EXPECT_EQ(a.AnswerSize, 16);
  EXPECT_EQ(a.AnswerColor, 0xC0C0C0u);  // silver: light grey solution letters
  EXPECT_EQ(a.RiddleBrush, clWhite);
  EXPECT_EQ(a.AnswerBrush, clWhite);
  EXPECT_EQ(a.BackgroundBrush, clWhite);
  EXPECT_EQ(a.RiddlePen, clBlack);
  EXPECT_EQ(a.AnswerPen, clBlack);
  EXPECT_EQ(a.ArrowColor, clBlack);
  EXPECT_EQ(a.ArrowStyle, asOutline);
  EXPECT_EQ(a.CellStyle, csRounded);
}

TEST(Appearance, ColourComponentsRedFirst) {
  EXPECT_EQ(RedOf(0x00336699), 0x99);
  EXPECT_EQ(GreenOf(0x00336699), 0x66);
  EXPECT_EQ(BlueOf(0x00336699), 0x33);
}

class AppearanceSettings : public ::testing::Test {
protected:
  void SetUp() override {
    settings.Subscribe([this] { ++renders; });
  }
  TAppearanceSettings settings;
  int renders = 0;
};

TEST_F(AppearanceSettings, ArrowButtonCyclesAndRendersEachTime) {
  settings.NextArrowStyle();
  EXPECT_EQ(settings.Values().ArrowStyle, asFilled);
  settings.NextArrowStyle();
  EXPECT_EQ(settings.Values().ArrowStyle, asSolid);
  settings.NextArrowStyle();
  EXPECT_EQ(settings.Values().ArrowStyle, asOutline);
  EXPECT_EQ(renders, 3);
}

TEST_F(AppearanceSettings, SettingTheValueAlreadyHeldStillRenders) {
  settings.SetArrowStyle(asSolid);
  settings.SetArrowStyle(asSolid);
  EXPECT_EQ(renders, 2);
}

TEST_F(AppearanceSettings, CellButtonToggles) {
  settings.ToggleCellStyle();
  EXPECT_EQ(settings.Values().CellStyle, csSquare);
  settings.ToggleCellStyle();
  EXPECT_EQ(settings.Values().CellStyle, csRounded);
  EXPECT_EQ(renders, 2);
}

TEST_F(AppearanceSettings, RestoreDefaultsIsOneRenderingWithEveryDefault) {
  settings.Change([](TAppearance& a) {
    a.RiddleFont = "Times New Roman";
    a.AnswerSize = 30;
    a.ArrowColor = 0x0000FF;
    a.CellStyle = csSquare;
  });
  renders = 0;
  TAppearance seen;
  settings.Subscribe([&] { seen = settings.Values(); });
  settings.RestoreDefaults();
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(seen, TAppearance{});
}

TEST(AppearanceStart, TheWindowsTypesetAndRestoreToTheirOwnStart) {
  // A bare rendering keeps the classic wrap; the windows and the command
  // line start typeset, the classic wrap one option away.
  EXPECT_EQ(TAppearance{}.TextLayout, tlClassic);
  EXPECT_EQ(StartAppearance().TextLayout, tlTypeset);
  EXPECT_EQ(StartAppearance(true), TAppearance{});
  TAppearanceSettings settings(StartAppearance());
  settings.SetTextLayout(tlClassic);
  settings.Change([](TAppearance& a) { a.RiddleSize = 12; });
  EXPECT_EQ(settings.Values().TextLayout, tlClassic);  // other edits keep it
  settings.RestoreDefaults();
  EXPECT_EQ(settings.Values(), StartAppearance());
}

TEST_F(AppearanceSettings, SizesStayInRange) {
  settings.Change([](TAppearance& a) {
    a.RiddleSize = 3;
    a.AnswerSize = 37;
  });
  EXPECT_EQ(settings.Values().RiddleSize, 4);
  EXPECT_EQ(settings.Values().AnswerSize, 36);
  settings.Change([](TAppearance& a) {
    a.RiddleSize = 25;
    a.AnswerSize = 0;
  });
  EXPECT_EQ(settings.Values().RiddleSize, 24);
  EXPECT_EQ(settings.Values().AnswerSize, 4);
}

TEST_F(AppearanceSettings, AnUnsubscribedObserverHearsNothing) {
  int other = 0;
  const auto id = settings.Subscribe([&] { ++other; });
  settings.ToggleCellStyle();
  settings.Unsubscribe(id);
  settings.ToggleCellStyle();
  EXPECT_EQ(other, 1);
  EXPECT_EQ(renders, 2);
}

}  // namespace
}  // namespace wl
