// The search screen's view: typed into and clicked through on the fixture
// (Enter searches at once, a tile click opens its place, a scope chip
// narrows the list), and on the shipped content the searches for
// "patience", "الصبر" and "Geduld" grouped as the library holds them, each
// kind of hit opening its place. The screen with hits, with none and at
// its start is rendered on the shipped content at 1512 px in light and dark
// under renders/search/.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <memory>

#include "app/data/repo.h"
#include "app/features/library/search/search_screen.h"
#include "app/features/shell/workspace/tab_content.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "tests/features/library/search/search_fixture.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

// Shows the search screen's QML in a window, works it with mouse and key events, and compares the
// state object with the items on screen. SearchViewBase keeps the shown view and the steps the
// tests share: open() loads the screen with a query and theme, state() reaches its C++ side,
// click() and save() act on the window. The classes derived from it supply the app, over the
// fixture rows, the fixture with one added Urdu section, or the shipped content. The view has to
// be reset before the app behind it goes, and pictures are written below the directory returned
// here.
QString renderDir()
{
    return QStringLiteral(KALIMOR_RENDER_DIR "/search");
}

class SearchViewBase : public ::testing::Test {
protected:
    // The theme is set first, because the window's background is read from it and the screen is
    // built with it. The query is handed over as an initial property, so a search tab's way in is
    // used and not typing. The wait runs the event loop so that layout and the first frames are
    // done before items are looked up.
    void open(test::TestApp& app, const QString& query, const QString& theme, QSize size = QSize(1512, 900))
    {
        app.theme().setAppTheme(theme);
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Library/search/SearchScreen.qml"), {{"query", query}}, size,
                               app.theme().colors().background, &error))
            << error.toStdString();
        QTest::qWait(300);
    }

    // The cast gives null when the root item has no such property or it holds another type, so
    // tests check the pointer before using it.
    SearchScreenState* state() const
    {
        return qvariant_cast<SearchScreenState*>(view_.item()->property("screenState"));
    }

    // Clicks the middle of an item. The point is mapped from the item's own coordinates to the
    // scene, which are those of the window: an item 200 by 40 whose corner is at (100, 60) is
    // clicked at (200, 80). The item must therefore lie inside the window. The short wait lets the
    // handlers and their updates run.
    void click(QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view_.window(), Qt::LeftButton, {}, centre.toPoint());
        QTest::qWait(50);
    }

    void save(const QString& name)
    {
        // Creates missing parent directories as well and is content when the path exists, so the
        // tests can save in any order.
        QDir().mkpath(renderDir());
        const QImage image = view_.window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(renderDir() + u'/' + name + QStringLiteral(".png")));
    }

    test::ShownView view_;
};

class SearchFixtureViewTest : public SearchViewBase {
protected:
    void SetUp() override { ASSERT_TRUE(fixture_.open()); }
    // The view is a member of the base class and would be destroyed after fixture_, which belongs
    // to this class. Resetting it here makes the view go while its app still exists.
    void TearDown() override { view_.reset(); }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    test::SearchFixture fixture_;
};

