// The Quran header over the fixture databases: the current surah held to the
// list (and nothing at all without surahs), the chevrons' bounds, the width
// forms, the commentary its "Tafsir" button picks, the context verse in
// another surah, a surah change that leaves no verse selected, and the
// recitation button over the fake player.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/db.h"
#include "app/data/repo.h"
#include "app/features/quran/tab/quran_header.h"
#include "app/state/audio_files.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

using DbSetup = std::function<void(const QDir& db)>;

// Completes the fixture's surah table (1, 2, 112 and 114) with stand-ins for
// the others, so that the list holds 114 surahs as a real quran.db does.
void completeSurahs(const QDir& db)
{
    Database quran = Database::open(db.filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
    for (int s = 1; s <= kSurahCount; ++s) {
        quran
            .query(QStringLiteral("INSERT OR IGNORE INTO surahs (id, name_ar, name_translit, name_de, name_tr, name_en, "
                                  "ayah_count, revelation) VALUES (?, 'سورة', 'Probe', ?, NULL, 'Probe', 10, 'Meccan')"),
                   s, QStringLiteral("Probe %1").arg(s))
            .run();
    }
}

void noSurahs(const QDir& db)
{
    Database::open(db.filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate)
        .exec(QStringLiteral("DELETE FROM surahs"));
}

// One commentary of a tafsir table: its key, language, title and the verses
// it has a text for.
struct TafsirRow {
    const char* key;
    const char* lang;
    const char* title;
    std::vector<VerseRef> verses;
};

void replaceTafsirs(const QDir& db, const std::vector<TafsirRow>& rows)
{
    Database tafsir = Database::open(db.filePath(QStringLiteral("tafsir.db")), Database::Mode::readWriteCreate);
    tafsir.exec(QStringLiteral("DELETE FROM tafsir_group_verses; DELETE FROM tafsir_ayahs; DELETE FROM tafsirs;"));
    int sort = 0;
    for (const TafsirRow& r : rows) {
        tafsir
            .query(QStringLiteral("INSERT INTO tafsirs (key, title, author, lang, sort) VALUES (?, ?, 'Probe', ?, ?)"),
                   QString::fromLatin1(r.key), QString::fromUtf8(r.title), QString::fromLatin1(r.lang), ++sort)
            .run();
        for (const VerseRef& v : r.verses) {
            tafsir
                .query(QStringLiteral("INSERT INTO tafsir_ayahs (tafsir_key, surah, ayah, text) VALUES (?, ?, ?, 'Text')"),
                       QString::fromLatin1(r.key), v.surah, v.ayah)
                .run();
        }
    }
}

class QuranHeaderTest : public ::testing::Test {
protected:
    // A new app over the fixture, changed by `setup` before it is opened, and
    // a header made as QML makes it.
    void open(const DbSetup& setup = completeSurahs)
    {
        header_.reset();
        fixture_ = std::make_unique<test::FixtureApp>();
        // The one shipped recitation file the tests play.
        const QString verseFile =
            QDir(fixture_->assetsDir()).filePath(audioAsset(2, 255).mid(QStringLiteral("assets/").size()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(verseFile).path()));
        QFile file(verseFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        test::FixtureAppOptions options;
        options.app.audioHosts = {QStringLiteral("https://verses.example"), QStringLiteral("https://words.example")};
        ASSERT_TRUE(fixture_->open(
            [&](const QString& dbDir) {
                if (setup)
                    setup(QDir(dbDir));
            },
            options));
        header_ = std::make_unique<QuranHeaderState>();
        header_->classBegin();
        header_->setContext(&fixture_->context());
        header_->componentComplete();
    }

    test::TestApp& app() { return fixture_->app(); }
    QuranProviders& quran() { return app().providers().quran; }
    WorkspaceProviders& workspace() { return app().providers().workspace; }

    std::unique_ptr<test::FixtureApp> fixture_;
    std::unique_ptr<QuranHeaderState> header_;
};

TEST_F(QuranHeaderTest, TheCurrentSurahIsHeldToTheListAndTheChevronsToTheQuransNumbering)
{
    open();
    struct Case {
        int cell;
        int shown;
        bool previous;
        bool next;
    };
    for (const Case c : {Case{0, 1, false, true}, Case{1, 1, false, true}, Case{2, 2, true, true},
                         Case{113, 113, true, true}, Case{114, 114, true, false}, Case{200, 114, true, false}}) {
        SCOPED_TRACE(c.cell);
        quran().currentSurahProvider.set(c.cell);
        EXPECT_TRUE(header_->hasSurah());
        EXPECT_EQ(header_->currentSurah(), c.shown);
        EXPECT_EQ(header_->canGoPrevious(), c.previous);
        EXPECT_EQ(header_->canGoNext(), c.next);
        EXPECT_TRUE(header_->canRecite());
    }
    quran().currentSurahProvider.set(2);
    EXPECT_EQ(header_->surahTitle(), QStringLiteral("Sure 2 · Die Kuh"));
    EXPECT_EQ(header_->surahNameAr(), QStringLiteral("البقرة"));
    EXPECT_EQ(header_->surahs()->count(), kSurahCount);

    // A cell beyond the list acts on the last surah too: "next" from 200 is
    // no jump at all.
    quran().currentSurahProvider.set(200);
    header_->goToNext();
    EXPECT_FALSE(quran().quranScrollTargetProvider.get().has_value());
    header_->goToPrevious();
    ASSERT_TRUE(quran().quranScrollTargetProvider.get().has_value());
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, 113);

    // The next button's bound is 114, not the list's length: in the
    // fixture's four surahs the fourth can still go on.
    open(nullptr);
    quran().currentSurahProvider.set(200);
    EXPECT_EQ(header_->currentSurah(), 4);
    EXPECT_EQ(header_->surahTitle(), QStringLiteral("Sure 4 · Die Menschen"));
    EXPECT_TRUE(header_->canGoNext());
}

TEST_F(QuranHeaderTest, WithoutSurahsTheHeaderShowsAndDoesNothingOfASurah)
{
    open(noSurahs);
    const QList<WorkspaceTab> tabs = workspace().tabsProvider.get().tabs;
    for (const int cell : {0, 1, 200}) {
        SCOPED_TRACE(cell);
        quran().currentSurahProvider.set(cell);
        EXPECT_FALSE(header_->hasSurah());
        EXPECT_EQ(header_->currentSurah(), 0);
        EXPECT_TRUE(header_->surahTitle().isEmpty());
        EXPECT_TRUE(header_->surahNameAr().isEmpty());
        EXPECT_TRUE(header_->juzPageText().isEmpty());
        EXPECT_FALSE(header_->canGoPrevious());
        EXPECT_FALSE(header_->canGoNext());
        EXPECT_FALSE(header_->canRecite());
        EXPECT_EQ(header_->surahs()->count(), 0);

        header_->goToSurah(2);
        header_->goToNext();
        header_->goToPrevious();
        header_->openTafsir();
        header_->toggleRecitation();
        EXPECT_FALSE(quran().quranScrollTargetProvider.get().has_value());
        EXPECT_TRUE(quran().navHistoryProvider.get().isEmpty());
        EXPECT_EQ(workspace().tabsProvider.get().tabs, tabs);
        EXPECT_FALSE(quran().playingAyahProvider.get().has_value());
    }
    // The reading menus still work: they need no surah.
    header_->chooseLayout(QStringLiteral("translation"));
    EXPECT_EQ(quran().mushafLayoutProvider.get(), MushafLayout::translation);
}

// The parts give way in their order, each only while the row is still too
// wide, and none before the bar is measured.
TEST(HeaderStepsToFitTest, PartsGiveWayInOrderUntilTheRowFits)
{
    const HeaderSavings savings{90, 60, 70, 110, 80};
    struct Case {
        qreal available;
        qreal full;
        int steps;
    };
    for (const Case c : {
             Case{0, 1400, 0},            // not measured
             Case{1400, 1400, 0},         // fits exactly
             Case{1400, 1400.4, 0},       // rounding
             Case{1399, 1400, 1},         // the juz and page label goes
             Case{1310, 1400, 1},         // its saving is enough
             Case{1309, 1400, 2},         // the Arabic name follows
             Case{1100, 1400, 4},         // 90 + 60 + 70 + 110 = 330
             Case{1069, 1400, 5},         // and the pill's text
             Case{500, 1400, 5},          // nothing more gives way: the title is cut
         }) {
        SCOPED_TRACE(testing::Message() << c.available << " for " << c.full);
        EXPECT_EQ(headerStepsToFit(c.available, c.full, savings), c.steps);
    }
    // A part already left out saves nothing, and the next one goes.
    EXPECT_EQ(headerStepsToFit(1390, 1400, HeaderSavings{0, 60, 70, 110, 80}), 2);
}

TEST_F(QuranHeaderTest, WidthFormsFollowTheWindowWidth)
{
    open();
    struct Case {
        qreal width;
        bool compact;
        bool juzPage;
    };
    QSignalSpy changed(header_.get(), &QuranHeaderState::windowWidthChanged);
    for (const Case c : {Case{1279, true, false}, Case{1280, false, false}, Case{1339, false, false},
                         Case{1340, false, true}, Case{1800, false, true}}) {
        SCOPED_TRACE(c.width);
        header_->setWindowWidth(c.width);
        EXPECT_EQ(header_->compact(), c.compact);
        EXPECT_EQ(header_->showJuzPage(), c.juzPage);
    }
    EXPECT_EQ(changed.size(), 5);
    header_->setWindowWidth(1800);
    EXPECT_EQ(changed.size(), 5);
}

TEST_F(QuranHeaderTest, TheTafsirButtonPrefersAGermanTextForVerseOneThenSundrelThenTheFirst)
{
    struct Case {
        const char* name;
        std::vector<TafsirRow> rows;
        // The choice for surah 1 and for surah 2; "" for no button.
        const char* atSurah1;
        const char* atSurah2;
    };
    const Case cases[] = {
        {"no tafsir at all", {}, "", ""},
        {"only English, with sundrel_en",
         {{"first_en", "en", "First", {{1, 1}, {2, 1}}}, {"sundrel_en", "en", "Sundrel", {{1, 1}}}},
         "sundrel_en",
         "sundrel_en"},
        {"only English, without sundrel_en",
         {{"first_en", "en", "First", {{1, 1}}}, {"second_en", "en", "Second", {{1, 1}, {2, 1}}}},
         "first_en",
         "first_en"},
        {"a German one without verse 1 is passed over, even covering later verses",
         {{"sundrel_en", "en", "Sundrel", {{1, 1}}},
          {"de_late", "de", "Spät", {{1, 2}, {1, 3}, {2, 1}}},
          {"de_first", "de", "Früh (Auszug)", {{1, 1}}}},
         "de_first",
         "de_late"},
        {"German ones without verse 1 fall back to sundrel_en",
         {{"de_late", "de", "Spät", {{1, 2}}}, {"sundrel_en", "en", "Sundrel", {}}},
         "sundrel_en",
         "sundrel_en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open([&](const QDir& db) {
            completeSurahs(db);
            replaceTafsirs(db, c.rows);
        });
        quran().currentSurahProvider.set(1);
        EXPECT_EQ(header_->hasTafsir(), *c.atSurah1 != '\0');
        EXPECT_EQ(header_->tafsirKey(), QString::fromLatin1(c.atSurah1));
        quran().currentSurahProvider.set(2);
        EXPECT_EQ(header_->tafsirKey(), QString::fromLatin1(c.atSurah2));
    }

    // The press opens the chosen one titled by its short title and the surah.
    quran().currentSurahProvider.set(1);
    header_->openTafsir();
    const WorkspaceTab& tab = workspace().tabsProvider.get().active();
    EXPECT_EQ(tab.kind, TabKind::tafsir);
    EXPECT_EQ(tab.tafsirKey, QStringLiteral("sundrel_en"));
    EXPECT_EQ(tab.title, QStringLiteral("Sundrel · Die Eröffnende"));
}

