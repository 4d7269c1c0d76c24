// Sharing a verse: the text's parts for every combination of a verse text and
// a translation (missing, empty, present), which translation is chosen from
// the selection, and the toast that confirms it, replaced at once by a second
// share. Over the fixture databases with a few rows added for the gaps.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/db.h"
#include "app/data/repo.h"
#include "app/features/quran/reader/verse_share.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "app/ui/toast_host.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

class VerseShareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open([](const QString& dbDir) {
            // 1:2 has an empty "tr_empty" text; 2:6 a German translation but
            // no verse text; 2:7 neither. (Written before the start, which
            // copies the databases out of the assets.)
            Database db = Database::open(QDir(dbDir).filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
            const QString row =
                QStringLiteral("INSERT INTO ayah_translations (trans_key, surah, ayah, text) VALUES (?1, ?2, ?3, ?4)");
            db.query(row, QStringLiteral("tr_empty"), 1, 2, QString(QLatin1String(""))).run();
            db.query(row, QStringLiteral("de_morvaken"), 2, 6, QStringLiteral("Nur die Übersetzung.")).run();
            // Blanks around a translation of 1:3 stay as they are.
            db.query(row, QStringLiteral("tr_empty"), 1, 3, QStringLiteral("  padded \n")).run();
        }));
    }

    ScreenContext& context() { return fixture_.context(); }
    test::TestApp& app() { return fixture_.app(); }
    Repo& repo() { return context().repo(); }
    QuranProviders& quran() { return app().providers().quran; }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    test::FixtureApp fixture_;
};

TEST_F(VerseShareTest, TheTextHasTheVerseTheTranslationAndTheSignature)
{
    const QString verse11 = *repo().ayahText(1, 1);
    const QString german11 = *repo().translationText(QStringLiteral("de_morvaken"), 1, 1);
    const QString verse12 = *repo().ayahText(1, 2);
    struct Case {
        const char* name;
        int surah;
        int ayah;
        QString key;
        QString expected;
    };
    const Case cases[] = {
        {"both", 1, 1, QStringLiteral("de_morvaken"),
         verse11 + QStringLiteral("\n\n") + german11 + QStringLiteral("\n\n— Die Eröffnende 1:1 · Kalimor")},
        {"no translation row for the key", 1, 1, QStringLiteral("tr_empty"),
         verse11 + QStringLiteral("\n\n— Die Eröffnende 1:1 · Kalimor")},
        {"an unknown key", 1, 1, QStringLiteral("xx_none"), verse11 + QStringLiteral("\n\n— Die Eröffnende 1:1 · Kalimor")},
        {"an empty translation", 1, 2, QStringLiteral("tr_empty"),
         verse12 + QStringLiteral("\n\n— Die Eröffnende 1:2 · Kalimor")},
        {"no verse text", 2, 6, QStringLiteral("de_morvaken"),
         QStringLiteral("Nur die Übersetzung.\n\n— Die Kuh 2:6 · Kalimor")},
        {"neither: the signature alone", 2, 7, QStringLiteral("de_morvaken"), QStringLiteral("— Die Kuh 2:7 · Kalimor")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildVerseShareText(repo(), c.surah, c.ayah, c.key), c.expected);
    }
}

TEST_F(VerseShareTest, NothingIsTrimmed)
{
    const QString text = buildVerseShareText(repo(), 1, 3, QStringLiteral("tr_empty"));
    EXPECT_EQ(text, *repo().ayahText(1, 3) + QStringLiteral("\n\n  padded \n\n\n— Die Eröffnende 1:3 · Kalimor"));
}

TEST_F(VerseShareTest, TheFirstSelectedTranslationIsShared)
{
    struct Case {
        const char* name;
        QStringList selected;
        QString used;
    };
    const Case cases[] = {
        {"none selected: the fallback", {}, QStringLiteral("de_morvaken")},
        {"the first of the list, not the first by sort", {QStringLiteral("en_sahih"), QStringLiteral("de_morvaken")},
         QStringLiteral("en_sahih")},
        {"one", {QStringLiteral("de_morvaken")}, QStringLiteral("de_morvaken")},
    };
    // The two translations differ, so the text tells which was used.
    ASSERT_NE(buildVerseShareText(repo(), 1, 4, QStringLiteral("en_sahih")),
              buildVerseShareText(repo(), 1, 4, QStringLiteral("de_morvaken")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quran().selectedTranslationsProvider.set(c.selected);
        QGuiApplication::clipboard()->clear();
        shareVerse(repo(), quran(), nullptr, 1, 4);
        EXPECT_EQ(clipboard(), buildVerseShareText(repo(), 1, 4, c.used));
    }
}

TEST_F(VerseShareTest, TheToastConfirmsAndASecondShareReplacesIt)
{
    ToastHost toast;
    toast.show(QStringLiteral("Notiz gespeichert"), 200, 5000);
    shareVerse(repo(), quran(), &toast, 1, 1);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.text(), QStringLiteral("Vers mit Übersetzung kopiert"));
    EXPECT_EQ(toast.width(), 300);
    EXPECT_EQ(toast.duration(), 1800);
    EXPECT_EQ(toast.icon(), QStringLiteral("content_copy"));
    EXPECT_GT(toast.remainingMs(), 1700);
    EXPECT_LE(toast.remainingMs(), 1800);

    // Shared again before the first toast ran out: it starts over at once.
    QTest::qWait(400);
    ASSERT_LT(toast.remainingMs(), 1500);
    shareVerse(repo(), quran(), &toast, 1, 2);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_GT(toast.remainingMs(), 1700);
    EXPECT_EQ(clipboard(), buildVerseShareText(repo(), 1, 2, quran().selectedTranslationsProvider.get().first()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toast.isVisible(); }, 3000));
}

TEST_F(VerseShareTest, TheQmlElementSharesWithItsToastAndWithoutOne)
{
    VerseShare share;
    // Without a context it does nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    share.share(1, 1);
    EXPECT_EQ(clipboard(), QStringLiteral("vorher"));

    share.setContext(&context());
    share.share(1, 5);
    EXPECT_EQ(clipboard(), buildVerseShareText(repo(), 1, 5, quran().selectedTranslationsProvider.get().first()));

    ToastHost toast;
    share.setToast(&toast);
    share.share(2, 255);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_TRUE(clipboard().endsWith(QStringLiteral("— Die Kuh 2:255 · Kalimor")));
}

} // namespace
} // namespace kalimor