TEST_F(SearchFixtureViewTest, EnterSearchesAtOnceAndATileOpensItsPlace)
{
    open(fixture_.app(), QString(), QStringLiteral("light"));
    SearchScreenState* s = state();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("searchStart")).size(), 1);
    EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("exampleChip")).size(), 5);
    // The field does not take the focus by itself.
    QQuickItem* field = test::findItem(view_.item(), QStringLiteral("searchField"));
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->hasActiveFocus());

    // Key events go to the item with the focus, so the field has to be clicked before the typing.
    click(field);
    for (char c : std::string("sabrtest"))
        QTest::keyClick(view_.window(), c);
    EXPECT_EQ(s->text(), QStringLiteral("sabrtest"));
    // Holds only while the 350 ms typing pause is still running, so nothing slow may come between
    // the keystrokes and this check. It also makes sure that Enter, not the timer, commits the
    // query.
    EXPECT_TRUE(s->pending());
    QTest::keyClick(view_.window(), Qt::Key_Return);
    EXPECT_FALSE(s->pending());
    EXPECT_EQ(s->committedQuery(), QStringLiteral("sabrtest"));
    QTest::qWait(100);
    EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("searchResults")).size(), 1);
    // One header for each group: verse, translation, the forty, the book of prayer and the words.
    EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("searchGroupHeader")).size(), 5);
    // The verse and translation tiles carry their title line, the book tiles not.
    EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("searchHitTitle")).size(), 2);

    const QList<QQuickItem*> tiles = test::shownItems(view_.item(), QStringLiteral("searchHitTile"));
    // Six hits are found, but the word has a tile of its own kind, which leaves five here.
    ASSERT_EQ(tiles.size(), 5);
    // The tiles come in display order: the verse, the translation, then the hadith that leads its
    // group.
    click(tiles[2]); // the forty's hadith
    EXPECT_EQ(workspace().tabsProvider.get().active().kind, TabKind::hadith);
    ASSERT_TRUE(workspace().bookScrollTargetProvider.get());
    EXPECT_EQ(workspace().bookScrollTargetProvider.get()->hadithId, test::sabr::hadith);

    // A scope chip narrows the list.
    QList<QQuickItem*> scopes = test::shownItems(view_.item(), QStringLiteral("scopeChip"));
    ASSERT_EQ(scopes.size(), 6);
    // The last of the six chips is the scope of words. The chips are updated in place when the
    // scope changes, so the items in this list can be clicked again further down.
    click(scopes[5]);
    EXPECT_EQ(s->scope(), QStringLiteral("woerter"));
    QTest::qWait(100);
    EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("searchHitTile")).isEmpty());
    const QList<QQuickItem*> words = test::shownItems(view_.item(), QStringLiteral("searchWordTile"));
    ASSERT_EQ(words.size(), 1);
    click(words[0]);
    // The selected word shows that this click arrived; the earlier hadith click sets none.
    EXPECT_TRUE(fixture_.app().providers().quran.selectedWordProvider.get());

    // An example chip searches at once.
    click(scopes[0]);
    s->submit(QString());
    QTest::qWait(100);
    const QList<QQuickItem*> examples = test::shownItems(view_.item(), QStringLiteral("exampleChip"));
    ASSERT_EQ(examples.size(), 5);
    click(examples[1]);
    EXPECT_EQ(s->committedQuery(), QStringLiteral("Geduld"));
    // The field must follow the state even though other text has been typed into it before.
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Geduld"));
}