TEST_F(QuranHeaderTest, AContextVerseInAnotherSurahCountsAsVerseOne)
{
    open();
    quran().currentSurahProvider.set(2);
    workspace().contextAyahProvider.set(VerseRef{5, 3});
    // The fixture's juz and pages: 2:1 lies in juz 1 on page 2.
    EXPECT_EQ(header_->juzPageText(), QStringLiteral("Dschuzʼ 1 · Seite 2"));

    header_->toggleRecitation();
    EXPECT_EQ(quran().playingAyahProvider.get(), (VerseRef{2, 1}));
    app().root().screenContext().audio().stop();

    header_->openTafsir();
    ASSERT_TRUE(quran().tafsirScrollTargetProvider.get().has_value());
    EXPECT_EQ(quran().tafsirScrollTargetProvider.get()->surah, 2);
    EXPECT_EQ(quran().tafsirScrollTargetProvider.get()->ayah, 1);

    // A context verse in the shown surah is where all three act; the label
    // follows it at once.
    QSignalSpy label(header_.get(), &QuranHeaderState::juzPageTextChanged);
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    EXPECT_EQ(label.size(), 1);
    EXPECT_EQ(header_->juzPageText(), QStringLiteral("Dschuzʼ 3 · Seite 42"));
    header_->toggleRecitation();
    EXPECT_EQ(quran().playingAyahProvider.get(), (VerseRef{2, 255}));
    header_->openTafsir();
    EXPECT_EQ(quran().tafsirScrollTargetProvider.get()->ayah, 255);
}

