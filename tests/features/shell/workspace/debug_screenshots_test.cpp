// The screenshot tour: its switch and size rules, and the whole script run
// quickly on the fixture databases in the program's root view, once as it
// stops where a work is missing and once to its end.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "app/data/db.h"
#include "app/features/shell/workspace/debug_screenshots.h"
#include "app/state/account/account.h"
#include "app/state/account/account_provider.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"

namespace kalimor {
namespace {

TEST(DebugScreenshots, OnlyTheValueOneSwitchesTheTourOn)
{
    const struct {
        std::optional<QByteArray> value;
        bool on;
    } cases[] = {
        {QByteArray("1"), true}, {QByteArray("true"), false}, {QByteArray("01"), false},
        {QByteArray(""), false}, {QByteArray("0"), false},   {QByteArray(" 1"), false},
        {std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shotsFlagOn(c.value), c.on) << (c.value ? c.value->constData() : "(unset)");
}

TEST(DebugScreenshots, SizesAreWholeKilobytesRoundedDown)
{
    EXPECT_EQ(shotKilobytes(1'536'000), 1500);
    EXPECT_EQ(shotKilobytes(1023), 0);
    EXPECT_EQ(shotKilobytes(1024), 1);
    EXPECT_EQ(shotPath(QStringLiteral("/data/app"), QStringLiteral("7_suche")),
              QStringLiteral("/data/app/shots/kalimor_7_suche.png"));
}

const QStringList kAllShots = {
    "r1_arabic_plain", "r2_arabic_wordstrip", "r3_translation_layout", "1_bibliothek", "2_workspace_mushaf",
    "2c_wortfuerwort", "3_uebersetzung",      "4_analyse",             "5_tafsir",     "6_hadith",
    "7_suche",         "8_hell_mushaf",       "9_audio",               "10_weiterlesen", "11_notizen",
    "12_kurzbefehle",  "13_handbuch",         "14_handbuch_ar",
};

class DebugScreenshotTourTest : public ::testing::Test {
protected:
    // The program's root view, signed in, with the tour switched on at a
    // fiftieth of its pace; the lines it wrote once it stopped.
    QStringList runTour(const std::function<void(const QString&)>& addRows = {})
    {
        EXPECT_TRUE(fixture_.open(addRows));
        fixture_.app().providers().accountProvider.notifier().signIn(QStringLiteral("a@b.de"), QStringLiteral("a"));
        QString error;
        EXPECT_TRUE(view_.show(QStringLiteral("App/KalimorApp.qml"), {}, QSize(1280, 800), Qt::black, &error))
            << error.toStdString();
        auto drivers = view_.item()->findChildren<DebugScreenshotDriverState*>();
        EXPECT_EQ(drivers.size(), 1);
        if (drivers.size() != 1)
            return {};
        DebugScreenshotDriverState* tour = drivers.front();
        EXPECT_FALSE(tour->running()) << "the tour ran without its switch";
        tour->setPace(0.02);
        // The tab shown as each shot is written (the line follows the capture).
        QObject::connect(tour, &DebugScreenshotDriverState::lineWritten, tour, [this](const QString& line) {
            if (line.startsWith(QStringLiteral("SHOT: ")))
                activeAtShot_.append(fixture_.context().workspace().tabsProvider.get().active());
        });
        tour->setEnabled(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tour->running(); }, 3000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tour->running(); }, 60000));
        return tour->lines();
    }

    QString support() { return fixture_.context().appSupportDir(); }

    test::FixtureApp fixture_;
    test::ShownView view_;
    QList<WorkspaceTab> activeAtShot_;
};

TEST_F(DebugScreenshotTourTest, AMissingCollectionEndsTheTourAfterTheFirstShots)
{
    // The fixture library has the forty but no "vessam".
    const QStringList lines = runTour();
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    for (int i = 0; i < 4; ++i) {
        const QString path = shotPath(support(), kAllShots[i]);
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("SHOT: ") + path + QStringLiteral(" (")))
            << lines[i].toStdString();
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(" KB)")));
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(1280, 800)) << path.toStdString();
    }
    EXPECT_EQ(lines[4], QStringLiteral("SHOTS FAILED: no work with the slug vessam"));
    EXPECT_FALSE(lines.contains(QStringLiteral("SHOTS DONE")));
}

TEST_F(DebugScreenshotTourTest, TheWholeTourWritesEveryShotAndEnds)
{
    const QStringList lines = runTour([](const QString& dbDir) {
        Database db = Database::open(QDir(dbDir).filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
        db.exec(QStringLiteral("INSERT INTO books (id, slug, category, title, author, lang, source, license, kind, "
                               "sort) VALUES (70, 'vessam', 'hadith', 'Sammlung V', 'Verfasser V', 'ar', 'fixture', "
                               "'CC0', 'hadith', 70)"));
    });
    QStringList shots;
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("SHOT: ")))
            continue;
        const QString path = line.mid(6, line.lastIndexOf(QStringLiteral(" (")) - 6);
        shots.append(QFileInfo(path).completeBaseName().mid(QStringLiteral("kalimor_").size()));
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        // Kept in the build tree for a person to look at.
        const QString kept = QDir(QStringLiteral(KALIMOR_RENDER_DIR "/tour")).filePath(QFileInfo(path).fileName());
        QDir().mkpath(QFileInfo(kept).absolutePath());
        QFile::remove(kept);
        QFile::copy(path, kept);
    }
    ASSERT_EQ(shots, kAllShots);
    ASSERT_EQ(activeAtShot_.size(), kAllShots.size());
    // Every shot shows something the others do not: no step that changes
    // nothing on screen.
    QList<QImage> images;
    for (const QString& name : kAllShots)
        images.append(QImage(shotPath(support(), name)).convertToFormat(QImage::Format_ARGB32));
    for (qsizetype a = 0; a < images.size(); ++a) {
        for (qsizetype b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << kAllShots[a].toStdString() << " and " << kAllShots[b].toStdString();
    }
    // The tafsir shot shows a commentary, not the Quran tab of the shot before.
    EXPECT_EQ(activeAtShot_[kAllShots.indexOf(QStringLiteral("5_tafsir"))].kind, TabKind::tafsir);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.back(), QStringLiteral("SHOTS DONE"));
    // No recitation plays here: no file ships and no service is set.
    EXPECT_TRUE(lines.contains(QStringLiteral("AUDIO: playing=null"))) << lines.join(u'\n').toStdString();

    // It leaves the workspace as its last steps set it.
    ScreenContext& ctx = fixture_.context();
    EXPECT_EQ(ctx.appTheme().get(), AppTheme::dark);
    EXPECT_EQ(ctx.quran().mushafLayoutProvider.get(), MushafLayout::arabic);
    EXPECT_EQ(ctx.workspace().contextAyahProvider.get(), (VerseRef{67, 2}));
    EXPECT_TRUE(ctx.workspace().bottomTranslationOpenProvider.get());
    EXPECT_EQ(ctx.workspace().tabsProvider.get().active().kind, TabKind::handbuch);
    EXPECT_EQ(ctx.workspace().helpLangProvider.get(), QStringLiteral("de"));
}

} // namespace
} // namespace kalimor