// Goes through the workspace's tab content instead of loading the screen itself, and so covers the
// choice of screen by the tab's kind and the handing on of its query.
TEST_F(SearchFixtureViewTest, ASearchTabShowsTheScreenWithItsQuery)
{
    TabContentTable table;
    table.setContext(&fixture_.context());
    QString error;
    // The fields that do not apply to a search tab are passed as 0 or as empty strings.
    ASSERT_TRUE(view_.show(QStringLiteral("Shell/workspace/TabContent.qml"),
                           {{"table", QVariant::fromValue<QObject*>(&table)},
                            {"tabId", QStringLiteral("s1")},
                            {"kind", QStringLiteral("search")},
                            {"surah", 0},
                            {"bookId", 0},
                            {"query", QStringLiteral("sabrtest")},
                            {"tafsirKey", QString()},
                            {"rootBw", QString()}},
                           QSize(1200, 800), Qt::white, &error))
        << error.toStdString();
    // The root is the tab content here, so the screen is one step further down and state(), which
    // asks the root, cannot be used.
    QQuickItem* screen = qvariant_cast<QQuickItem*>(view_.item()->property("screenItem"));
    ASSERT_NE(screen, nullptr);
    auto* s = qvariant_cast<SearchScreenState*>(screen->property("screenState"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text(), QStringLiteral("sabrtest"));
    // The results are there without a keystroke or Enter: the tab's query alone sets off the
    // search.
    EXPECT_TRUE(s->showResults());
}

// A pasted page that finds nothing: the notice echoes only the start of it
// and stays in the body, clear of the search bar, in a wide and a narrow
// window (rendered as long-query-<theme>-<width>).
TEST_F(SearchFixtureViewTest, ALongQueryWithoutHitsStaysInTheBody)
{
    QString query;
    // The phrase has 15 characters, so the loop stops after 67 rounds with a query of 1005.
    while (query.size() < 1000)
        query += QStringLiteral("Überall finden ");
    for (const QSize size : {QSize(1512, 982), QSize(860, 620), QSize(860, 520)}) {
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " + theme.toStdString());
            open(fixture_.app(), query, theme, size);
            ASSERT_EQ(test::shownItems(view_.item(), QStringLiteral("searchNoResults")).size(), 1);
            QQuickItem* title = test::findItem(view_.item(), QStringLiteral("searchNoResultsTitle"));
            QQuickItem* frame = test::findItem(view_.item(), QStringLiteral("searchFieldFrame"));
            QQuickItem* status = test::findItem(view_.item(), QStringLiteral("searchStatus"));
            // The pointers are read from here on, so one missing item ends the test instead of
            // crashing it.
            ASSERT_TRUE(title && frame && status);
            const QString shown = title->property("text").toString();
            // Far less than the 1005 characters of the query: both the notice and the status line
            // below have to shorten it.
            EXPECT_LT(shown.size(), 100);
            EXPECT_TRUE(shown.contains(QStringLiteral("Überall finden")));
            EXPECT_LT(status->property("text").toString().size(), 100);

            const QRectF screen(QPointF(0, 0), QSizeF(size));
            // The items have different parents, so their rectangles can only be compared once they
            // are mapped to scene coordinates.
            const QRectF titleRect = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
            const QRectF frameRect = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
            const QRectF statusRect = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
            // Containment in the window catches a title that grows past an edge; the two checks
            // after it catch one that is pushed up over the search field or the status line.
            EXPECT_TRUE(screen.contains(titleRect));
            EXPECT_GT(titleRect.top(), frameRect.bottom());
            EXPECT_GE(titleRect.top(), statusRect.bottom());
            // The height is part of the name because two of the sizes are 860 wide:
            // long-query-dark-860x620 and long-query-dark-860x520 would otherwise overwrite each
            // other.
            save(QStringLiteral("long-query-%1-%2x%3").arg(theme).arg(size.width()).arg(size.height()));
            view_.reset();
        }
    }
}

// Urdu in a book section beside the fixture's Arabic verse and German
// translation: Arabic-script snippets are set in the Arabic family, right
// aligned, since the Latin body font's fallback cannot join ہ and ے.
class SearchScriptViewTest : public SearchViewBase {
protected:
    void SetUp() override
    {
        // Takes the plain FixtureApp with its own filling step: the usual rows go in first, then
        // one more section is written to the library database in the same directory.
        ASSERT_TRUE(fixture_.open([](const QString& dbDir) {
            test::addSabrRows(dbDir);
            Database library = Database::open(QDir(dbDir).filePath(QStringLiteral("library.db")),
                                              Database::Mode::readWriteCreate);
            // The Urdu sentence contains the word sabrtest, so the one query finds it together
            // with the Arabic verse and the German translation.
            library.exec(QStringLiteral("INSERT INTO sections (id, book_id, chapter_id, sort, heading, content) "
                                        "VALUES (72, 1, 1, 10, NULL, 'اللہ نے sabrtest کے بارے میں کہا ہے');"));
        }));
    }
    void TearDown() override { view_.reset(); }
    test::FixtureApp fixture_;
};

