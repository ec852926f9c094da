#include "QtText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWidget>

#include "Text1251.h"

namespace wl {

QString FromCp1251(std::string_view text) {
  const std::string utf8 = Cp1251ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString TranslatedText(const char* context, std::string_view text) {
  if (text.empty()) return {};
  return QCoreApplication::translate(context, Cp1251ToUtf8(text).c_str());
}

std::optional<std::string> ToCp1251(const QString& text) {
  bool lossless = true;
  const QByteArray utf8 = text.toUtf8();
  std::string result = Utf8ToCp1251(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), &lossless);
  if (!lossless) return std::nullopt;
  return result;
}

QString FirstUnencodable(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair is one character.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    if (!ToCp1251(character)) return character;
    i += length - 1;
  }
  return {};
}

int TitleWidth(const QWidget& window) {
  const QFontMetrics metrics(QApplication::font());
  constexpr int kFrameAllowance = 7;  // icon and three buttons, in text heights
  return metrics.horizontalAdvance(window.windowTitle()) + kFrameAllowance * metrics.height();
}

QString UnencodableMessage(const QString& character) {
  return QCoreApplication::translate("QtText",
                                     "The character «%1» (U+%2) cannot be stored: the program keeps its "
                                     "text in the Windows-1251 (Cyrillic) code page, which has no such character.")
      .arg(character)
      .arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'));
}

std::optional<std::string> ToCp1251OrRefuse(QWidget* parent, const QString& text) {
  auto result = ToCp1251(text);
  if (!result) QMessageBox::warning(parent, QCoreApplication::translate("QtText", "Warning"), UnencodableMessage(FirstUnencodable(text)));
  return result;
}

}  // namespace wl
