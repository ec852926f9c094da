/*
 * Builds the dock of appearance controls and keeps it in step with a TAppearanceSettings that it
 * refers to but does not own. MakeControls creates the controls once, LoadControls copies the
 * settings into them, and user input goes back through cbRFontChange or, for the layout and the
 * two style buttons, through small lambdas. Filling a control emits the same signals as a user's
 * choice, so loading_ tells the two apart. The window does not subscribe to the settings, so code
 * that changes them elsewhere has to call LoadControls for the controls to follow.
 */
#include "FormatWindow.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include "ArrowSpinBox.h"
#include "QtText.h"

namespace wl {
namespace {

// Name is only marked for translation here; MakeColourChooser passes it to tr(), whose context is
// TfmFormat as well. The two contexts must stay equal, or the lookup finds no translation.
struct TNamedColour {
  const char* Name;
  TColor Value;  // 0x00BBGGRR
};

// The colours the lists offer: the sixteen standard colours and a few
// lighter ones.
constexpr TNamedColour kColours[] = {
    {QT_TRANSLATE_NOOP("TfmFormat", "Black"), 0x000000}, {QT_TRANSLATE_NOOP("TfmFormat", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("TfmFormat", "Green"), 0x008000}, {QT_TRANSLATE_NOOP("TfmFormat", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("TfmFormat", "Navy"), 0x800000}, {QT_TRANSLATE_NOOP("TfmFormat", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("TfmFormat", "Teal"), 0x808000}, {QT_TRANSLATE_NOOP("TfmFormat", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("TfmFormat", "Silver"), 0xC0C0C0}, {QT_TRANSLATE_NOOP("TfmFormat", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("TfmFormat", "Lime"), 0x00FF00}, {QT_TRANSLATE_NOOP("TfmFormat", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("TfmFormat", "Blue"), 0xFF0000}, {QT_TRANSLATE_NOOP("TfmFormat", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("TfmFormat", "Aqua"), 0xFFFF00}, {QT_TRANSLATE_NOOP("TfmFormat", "White"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("TfmFormat", "Money Green"), 0xC0DCC0}, {QT_TRANSLATE_NOOP("TfmFormat", "Sky Blue"), 0xF0CAA6},
    {QT_TRANSLATE_NOOP("TfmFormat", "Cream"), 0xF0FBFF}, {QT_TRANSLATE_NOOP("TfmFormat", "Medium Gray"), 0xA4A0A0},
};

// TColor keeps red in the lowest byte while QColor takes red first, so the parts are picked out
// one by one: 0x000080, Maroon, becomes (128, 0, 0).
QColor ToQColor(TColor colour) { return {RedOf(colour), GreenOf(colour), BlueOf(colour)}; }

QIcon Swatch(TColor colour) {
  QPixmap pixmap(16, 12);
  pixmap.fill(ToQColor(colour));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // An outline one pixel wide covers one pixel more than the size passed, so 15 by 11 lands
  // exactly on the edge of the 16 by 12 pixmap.
  painter.drawRect(0, 0, 15, 11);
  return pixmap;
}

// Shows a value in a chooser whose items carry their value as data; a
// value not offered yet is added.
void Select(QComboBox* chooser, const QVariant& value, const QString& text) {
  int index = chooser->findData(value);
  if (index < 0) {
    chooser->addItem(text, value);
    index = chooser->count() - 1;
  }
  // Emits currentIndexChanged when the index differs, just as a user's choice does; LoadControls
  // sets loading_ so that the handlers ignore it.
  chooser->setCurrentIndex(index);
}

// An unlisted colour is added here with its swatch before Select runs. Select then finds the
// value, so the empty text passed to it is not shown.
void SelectColour(QComboBox* chooser, TColor colour) {
  if (chooser->findData(colour) < 0)
    chooser->addItem(Swatch(colour), QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0')), colour);
  Select(chooser, colour, {});
}

}  // namespace

QIcon ArrowStyleIcon(TArrowStyle style) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(QPointF(4, 12), QPointF(13, 12));
  QPainterPath head;
  head.moveTo(20, 12);
  head.lineTo(12, 6);
  head.lineTo(12, 18);
  head.closeSubpath();
  // Outline lets the background through; filled takes the answer cells'
  // white; solid the arrow's own colour.
  const QBrush fill = style == asOutline ? QBrush(Qt::NoBrush) : style == asFilled ? QBrush(Qt::white) : QBrush(Qt::black);
  // Painted before the head so that the outline lies over it; with no brush the patch stays
  // visible inside the triangle.
  if (style == asOutline) painter.fillRect(QRectF(13, 9, 4, 6), QColor(255, 200, 0));  // what shows through
  painter.setBrush(fill);
  painter.drawPath(head);
  return pixmap;
}

QIcon CellStyleIcon(TCellStyle style) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(Qt::white);
  // The square leaves 3 units free on each side of the 24-pixel icon, so the 1.5-wide outline is
  // not cut off.
  const QRectF cell(3, 3, 18, 18);
  if (style == csRounded)
    painter.drawRoundedRect(cell, 4.5, 4.5);
  else
    painter.drawRect(cell);
  return pixmap;
}

// The settings must outlive the window, which keeps a reference to them. MakeControls has to run
// before LoadControls, which uses control pointers that have no value until then.
TfmFormat::TfmFormat(TAppearanceSettings& appearance, QWidget* parent)
    : QDockWidget(tr("Format"), parent), appearance_(appearance) {
  setObjectName(QStringLiteral("fmFormat"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::BottomDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setWidget(MakeControls());
  LoadControls();
}

QComboBox* TfmFormat::MakeFontChooser(const char* name) {
  auto* chooser = new QComboBox;
  chooser->setObjectName(QString::fromLatin1(name));
  // Only the families whose names the program's text can hold.
  QStringList families = QFontDatabase::families();
  families.removeIf([](const QString& family) { return !ToCp1251(family); });
  // Arial is offered even if the font database does not list it, as cbRFontChange falls back to
  // that name.
  if (!families.contains(QStringLiteral("Arial"))) families << QStringLiteral("Arial");
  families.sort(Qt::CaseInsensitive);
  for (const QString& family : families) chooser->addItem(family, family);
  // Connected only after the list is filled: the first item added to an empty chooser becomes
  // current and emits this signal. At that point loading_ is still false and later controls do not
  // exist yet, so cbRFontChange would read pointers that are not set. The other two makers keep
  // the same order.
  connect(chooser, &QComboBox::currentIndexChanged, this, [this] { cbRFontChange(); });
  return chooser;
}

QComboBox* TfmFormat::MakeColourChooser(const char* name) {
  auto* chooser = new QComboBox;
  chooser->setObjectName(QString::fromLatin1(name));
  for (const auto& colour : kColours) chooser->addItem(Swatch(colour.Value), tr(colour.Name), colour.Value);
  connect(chooser, &QComboBox::currentIndexChanged, this, [this] { cbRFontChange(); });
  return chooser;
}

QSpinBox* TfmFormat::MakeSizeField(const char* name, int minimum, int maximum) {
  auto* field = new TArrowSpinBox;
  field->setObjectName(QString::fromLatin1(name));
  // Set before the connection, because a minimum above the field's initial 0 moves the value and
  // emits valueChanged.
  field->setRange(minimum, maximum);
  connect(field, &QSpinBox::valueChanged, this, [this] { cbRFontChange(); });
  return field;
}

// Widgets are created without a parent and get one when their layout is installed: the group boxes
// own their form rows, and the returned widget owns the rest. The constructor hands that widget to
// the dock. Object names are set on the controls because the tests look them up by name.
QWidget* TfmFormat::MakeControls() {
  cbRFont_ = MakeFontChooser("cbRFont");
  seR_ = MakeSizeField("seR", kMinRiddleSize, kMaxRiddleSize);
  cbRFontColor_ = MakeColourChooser("cbRFontColor");
  cbAFont_ = MakeFontChooser("cbAFont");
  seA_ = MakeSizeField("seA", kMinAnswerSize, kMaxAnswerSize);
  cbAFontColor_ = MakeColourChooser("cbAFontColor");
  cbRBrush_ = MakeColourChooser("cbRBrush");
  cbABrush_ = MakeColourChooser("cbABrush");
  cbBBrush_ = MakeColourChooser("cbBBrush");
  cbRPen_ = MakeColourChooser("cbRPen");
  cbAPen_ = MakeColourChooser("cbAPen");
  cbArrows_ = MakeColourChooser("cbArrows");
  cbLayout_ = new QComboBox;
  cbLayout_->setObjectName(QStringLiteral("cbLayout"));
  cbLayout_->addItem(tr("Typeset (hyphenated, shrunk to fit)"), static_cast<int>(tlTypeset));
  cbLayout_->addItem(tr("Classic wrap"), static_cast<int>(tlClassic));
  // The layout has its own handler and is not part of cbRFontChange, so it needs its own loading_
  // check. Connecting after both items are added keeps the first one, typeset, from being written
  // to the settings during construction.
  connect(cbLayout_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) appearance_.SetTextLayout(static_cast<TTextLayout>(cbLayout_->currentData().toInt()));
  });

  tbArr_ = new QToolButton;
  tbArr_->setObjectName(QStringLiteral("tbArr"));
  tbArr_->setPopupMode(QToolButton::MenuButtonPopup);
  // setMenu does not take ownership, so the menu is made a child of its button.
  auto* arrowMenu = new QMenu(tbArr_);
  const struct {
    const char* Name;
    TArrowStyle Style;
  } arrowItems[] = {{"N11", asOutline}, {"N81", asFilled}, {"N82", asSolid}};
  for (const auto& item : arrowItems) {
    QAction* action = arrowMenu->addAction(ArrowStyleIcon(item.Style), QString());
    action->setObjectName(QString::fromLatin1(item.Name));
    // The style is copied into the lambda because arrowItems is gone once MakeControls returns.
    // The setting is changed first, since UpdateStyleButtons reads the icon's style back from the
    // settings.
    connect(action, &QAction::triggered, this, [this, style = item.Style] {
      appearance_.SetArrowStyle(style);
      UpdateStyleButtons();
    });
  }
  tbArr_->setMenu(arrowMenu);
  // With MenuButtonPopup a click on the button's face comes here, while its arrow part opens the
  // menu. Each click steps on one style: outline, filled, solid, then outline again.
  connect(tbArr_, &QToolButton::clicked, this, [this] {
    appearance_.NextArrowStyle();
    UpdateStyleButtons();
  });

  tbRect_ = new QToolButton;
  tbRect_->setObjectName(QStringLiteral("tbRect"));
  tbRect_->setPopupMode(QToolButton::MenuButtonPopup);
  auto* cellMenu = new QMenu(tbRect_);
  const struct {
    const char* Name;
    TCellStyle Style;
  } cellItems[] = {{"q1", csRounded}, {"w1", csSquare}};
  for (const auto& item : cellItems) {
    QAction* action = cellMenu->addAction(CellStyleIcon(item.Style), QString());
    action->setObjectName(QString::fromLatin1(item.Name));
    connect(action, &QAction::triggered, this, [this, style = item.Style] {
      appearance_.SetCellStyle(style);
      UpdateStyleButtons();
    });
  }
  tbRect_->setMenu(cellMenu);
  // There are two cell styles, so the face of this button switches between them and the menu picks
  // one directly.
  connect(tbRect_, &QToolButton::clicked, this, [this] {
    appearance_.ToggleCellStyle();
    UpdateStyleButtons();
  });

  auto* restore = new QToolButton;
  restore->setObjectName(QStringLiteral("SpeedButton1"));
  restore->setText(tr("Restore defaults"));
  // RestoreDefaults makes the one change that subscribers see; LoadControls then only refreshes
  // the controls, with their handlers held off by loading_.
  connect(restore, &QToolButton::clicked, this, [this] {
    appearance_.RestoreDefaults();
    LoadControls();
  });

  auto* riddles = new QGroupBox(tr("Riddles"));
  auto* riddleForm = new QFormLayout(riddles);
  riddleForm->addRow(tr("Font:"), cbRFont_);
  riddleForm->addRow(tr("Size:"), seR_);
  riddleForm->addRow(tr("Colour:"), cbRFontColor_);
  riddleForm->addRow(tr("Layout:"), cbLayout_);
  auto* answers = new QGroupBox(tr("Answers"));
  auto* answerForm = new QFormLayout(answers);
  answerForm->addRow(tr("Font:"), cbAFont_);
  answerForm->addRow(tr("Size:"), seA_);
  answerForm->addRow(tr("Colour:"), cbAFontColor_);
  auto* cells = new QGroupBox(tr("Cells"));
  auto* cellForm = new QFormLayout(cells);
  cellForm->addRow(tr("Riddle fill:"), cbRBrush_);
  cellForm->addRow(tr("Answer fill:"), cbABrush_);
  cellForm->addRow(tr("Background:"), cbBBrush_);
  cellForm->addRow(tr("Riddle outline:"), cbRPen_);
  cellForm->addRow(tr("Answer outline:"), cbAPen_);
  cellForm->addRow(tr("Arrows:"), cbArrows_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(tbArr_);
  buttons->addWidget(tbRect_);
  buttons->addStretch(1);
  buttons->addWidget(restore);

  auto* controls = new QWidget;
  auto* layout = new QVBoxLayout(controls);
  layout->addLayout(buttons);
  layout->addWidget(riddles);
  layout->addWidget(answers);
  layout->addWidget(cells);
  layout->addStretch(1);
  return controls;
}

// Call this after the settings change by a route other than these controls. Without loading_, the
// first control to change would fire cbRFontChange, which writes all twelve values and so would
// overwrite settings with controls that are not loaded yet.
void TfmFormat::LoadControls() {
  loading_ = true;
  const TAppearance& values = appearance_.Values();
  // A font that is not in the list is added, so the chooser shows the stored name and a later
  // cbRFontChange writes the same name back.
  Select(cbRFont_, FromCp1251(values.RiddleFont), FromCp1251(values.RiddleFont));
  seR_->setValue(values.RiddleSize);
  SelectColour(cbRFontColor_, values.RiddleColor);
  Select(cbAFont_, FromCp1251(values.AnswerFont), FromCp1251(values.AnswerFont));
  seA_->setValue(values.AnswerSize);
  SelectColour(cbAFontColor_, values.AnswerColor);
  SelectColour(cbRBrush_, values.RiddleBrush);
  SelectColour(cbABrush_, values.AnswerBrush);
  SelectColour(cbBBrush_, values.BackgroundBrush);
  SelectColour(cbRPen_, values.RiddlePen);
  SelectColour(cbAPen_, values.AnswerPen);
  SelectColour(cbArrows_, values.ArrowColor);
  cbLayout_->setCurrentIndex(cbLayout_->findData(static_cast<int>(values.TextLayout)));
  loading_ = false;
  // Setting icons calls no change handler, so this can run after loading_ is cleared.
  UpdateStyleButtons();
}

// Whichever control changed, all twelve values are read again and written in a single Change call,
// so one user action gives one notification. Text layout, arrow style and cell style are left as
// they are, because they have handlers of their own.
void TfmFormat::cbRFontChange() {
  if (loading_) return;
  const auto colour = [](QComboBox* chooser) { return chooser->currentData().value<TColor>(); };
  // The name comes from the item's data. One that cannot be converted to Windows-1251 becomes
  // Arial, so the setting always gets a name it can hold.
  const auto family = [](QComboBox* chooser) { return ToCp1251(chooser->currentData().toString()).value_or("Arial"); };
  appearance_.Change([&](TAppearance& values) {
    values.RiddleFont = family(cbRFont_);
    values.RiddleSize = seR_->value();
    values.RiddleColor = colour(cbRFontColor_);
    values.AnswerFont = family(cbAFont_);
    values.AnswerSize = seA_->value();
    values.AnswerColor = colour(cbAFontColor_);
    values.RiddleBrush = colour(cbRBrush_);
    values.AnswerBrush = colour(cbABrush_);
    values.BackgroundBrush = colour(cbBBrush_);
    values.RiddlePen = colour(cbRPen_);
    values.AnswerPen = colour(cbAPen_);
    values.ArrowColor = colour(cbArrows_);
  });
}

// Takes the styles from the settings and not from the caller, so it must run after the change it
// is to show. The button and menu lambdas and LoadControls all call it in that order.
void TfmFormat::UpdateStyleButtons() {
  tbArr_->setIcon(ArrowStyleIcon(appearance_.Values().ArrowStyle));
  tbRect_->setIcon(CellStyleIcon(appearance_.Values().CellStyle));
}

}  // namespace wl
