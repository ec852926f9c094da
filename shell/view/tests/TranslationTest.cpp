// The windows in Russian: the main window made after the translation is
// installed, its messages and Qt's own buttons; and the translation file
// against the texts the sources mark.

#include "Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

#include "AboutWindow.h"
#include "Files.h"
#include "MainWindow.h"
#include "Messages.h"
#include "Shell.h"
#include "Text1251.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// Removes the translation whatever the test's outcome.
struct TRussian {
  // The constructor can only store the result, so each test asserts installed itself. Declare this
  // object before any window: locals are destroyed in reverse order, so the window goes first and
  // the translation is removed after it.
  TRussian() { installed = InstallTranslation(QLocale(QLocale::Russian, QLocale::Russia)); }
  ~TRussian() { RemoveTranslation(); }
  bool installed = false;
};

// What the next message box said; the box is answered with answer.
struct TSeenBox {
  // CancelText stays empty when the box has no Cancel button, and all three stay empty when no box
  // appeared.
  QString Title, Text, CancelText;
};
// open blocks inside the modal box's own event loop, so the box has to be answered from within it.
// The timer, started before open, fires in that loop every 10 ms until a message box is the active
// modal widget, notes its texts and clicks the button; the click ends the loop and open returns.
TSeenBox AnswerNextBox(QMessageBox::StandardButton answer, const std::function<void()>& open) {
  TSeenBox seen;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {box->windowTitle(), box->text(), box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)->text() : QString()};
    // The box must have the button answer, since button() gives null for one it lacks.
    box->button(answer)->click();
  });
  timer.start();
  open();
  return seen;
}

TEST(Translation, TheMainWindowSpeaksRussianInARussianLocale) {
  TRussian russian;
  ASSERT_TRUE(russian.installed);
  TfmMain main({.StartupAbout = false});
  main.show();
  EXPECT_EQ(main.menuBar()->actions().value(0)->text(), QStringLiteral("&Файл"));
  // The mnemonic mark is dropped, so its place in the word does not matter here.
  EXPECT_EQ(main.Action(TCommandId::RunAction)->text().remove(QLatin1Char('&')), QStringLiteral("Построить"));
  // The message table is replaced as a whole.
  EXPECT_EQ(Message(msgAskSave), Utf8ToCp1251("Сохранить текущий проект?"));
  // The elapsed time is given in days: 0.5 is no whole day and 12 hours, shown as 0-12:00:00.
  EXPECT_EQ(BuildProgressText(0.5, 3, 4), Utf8ToCp1251("Дни-Время: 0-12:00:00 / Слов: 3 / Шагов: 4"));
  // Errors composed with their arguments come from the table too.
  try {
    ReadFileBytes("/nonexistent/project.wlp");
    ADD_FAILURE() << "a missing file was read";
  } catch (const TFileError& e) {
    // Only the start is compared, because a reason follows the colon.
    EXPECT_TRUE(std::string(e.what()).starts_with(Utf8ToCp1251("Не удаётся открыть файл «/nonexistent/project.wlp»: ")))
        << Cp1251ToUtf8(e.what());
  }

  // Options asks first: the message, its title and Qt's own button in Russian.
  const TSeenBox box = AnswerNextBox(QMessageBox::Cancel, [&] { main.Action(TCommandId::ProjectOptionsAction)->trigger(); });
  EXPECT_EQ(box.Text, QStringLiteral("Изменения сбросят проект!"));
  EXPECT_EQ(box.Title, QStringLiteral("Предупреждение"));
  EXPECT_EQ(box.CancelText, QStringLiteral("Отмена"));
}