TEST_F(QuranHeaderTest, ASurahChangeLeavesNoVerseSelectedAndLeadsTheHistory)
{
    open();
    // Stands in for the reader, which selects the verse of every jump request
    // while the request is written.
    Subscription reader = quran().quranScrollTargetProvider.listen(
        [this](const std::optional<QuranScrollTarget>&, const std::optional<QuranScrollTarget>& next) {
            if (!next)
                return;
            quran().currentSurahProvider.set(next->surah);
            workspace().contextAyahProvider.set(VerseRef{next->surah, next->ayah});
        });
    struct Case {
        const char* name;
        std::function<void()> act;
        int surah;
    };
    const Case cases[] = {
        {"next", [this] { header_->goToNext(); }, 6},
        {"previous", [this] { header_->goToPrevious(); }, 5},
        {"menu", [this] { header_->goToSurah(112); }, 112},
    };
    quran().currentSurahProvider.set(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        workspace().contextAyahProvider.set(VerseRef{quran().currentSurahProvider.get(), 3});
        c.act();
        EXPECT_EQ(header_->currentSurah(), c.surah);
        EXPECT_FALSE(workspace().contextAyahProvider.get().has_value());
        ASSERT_FALSE(quran().navHistoryProvider.get().isEmpty());
        EXPECT_EQ(quran().navHistoryProvider.get().first(), (VerseRef{c.surah, 1}));
        EXPECT_EQ(quran().quranScrollTargetProvider.get()->ayah, 1);
    }
    // A number outside the Quran is no jump.
    const int seq = quran().quranScrollTargetProvider.get()->seq;
    header_->goToSurah(0);
    header_->goToSurah(115);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->seq, seq);
}