TEST_F(SearchScriptViewTest, ArabicScriptSnippetsTakeTheArabicFamily)
{
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(theme.toStdString());
        open(fixture_.app(), QStringLiteral("sabrtest"), theme);
        const QList<QQuickItem*> snippets = test::shownItems(view_.item(), QStringLiteral("searchHitSnippet"));
        struct Case {
            const char* name;
            QString contains;
            QString family;
            int alignment;
        };
        // Taken from the theme instead of being written out, so the expectation follows a change
        // of the body font.
        const QString latin = fixture_.app().theme().text().bodyMedium.font().family();
        // Each snippet is recognised by a piece of its own text. The Latin row is the counterpart:
        // it must keep the body font and the left edge, so setting everything in the Arabic family
        // would fail too.
        const Case cases[] = {
            {"Urdu section", QStringLiteral("کے بارے"), QStringLiteral("Amiri"), Qt::AlignRight},
            {"Arabic verse", QStringLiteral("الصابرين"), QStringLiteral("Amiri"), Qt::AlignRight},
            {"German translation", QStringLiteral("Geduld"), latin, Qt::AlignLeft},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const auto it = std::find_if(snippets.begin(), snippets.end(), [&](QQuickItem* item) {
                return item->property("text").toString().contains(c.contains);
            });
            // Stops before the iterator is read when no shown snippet contains the text.
            ASSERT_NE(it, snippets.end());
            const QFont font = qvariant_cast<QFont>((*it)->property("font"));
            // Compared as std::string so that a failure prints the family names in readable form.
            EXPECT_EQ(font.family().toStdString(), c.family.toStdString());
            EXPECT_FALSE(font.italic());
            EXPECT_EQ((*it)->property("horizontalAlignment").toInt(), c.alignment);
        }
        save(QStringLiteral("script-snippets-") + theme);
        view_.reset();
    }
}

class SearchShippedViewTest : public SearchViewBase {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a checkout without the built
        // databases reports a skip and not a failure.
        if (!test::hasShippedContent(QStringLiteral("library.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
    }
    // The view goes first, while the app it shows is alive. This also runs after a skip, when app_
    // is still null, which reset() accepts.
    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    // How many hits of each kind, and the group headers in order.
    static QMap<QString, int> kindCounts(const SearchScreenState& s)
    {
        QMap<QString, int> counts;
        for (const SearchHit& h : s.outcome().hits)
            ++counts[h.kind];
        if (!s.outcome().words.empty())
            counts[QStringLiteral("word")] = int(s.outcome().words.size());
        return counts;
    }

    std::unique_ptr<test::TestApp> app_;
};

TEST_F(SearchShippedViewTest, TheLibraryAnswersInEachLanguageItHolds)
{
    struct Case {
        const char* query;
        QStringList kinds;
    };
    // QMap returns its keys sorted, so the kinds have to be listed in alphabetical order. The
    // lists are compared as a whole: a kind too many fails just like a missing one.
    const Case cases[] = {
        {"patience", {"hadith", "section", "translation"}},
        // The Quran writes it only with a particle before it (بِٱلصَّبْرِ,
        // وَٱلصَّبْرِ): the search adds the particles a word may carry.
        {"الصبر", {"ayah", "hadith", "section"}},
        {"بالصبر", {"ayah", "hadith", "section"}},
        // The library has no German text: translations and words only.
        {"Geduld", {"translation", "word"}},
    };
    WorkspaceProviders& workspace = app_->providers().workspace;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        open(*app_, QString::fromUtf8(c.query), QStringLiteral("light"));
        SearchScreenState* s = state();
        ASSERT_NE(s, nullptr);
        // Rules out a rejected query before its counts are looked at.
        EXPECT_FALSE(s->outcome().failed);
        const QMap<QString, int> counts = kindCounts(*s);
        EXPECT_EQ(QStringList(counts.keys()), c.kinds);
        // A kind that was not found counts as 0 here and passes; whether it should be there was
        // settled by the comparison of the keys.
        EXPECT_LE(counts.value(QStringLiteral("ayah")), Repo::kAyahSearchLimit);
        EXPECT_LE(counts.value(QStringLiteral("hadith")), kSearchHadithLimit);
        EXPECT_LE(counts.value(QStringLiteral("section")), kSearchSectionLimit);
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("searchGroupHeader")).isEmpty());