TEST(Translation, TheAboutWindowNamesTheProgramInRussian) {
  TRussian russian;
  ASSERT_TRUE(russian.installed);
  TfmMain main({.StartupAbout = false, .Unattended = true});
  auto* version = main.AboutWindow().findChild<QLabel*>(QStringLiteral("lbVersion"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QStringLiteral("1.0.0.0 Wordloom — составитель сканвордов"));
}

TEST(Translation, OtherLanguagesAndRemovingKeepTheEnglishTexts) {
  {
    TRussian russian;
    // Proves that the translation was in force; otherwise the English texts expected below would
    // show nothing about its removal. The end of this block runs the destructor that removes it.
    ASSERT_NE(Message(msgChangesReset), DefaultMessages()[msgChangesReset]);
  }
  EXPECT_EQ(Message(msgChangesReset), "The changes will reset the project!");
  // A language without a translation is refused with false, and the message table is left as it
  // was.
  EXPECT_FALSE(InstallTranslation(QLocale(QLocale::German, QLocale::Germany)));
  EXPECT_EQ(Message(msgChangesReset), "The changes will reset the project!");
  TfmMain main({.StartupAbout = false, .Unattended = true});
  EXPECT_EQ(main.menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
}

// ---- The translation file ------------------------------------------------------

struct TEntry {
  QString Translation;
  bool Finished = false;
};
using TCatalogue = std::map<std::pair<QString, QString>, TEntry>;  // (context, source)

// Reads the file as a stream. A context's name comes once before its messages, and each source
// before its translation, so context and source hold the last values read and form the key when a
// translation element starts. If a key occurs twice, the later entry wins.
TCatalogue ReadTs(const QString& file) {
  TCatalogue catalogue;
  QFile in(file);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
  QXmlStreamReader xml(&in);
  QString context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const QString type = xml.attributes().value(QStringLiteral("type")).toString();
      // Entries of these types belong to texts that are no longer in the sources, so they are
      // neither required nor checked.
      if (type == u"vanished" || type == u"obsolete") continue;
      TEntry& entry = catalogue[{context, source}];
      // The type is taken before readElementText, which moves the reader on to the end tag, where
      // the attributes are gone. No type at all means finished; type "unfinished" leaves Finished
      // false.
      entry.Finished = type.isEmpty();
      entry.Translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return catalogue;
}

// The texts the sources mark now, collected as scripts/update-translations.sh does.
TCatalogue CollectSourceTexts(const QTemporaryDir& dir) {
  QStringList files;
  for (const char* part : {"project", "vocabulary", "engine", "render", "shell"}) {
    for (const auto& item : fs::recursive_directory_iterator(fs::path(WORDLOOM_SOURCE_DIR) / part)) {
      const std::string path = item.path().generic_string();
      // generic_string puts forward slashes on every platform, which these two searches rely on.
      if (path.find("/tests/") != std::string::npos || path.find("/fuzz/") != std::string::npos) continue;
      if (item.path().extension() == ".cpp" || item.path().extension() == ".h") files << QString::fromStdString(path);
    }
  }
  // The file names go to lupdate through a list file, passed with a leading @, which keeps the
  // command line short however many sources there are.
  const QString list = dir.filePath(QStringLiteral("sources.lst"));
  QFile out(list);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(files.join(QLatin1Char('\n')).toUtf8());
  // Closing writes out the buffered text before lupdate opens the list.
  out.close();
  const QString ts = dir.filePath(QStringLiteral("collected_ru.ts"));
  QProcess lupdate;
  // The alias makes lupdate treat WL_TR like QT_TRANSLATE_NOOP; without it, texts marked with that
  // macro would be missing from the collected file.
  lupdate.start(QStringLiteral(WORDLOOM_LUPDATE),
                {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                 QStringLiteral("-tr-function-alias"), QStringLiteral("QT_TRANSLATE_NOOP+=WL_TR"), QLatin1Char('@') + list,
                 QStringLiteral("-ts"), ts});
  EXPECT_TRUE(lupdate.waitForFinished(120000));
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  // The file is made anew in the temporary folder, so it holds just the texts marked now. The
  // caller uses its keys, not its translations.
  return ReadTs(ts);
}

TEST(Translation, EverySourceTextHasAFinishedTranslation) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TCatalogue collected = CollectSourceTexts(dir);
  const TCatalogue kept = ReadTs(QStringLiteral(WORDLOOM_TS));
  // Guards against an empty or nearly empty collection, with which the loop below would pass
  // without checking much.
  ASSERT_GT(collected.size(), 100u);
  for (const auto& [key, entry] : collected) {
    const auto found = kept.find(key);
    const std::string name = (key.first + QStringLiteral(": ") + key.second).toStdString();
    // Has to be an ASSERT, as the next line dereferences found.
    ASSERT_NE(found, kept.end()) << "not in the translation file (run scripts/update-translations.sh): " << name;
    EXPECT_TRUE(found->second.Finished && !found->second.Translation.isEmpty()) << "untranslated: " << name;
  }
}

TEST(Translation, TranslationsKeepPlaceholdersFiltersAndOneMnemonic) {
  static const QRegularExpression placeholder(QStringLiteral("%s|%[0-9]"));
  // The placeholders are sorted because a translation may reorder them: "%2 of %1" matches "%1 of
  // %2", while a lost or doubled one makes the lists differ.
  const auto placeholders = [](const QString& text) {
    QStringList found;
    for (auto m = placeholder.globalMatch(text); m.hasNext();) found << m.next().captured();
    found.sort();
    return found;
  };
  for (const auto& [key, entry] : ReadTs(QStringLiteral(WORDLOOM_TS))) {
    const QString& source = key.second;
    const QString& text = entry.Translation;
    const std::string name = (key.first + QStringLiteral(": ") + source).toStdString();
    EXPECT_EQ(placeholders(text), placeholders(source)) << name;
    EXPECT_EQ(text.count(QLatin1Char('|')), source.count(QLatin1Char('|'))) << name;
    EXPECT_EQ(text.count(QLatin1Char('&')), source.count(QLatin1Char('&'))) << name;
    // The file types of a filter stay as they are.
    if (source.contains(QLatin1Char('|'))) {
      const QStringList a = source.split(QLatin1Char('|')), b = text.split(QLatin1Char('|'));
      // A filter alternates names and patterns: in "A|*.a|B|*.b" the patterns stand at 1 and 3,
      // hence the start and the step. The bound on b is needed because a differing count of bars
      // above is reported without ending the test.
      for (qsizetype i = 1; i < a.size() && i < b.size(); i += 2) EXPECT_EQ(b[i], a[i]) << name;
    }
    // Messages go into the engine's Windows-1251 table.
    if (key.first == u"Messages") {
      bool lossless = true;
      Utf8ToCp1251(text.toStdString(), &lossless);
      EXPECT_TRUE(lossless) << name;
    }
  }
}

}  // namespace
}  // namespace wl