TEST_F(QuranHeaderTest, ReciteStartsTheShownSurahAndStopStopsIt)
{
    open();
    QSignalSpy plays(header_.get(), &QuranHeaderState::playsHereChanged);
    quran().currentSurahProvider.set(3);
    header_->toggleRecitation();
    EXPECT_EQ(quran().playingAyahProvider.get(), (VerseRef{3, 1}));
    EXPECT_TRUE(header_->playsHere());

    // Surah 3 plays, the header shows 4: the button recites 4.
    quran().currentSurahProvider.set(4);
    EXPECT_FALSE(header_->playsHere());
    header_->toggleRecitation();
    EXPECT_EQ(quran().playingAyahProvider.get(), (VerseRef{4, 1}));
    EXPECT_TRUE(header_->playsHere());
    test::FakeAudioPlayer* player = app().audioPlayers().created.first();
    ASSERT_EQ(player->loaded.size(), 2);
    EXPECT_TRUE(player->loaded.last().toString().contains(QStringLiteral("004001")))
        << player->loaded.last().toString().toStdString();

    // A verse of the shown surah plays: the button stops it.
    const int stops = player->stops;
    header_->toggleRecitation();
    EXPECT_FALSE(quran().playingAyahProvider.get().has_value());
    EXPECT_FALSE(header_->playsHere());
    EXPECT_GT(player->stops, stops);
    EXPECT_EQ(plays.size(), 4);
}

TEST_F(QuranHeaderTest, TheReadingMenusMarkTheCurrentValue)
{
    open();
    auto marked = [](const ReadingChoiceList* list) {
        QStringList out;
        for (const ReadingChoice& c : list->records())
            out.append((c.current ? QStringLiteral("* ") : QString()) + c.text);
        return out;
    };
    header_->chooseScript(QStringLiteral("indopak"));
    EXPECT_EQ(quran().quranScriptProvider.get(), QuranScript::indopak);
    EXPECT_EQ(marked(header_->scripts()), (QStringList{QStringLiteral("Uthmani (Medina)"),
                                                       QStringLiteral("* IndoPak (Osmanisch)"),
                                                       QStringLiteral("Amiri (klassisches Naschi)")}));
    EXPECT_EQ(header_->scriptLabel(), QStringLiteral("IndoPak"));
    EXPECT_EQ(header_->scriptTooltip(), QStringLiteral("Schrift: IndoPak"));

    EXPECT_TRUE(header_->layoutIsArabic());
    quran().mushafLayoutProvider.set(MushafLayout::wordByWordTranslation);
    EXPECT_FALSE(header_->layoutIsArabic());
    EXPECT_EQ(marked(header_->layouts()),
              (QStringList{QStringLiteral("Nur Arabisch"), QStringLiteral("Mit Übersetzung"),
                           QStringLiteral("Wort für Wort"), QStringLiteral("* Wort + Übersetzung")}));
    EXPECT_EQ(header_->layoutTooltip(), QStringLiteral("Ansicht: Wort + Übersetzung"));

    // Unknown names change nothing.
    header_->chooseScript(QStringLiteral("naskh"));
    header_->chooseLayout(QString());
    EXPECT_EQ(quran().quranScriptProvider.get(), QuranScript::indopak);
    EXPECT_EQ(quran().mushafLayoutProvider.get(), MushafLayout::wordByWordTranslation);
}

} // namespace
} // namespace kalimor
