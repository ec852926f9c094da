#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "Messages.h"
#include "QtText.h"
#include "Text1251.h"

namespace wl {
namespace {

// The translators belong to the application object; this name finds them
// again.
const char* const kTranslatorName = "wordloomTranslator";

bool Install(const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(QString::fromLatin1(kTranslatorName));
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

// Every message in the installed language, as Windows-1251 (a translation
// Windows-1251 cannot hold keeps the English text).
TMessageTable TranslatedMessages() {
  TMessageTable table = DefaultMessages();
  for (std::string& text : table)
    if (auto translated = ToCp1251(TranslatedText("Messages", text))) text = *translated;
  return table;
}

}  // namespace

bool InstallTranslation(const QLocale& locale) {
  RemoveTranslation();
  if (locale.language() != QLocale::Russian) return false;
  if (!Install(QStringLiteral("wordloom_ru"), QStringLiteral(":/translations"))) return false;
  // The Qt dialogs' buttons and captions; without them Qt's own texts stay English.
  Install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  ReplaceMessages(TranslatedMessages());
  return true;
}

void RemoveTranslation() {
  for (QTranslator* translator :
       QCoreApplication::instance()->findChildren<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  ReplaceMessages(DefaultMessages());
}

}  // namespace wl
