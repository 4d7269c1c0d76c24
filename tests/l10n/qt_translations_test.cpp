// Qt's own texts in German: the save dialog's title and buttons that the
// export and the backup show.
#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include "app/l10n/qt_translations.h"

namespace kalimor {
namespace {

TEST(QtTranslations, TheFileDialogSpeaksGerman)
{
    ASSERT_TRUE(QFile::exists(qtTranslationsDir() + QStringLiteral("/qtbase_de.qm")))
        << "Qt's German translations are not installed (qt6-translations-l10n)";
    ASSERT_TRUE(installQtGermanTranslations());
    // Installed once: a second call keeps the one translator.
    EXPECT_TRUE(installQtGermanTranslations());
    struct Case {
        const char* context;
        const char* english;
    };
    const Case cases[] = {{"QFileDialog", "Save As"}, {"QFileDialog", "&Save"}, {"QFileDialog", "File &name:"},
                          {"QPlatformTheme", "Cancel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        const QString shown = QCoreApplication::translate(c.context, c.english);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_NE(shown, QString::fromLatin1(c.english));
    }
}

} // namespace
} // namespace kalimor
