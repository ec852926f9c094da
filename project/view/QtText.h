#pragma once
// Text at the window boundary: the program's Windows-1251 strings shown in
// Qt, and typed text taken back. A character that Windows-1251 cannot hold
// is refused with a message, never replaced silently.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace wl {

QString FromCp1251(std::string_view text);

// A text of the program (Windows-1251, marked with WL_TR under context) in
// the user's language: its translation, or the text itself.
QString TranslatedText(const char* context, std::string_view text);

// The text as Windows-1251, or nothing when a character cannot be held.
std::optional<std::string> ToCp1251(const QString& text);

// The first character of text that Windows-1251 cannot hold, or an empty
// string when there is none.
QString FirstUnencodable(const QString& text);

// ToCp1251, telling the user which character was refused when it fails.
std::optional<std::string> ToCp1251OrRefuse(QWidget* parent, const QString& text);

// The width a window needs for its title to show whole in a title bar
// (the text and room for the frame's icon and buttons).
int TitleWidth(const QWidget& window);

// The message shown for a refused character.
QString UnencodableMessage(const QString& character);

}  // namespace wl