        // The first row of each kind opens its place.
        QSet<QString> opened;
        const QList<SearchRow> rows = s->rows()->records();
        for (int i = 0; i < rows.size(); ++i) {
            const SearchRow& r = rows[i];
            const QString kind = r.type == SearchRow::Type::word ? QStringLiteral("word")
                                 : r.type == SearchRow::Type::hit ? s->outcome().hits[size_t(r.index)].kind
                                                                  : QString();
            // Headers have an empty kind and are passed over, as are further rows of a kind that
            // was already opened.
            if (kind.isEmpty() || opened.contains(kind))
                continue;
            opened.insert(kind);
            SCOPED_TRACE(kind.toStdString());
            // Remembers the number of the last book target, or 0 before the first. Opening a
            // hadith or section must raise it by exactly one, which tells a new target from one
            // left by an earlier query.
            const int seq = workspace.bookScrollTargetProvider.get() ? workspace.bookScrollTargetProvider.get()->seq : 0;
            s->open(i);
            const WorkspaceTab& active = workspace.tabsProvider.get().active();
            if (kind == QLatin1String("hadith") || kind == QLatin1String("section")) {
                EXPECT_EQ(active.kind, kind == QLatin1String("hadith") ? TabKind::hadith : TabKind::book);
                ASSERT_TRUE(workspace.bookScrollTargetProvider.get());
                EXPECT_EQ(workspace.bookScrollTargetProvider.get()->seq, seq + 1);
                // The tab and the scroll target are set separately and have to agree on the book.
                EXPECT_EQ(active.bookId, workspace.bookScrollTargetProvider.get()->bookId);
            } else {
                // Verse, translation and word hits all lead to the Quran tab.
                EXPECT_EQ(active.kind, TabKind::quran);
                EXPECT_TRUE(workspace.contextAyahProvider.get());
            }
        }
        // Equal sizes mean that each kind found in the outcome also had a row in the list, so none
        // was counted but left out of display.
        EXPECT_EQ(opened.size(), c.kinds.size());
        // Every kind of tile pictured: translations, hadith and book groups,
        // verses in the Quran's script, and words.
        const std::map<std::string, QString> pictures = {
            {"patience", QStringLiteral("patience-")}, {"الصبر", QStringLiteral("sabr-")},
            {"بالصبر", QStringLiteral("bisabr-")},    {"Geduld", QStringLiteral("geduld-")}};
        if (const auto picture = pictures.find(c.query); picture != pictures.end()) {
            for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
                // Loads the screen afresh for each theme, so s and the rows read above are not
                // used past this point.
                open(*app_, QString::fromUtf8(c.query), theme);
                save(picture->second + theme);
            }
        }
        view_.reset();
    }
}

// Three ways to a screen without a list: no query, a query that finds nothing, and one that the
// engine rejects. The last two share the body with the notice, but each gets its own picture.
TEST_F(SearchShippedViewTest, RendersTheStartAndNoHits)
{
    struct Shot {
        const char* query;
        const char* name;
        const char* body;
    };
    const Shot shots[] = {
        {"", "start", "searchStart"},
        {"nirgendwoxyz", "none", "searchNoResults"},
        {"\"\"", "rejected", "searchNoResults"},
    };
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.name) + " " + theme.toStdString());
            open(*app_, QString::fromUtf8(shot.query), theme);
            // The body is looked up by object name among the shown items, so one that exists but
            // is hidden does not count.
            EXPECT_EQ(test::shownItems(view_.item(), QString::fromLatin1(shot.body)).size(), 1);
            // Gives names such as start-light and rejected-dark, one for each pair of query and
            // theme.
            save(QString::fromLatin1(shot.name) + u'-' + theme);
            view_.reset();
        }
    }
}

} // namespace
} // namespace kalimor
