// The tafsir tab over the fixture databases (with commentary rows added for
// surahs 2 and 114): the four listeners and the surah switch they cause,
// scrolls measured on a real ListView, the jump that clears the filter and
// scrolls in the whole list, the verse groups, the request written before a
// tab opens, the switch in a split column, the font steps, the compare verse,
// the bodies by page language (and a malformed structured form), the verse
// chip's sequence numbers and the entry actions.
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

#include "app/data/db.h"
#include "app/data/repo.h"
#include "app/features/study/tafsir/tafsir_tab.h"
#include "app/l10n/strings.h"
#include "app/state/audio_files.h"
#include "app/state/providers.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {

// Readable failures for the scroll requests compared below.
void PrintTo(const IndexScrollController::Request& r, std::ostream* os)
{
    *os << "{index " << r.index << ", alignment " << r.alignment << (r.animated ? ", animated " : ", jump ")
        << r.durationMs << " ms}";
}

namespace {

// Entries after these rows (verse -> what it is):
//   sundrel_en 1:    1, 2, 3, 6 (6 holds the group 6-7)
//   sundrel_en 2:    1, 2 (holds 2-4), 5, 255 (blocks), 256 (malformed blocks, no verse text)
//   sundrel_en 114:  1, 5, 6 (wholly Arabic)
//   muyassar_ar 2:   1, 2 (Arabic lines with a blank line), 5 (mixed)
//   probe_mt:        no rows
// No commentary has a row for surah 112.
void addTafsirRows(const QDir& db)
{
    // These rows go into a database file on disk through a connection of their own, local to this
    // function.
    Database tafsir = Database::open(db.filePath(QStringLiteral("tafsir.db")), Database::Mode::readWriteCreate);
    // The line breaks inside the Arabic values are real ones in the raw string and become part of
    // the stored text, so indenting those lines would change the entries. The JSON of 2:256 is cut
    // off on purpose. Row 2:255 is not inserted here: the UPDATE only adds blocks to a row the
    // fixture already holds, and would change nothing if that row went away.
    tafsir.exec(QString::fromUtf8(R"(
        INSERT INTO tafsirs (key, title, author, lang, sort) VALUES ('probe_mt', 'Probe (maschinell)', 'Probe', 'de', 3);
        INSERT INTO tafsir_ayahs (tafsir_key, surah, ayah, text, text_struct) VALUES
            ('sundrel_en', 2, 1, 'Alif Lam Mim: letters of the alphabet.', NULL),
            ('sundrel_en', 2, 2, 'This is the Book: on verses 2 to 4.', NULL),
            ('sundrel_en', 2, 5, 'Those are on guidance.', NULL),
            ('sundrel_en', 2, 256, 'No compulsion in religion.', '{"blocks": ['),
            ('sundrel_en', 114, 1, 'Say: I seek refuge with the Lord of mankind.', NULL),
            ('sundrel_en', 114, 5, 'The whisperer who withdraws.', NULL),
            ('sundrel_en', 114, 6, 'مِنَ الْجِنَّةِ وَالنَّاسِ', NULL),
            ('muyassar_ar', 2, 1, 'الم: حروف مقطعة', NULL),
            ('muyassar_ar', 2, 2, 'ذلك الكتاب

لا ريب فيه', NULL),
            ('muyassar_ar', 2, 5, 'Guidance, as the scholars say.
أولئك على هدى من ربهم', NULL);
        INSERT INTO tafsir_group_verses (tafsir_key, surah, ayah, text_ayah) VALUES
            ('sundrel_en', 2, 3, 2), ('sundrel_en', 2, 4, 2);
        UPDATE tafsir_ayahs SET text_struct =
            '{"blocks": [{"t": "h", "x": " The Throne Verse "}, {"t": "ar", "x": "اللَّهُ لَا إِلَٰهَ إِلَّا هُوَ"},
                         {"t": "p", "x": "None has the right to be worshipped but He."}]}'
            WHERE tafsir_key = 'sundrel_en' AND surah = 2 AND ayah = 255;
    )"));
}

// A ListView of one item per page item (the header and every visible
// entry), each 400 px high in a viewport of 300, so that every item but the
// last can stand at the jump's alignment.
const char* kPageQml = R"(
import QtQuick
ListView {
    property var screen: null
    width: 400
    height: 300
    model: screen ? screen.visibleCount + 1 : 0
    delegate: Rectangle { width: 400; height: 400; color: "#eeeeee" }
}
)";
// Both numbers repeat literals in kPageQml and have to change together with them. The list has no
// spacing, so item i begins at 400 * i.
constexpr double kItemHeight = 400;
constexpr double kViewportHeight = 300;

// The window, the list and the controller that scrolls it, kept together for one test. Members are
// destroyed in reverse order: the controller goes before the list it drives, and the list before
// the window it is shown in.
struct PageView {
    QQuickWindow window;
    std::unique_ptr<QQuickItem> list;
    IndexScrollController scroll;

    // The position is read as a property by name, because the C++ class behind ListView is not
    // part of Qt's public interface.
    double contentY() const { return list->property("contentY").toDouble(); }
    // Whether the scroll has ended with item `index` at the jump's alignment.
    bool landsAt(int index)
    {
        // Item 2, for instance, begins at 800, and the view stops short of that by the alignment's
        // share of the 300 px viewport. Both conditions are needed: a running animation may pass
        // through the wanted position on its way elsewhere. The tolerance of 1.5 px allows for a
        // position that is not a whole pixel.
        const double wanted = kItemHeight * index - TafsirTabScreenState::kJumpAlignment * kViewportHeight;
        return QTest::qWaitFor([&] { return !scroll.isAnimating() && std::abs(contentY() - wanted) < 1.5; }, 3000);
    }
    // Whether the view stays where it is for a while.
    bool staysAt(double y)
    {
        // The wait runs the event loop, so that a scroll queued by the step before has the chance
        // to start and be noticed.
        QTest::qWait(60);
        return !scroll.isAnimating() && std::abs(contentY() - y) < 0.5;
    }
};

// Each test gets its own fixture app and QML engine. The screens and views are locals of the test
// body, so they are gone before the app and the engine are.
class TafsirTabTest : public ::testing::Test {
protected:
    // The path from audioAsset() begins with "assets/", which is cut off because assetsDir()
    // already stands for that directory. The file is made empty; only the recite action at the end
    // of EntryActions refers to this verse's recitation. A failed ASSERT here keeps the test body
    // from running at all.
    void SetUp() override
    {
        // The one shipped recitation file the tests play.
        const QString verseFile =
            QDir(fixture_.assetsDir()).filePath(audioAsset(2, 255).mid(QStringLiteral("assets/").size()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(verseFile).path()));
        QFile file(verseFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        test::FixtureAppOptions options;
        // The host names use the reserved top-level domain "example", so they cannot belong to a
        // real server.
        options.app.audioHosts = {QStringLiteral("https://verses.example"), QStringLiteral("https://words.example")};
        ASSERT_TRUE(fixture_.open([](const QString& dbDir) { addTafsirRows(QDir(dbDir)); }, options));
    }

    ScreenContext& context() { return fixture_.context(); }
    test::TestApp& app() { return fixture_.app(); }
    QuranProviders& quran() { return app().providers().quran; }
    WorkspaceProviders& workspace() { return app().providers().workspace; }

    // A screen made as QML makes it: every input set before it completes.
    std::unique_ptr<TafsirTabScreenState> screen(const QString& tabId, const QString& key, int surah,
                                                 IndexScrollController* scroller = nullptr)
    {
        // The setters run between classBegin() and componentComplete(), as the QML engine does it.
        // The screen thus completes with its key, surah and scroller known, which a request
        // waiting since before its creation depends on. Without a scroller the highlight can still
        // be tested.
        auto s = std::make_unique<TafsirTabScreenState>();
        s->classBegin();
        s->setContext(&context());
        s->setTabId(tabId);
        s->setTafsirKey(key);
        s->setSurah(surah);
        s->setScroller(scroller);
        s->componentComplete();
        return s;
    }

    // A page list in a shown window, driven by the screen's controller.
    std::unique_ptr<PageView> show(TafsirTabScreenState& s)
    {
        auto view = std::make_unique<PageView>();
        // The window has the same size as the list, so the whole viewport is on screen.
        view->window.resize(400, int(kViewportHeight));
        QQmlComponent component(&engine_);
        component.setData(kPageQml, QUrl());
        EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
        // The screen is passed as an initial property, so the model binding sees it when it is
        // first evaluated and not null.
        view->list.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("screen"), QVariant::fromValue<QObject*>(&s)}})));
        // The parent item only puts the list into the window's scene; the unique_ptr goes on
        // owning it.
        view->list->setParentItem(view->window.contentItem());
        view->window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view->window));
        view->scroll.setView(view->list.get());
        // Attaching may take some turns of the event loop. The screen gets the controller only
        // afterwards, so a jump in a test acts on a view that is ready.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->scroll.isAttached(); }, 3000));
        s.setScroller(&view->scroll);
        return view;
    }

    // The strip's tab of that id.
    std::optional<WorkspaceTab> tab(const QString& id)
    {
        // Only the strip is searched, so a tab in a split column gives nullopt. The result is a
        // copy and keeps its values when the strip changes later, which lets a test compare before
        // and after.
        for (const WorkspaceTab& t : workspace().tabsProvider.get().tabs)
            if (t.id == id)
                return t;
        return std::nullopt;
    }

    // A tafsir tab opened in the strip without a verse; its id.
    QString openTab(const QString& key, int surah)
    {
        // The id is taken from the active tab, which relies on openTafsir() making the tab it
        // opened the active one.
        workspace().tabsProvider.openTafsir(key, QStringLiteral("Probe"), surah);
        return workspace().tabsProvider.get().active().id;
    }

    // Roles are found by the names the QML delegates use, so a renamed role fails here as well.
    static QVariant role(TafsirEntryList* list, int row, const char* name)
    {
        return list->data(list->index(row), list->roleNames().key(name));
    }
    // The visible entries' verses, and the ones highlighted.
    static QList<int> ayahs(TafsirEntryList* list)
    {
        QList<int> out;
        for (int i = 0; i < list->count(); ++i)
            out.append(role(list, i, "ayah").toInt());
        return out;
    }
    static QList<int> highlighted(TafsirEntryList* list)
    {
        QList<int> out;
        for (int i = 0; i < list->count(); ++i)
            if (role(list, i, "highlighted").toBool())
                out.append(role(list, i, "ayah").toInt());
        return out;
    }
    // Gives the row among the visible entries, counted from 0, or -1 for a verse without an entry
    // of its own. The page's item number is one higher, because item 0 is the header.
    static int rowOf(TafsirEntryList* list, int ayah) { return ayahs(list).indexOf(ayah); }

    test::FixtureApp fixture_;
    QQmlEngine engine_;
};

TEST_F(TafsirTabTest, TheFourListenersMoveThePageInTheirOrder)
{
    // The screen is given the id of a tab that really exists in the strip; through that id a
    // change of surah finds the tab to rewrite.
    const QString id = openTab(QStringLiteral("sundrel_en"), 1);
    auto page = screen(id, QStringLiteral("sundrel_en"), 1);
    auto view = show(*page);
    ASSERT_EQ(ayahs(page->entries()), (QList<int>{1, 2, 3, 6}));

    // A target for this key in another surah rewrites the tab, reloads, then scrolls.
    quran().tafsirScrollTargetProvider.request({5, 0, 114, QStringLiteral("sundrel_en")});
    // The target came with 0 in its second field, the sequence number, as do the later ones in
    // this test. The callers do not count themselves.
    ASSERT_TRUE(tab(id));
    EXPECT_EQ(tab(id)->surah, 114);
    EXPECT_EQ(tab(id)->title, QStringLiteral("Sundrel · Die Menschen"));
    EXPECT_EQ(page->surah(), 114);
    EXPECT_EQ(ayahs(page->entries()), (QList<int>{1, 5, 6}));
    // Verse 5 is the second of the entries 1, 5, 6, and the header is item 0, so it is item 2.
    EXPECT_TRUE(view->landsAt(2));
    EXPECT_EQ(highlighted(page->entries()), QList<int>{5});

    // A target for another key is not this tab's.
    const WorkspaceTab before = *tab(id);
    // This target differs in key and in surah. Had the tab taken it, its surah, its title and the
    // scroll position would all have changed.
    quran().tafsirScrollTargetProvider.request({1, 0, 2, QStringLiteral("muyassar_ar")});
    EXPECT_TRUE(view->staysAt(view->contentY()));
    EXPECT_EQ(page->surah(), 114);
    EXPECT_EQ(*tab(id), before);

    // The same target again, with the next number, scrolls again.
    view->scroll.jumpTo(0, 0);
    // The list must have left item 2 first; otherwise landsAt(2) would hold below without any new
    // scroll.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->contentY() < 0.5; }, 2000));
    quran().tafsirScrollTargetProvider.request({5, 0, 114, QStringLiteral("sundrel_en")});
    EXPECT_TRUE(view->landsAt(2));

    // A verse sync moves the tab with "Folgen" off, also to another surah.
    ASSERT_FALSE(page->follow());
    // A verse sync names no commentary, so it is not filtered by key as a scroll target is. In
    // surah 2 the entries are 1, 2, 5, 255, 256, which puts verse 255 at item 4.
    quran().tafsirVerseSyncProvider.request({255, 0, 2});
    EXPECT_EQ(page->surah(), 2);
    EXPECT_TRUE(view->landsAt(4));
    EXPECT_EQ(highlighted(page->entries()), QList<int>{255});

    // The selected verse and the reading position move it only while it follows.
    double y = view->contentY();
    // One verse lies in another surah and one in the shown surah, so neither a reload nor a plain
    // scroll may happen.
    workspace().contextAyahProvider.set(VerseRef{114, 5});
    quran().currentAyahProvider.set(VerseRef{2, 1});
    EXPECT_TRUE(view->staysAt(y));
    EXPECT_EQ(page->surah(), 2);

    // The selected verse is still 114:5 from before. The test moves on to 114:6, so that following
    // starts from a value that is really new.
    page->toggleFollow();
    ASSERT_TRUE(page->follow());
    workspace().contextAyahProvider.set(VerseRef{114, 6});
    EXPECT_EQ(page->surah(), 114);
    EXPECT_EQ(tab(id)->title, QStringLiteral("Sundrel · Die Menschen"));
    EXPECT_TRUE(view->landsAt(3));

    // Within the shown surah the reading position scrolls the page: from verse 6 at item 3 back to
    // verse 5 at item 2.
    quran().currentAyahProvider.set(VerseRef{114, 5});
    EXPECT_TRUE(view->landsAt(2));
    // The reading position in another surah is ignored.
    y = view->contentY();
    // The two followed sources differ here: a selected verse takes the page to another surah,
    // while the reading position moves it only inside the surah it shows.
    quran().currentAyahProvider.set(VerseRef{2, 5});
    EXPECT_TRUE(view->staysAt(y));
    EXPECT_EQ(page->surah(), 114);

    // With following off again both sources are tried once more, against the same y, so the switch
    // must work in both directions.
    page->toggleFollow();
    quran().currentAyahProvider.set(VerseRef{114, 1});
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    EXPECT_TRUE(view->staysAt(y));
    EXPECT_EQ(page->surah(), 114);
}

TEST_F(TafsirTabTest, TheFilterMatchesArabicWhateverItsVowelMarks)
{
    struct Case {
        const char* what;
        QString key;
        int surah;
        QString filter;
        QList<int> ayahs;
    };
    // Query and text are compared without vowel marks and tatweel and with the forms of alef made
    // equal, whichever side carries them. The last query consists of a mark alone: nothing remains
    // to search for, yet it shows no entries, unlike an empty filter, which shows them all.
    const std::vector<Case> cases = {
        {"bare query, vowelled text", QStringLiteral("sundrel_en"), 114, QString::fromUtf8("الناس"), {6}},
        {"vowelled query, bare text", QStringLiteral("muyassar_ar"), 2, QString::fromUtf8("ذَلِكَ الكِتَابُ"), {2}},
        {"plain alef for hamzated alef", QStringLiteral("muyassar_ar"), 2, QString::fromUtf8("اولئك"), {5}},
        {"tatweel", QStringLiteral("muyassar_ar"), 2, QString::fromUtf8("الكـتاب"), {2}},
        {"Latin in any case", QStringLiteral("muyassar_ar"), 2, QStringLiteral("GUIDANCE"), {5}},
        {"marks alone", QStringLiteral("muyassar_ar"), 2, QString::fromUtf8("َ"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tab and screen for each case, so that no filter is left over from the case before.
        auto page = screen(openTab(c.key, c.surah), c.key, c.surah);
        page->setFilterText(c.filter);
        EXPECT_EQ(ayahs(page->entries()), c.ayahs);
    }
}

TEST_F(TafsirTabTest, AJumpClearsTheFilterAndScrollsInTheWholeList)
{
    auto page = screen(openTab(QStringLiteral("sundrel_en"), 2), QStringLiteral("sundrel_en"), 2);
    // The tester watches the entry list while filtering and jumping change its rows, and aborts if
    // the announced changes do not fit the rows.
    QAbstractItemModelTester tester(page->entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto view = show(*page);

    // Lower-cased contains on the plain text; the field keeps what was typed.
    page->setFilterText(QStringLiteral(" THRONE "));
    EXPECT_EQ(page->filterText(), QStringLiteral(" THRONE "));
    // Only the entry of 2:255 has the word in its plain text. The entry count keeps counting the
    // whole surah while the visible count follows the filter, and isLast goes by the visible rows.
    EXPECT_EQ(ayahs(page->entries()), QList<int>{255});
    EXPECT_EQ(page->visibleCount(), 1);
    EXPECT_EQ(page->entryCount(), 5);
    EXPECT_TRUE(role(page->entries(), 0, "isLast").toBool());

    // Verse 5 is filtered out at this point, and the page has just two items, the header and verse
    // 255. The filter has to go before the item is counted, or there would be no item 3 to scroll
    // to.
    page->jumpTo(5);
    EXPECT_TRUE(page->filterText().isEmpty());
    EXPECT_EQ(ayahs(page->entries()), (QList<int>{1, 2, 5, 255, 256}));
    // Verse 5 is the third entry of the whole list: item 3.
    EXPECT_TRUE(view->landsAt(3));
    // The flag for the last entry has moved as well: row 4, verse 256, ends the whole list, and
    // row 2 no longer counts as its end.
    EXPECT_EQ(highlighted(page->entries()), QList<int>{5});
    EXPECT_TRUE(role(page->entries(), 4, "isLast").toBool());
    EXPECT_FALSE(role(page->entries(), 2, "isLast").toBool());
    // The highlight goes after 1.8 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return highlighted(page->entries()).isEmpty(); }, 3000));

    // What the page says without visible entries.
    EXPECT_TRUE(page->emptyText().isEmpty());
    page->setFilterText(QStringLiteral("zzz "));
    // The message quotes the filter without the trailing blank that was typed.
    EXPECT_EQ(page->visibleCount(), 0);
    EXPECT_EQ(page->emptyText(), QStringLiteral("Keine Treffer für „zzz“."));
    page->setFilterText(QString());
    EXPECT_EQ(page->visibleCount(), 5);

    // Without any entry the page gives another message than for a filter that matches nothing. A
    // jump then leaves the highlight unset instead of naming a verse that is not there.
    auto empty = screen(QStringLiteral("none"), QStringLiteral("sundrel_en"), 112);
    EXPECT_EQ(empty->entryCount(), 0);
    EXPECT_EQ(empty->emptyText(), S::noTafsirForVerse());
    empty->jumpTo(2); // nothing to land on
    EXPECT_FALSE(empty->highlightAyah());
}

TEST_F(TafsirTabTest, AVerseOfAGroupLandsOnTheGroupsEntry)
{
    // The controller is declared before the screen that points to it, so it outlives that screen.
    // Since no view ever takes the request, the test can read exactly what was asked for.
    IndexScrollController scroll; // without a view: its request waits
    auto page = screen(QStringLiteral("t"), QStringLiteral("sundrel_en"), 2, &scroll);
    auto first = screen(QStringLiteral("t1"), QStringLiteral("sundrel_en"), 1);
    struct Case {
        TafsirTabScreenState* screen;
        int ayah;
        int landsOn;
        int item;
    };
    // The entry is found in steps. Verses 3 and 4 belong to the group of 2, and 1:7 to that of 6.
    // Verse 6 of surah 2 has neither an entry nor a group, so the next later entry takes it, 255;
    // in surah 1 verse 4 goes to 6 the same way. Verse 286 lies behind the last entry and falls
    // back to that one, 256. The item is the entry's row plus 1 for the header.
    const Case cases[] = {
        {page.get(), 1, 1, 1},     {page.get(), 3, 2, 2},   {page.get(), 4, 2, 2},   {page.get(), 5, 5, 3},
        {page.get(), 6, 255, 4},   {page.get(), 255, 255, 4}, {page.get(), 286, 256, 5},
        {first.get(), 7, 6, 4},    {first.get(), 4, 6, 4},  {first.get(), 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen->surah() << ":" << c.ayah);
        c.screen->jumpTo(c.ayah);
        EXPECT_EQ(c.screen->highlightAyah(), c.landsOn);
        EXPECT_EQ(highlighted(c.screen->entries()), QList<int>{c.landsOn});
        // Only this screen has a controller; for the other one the highlight is all there is to
        // check.
        if (c.screen == page.get()) {
            ASSERT_TRUE(scroll.pendingRequest());
            // Comparing the whole request also fixes the alignment, the animation and its
            // duration, not only the item.
            EXPECT_EQ(*scroll.pendingRequest(),
                      (IndexScrollController::Request{c.item, TafsirTabScreenState::kJumpAlignment, true,
                                                      TafsirTabScreenState::kJumpScrollMs}));
        }
    }
}

TEST_F(TafsirTabTest, ATabOpenedAtAVerseOpensThereAndALaterOneDoesNot)
{
    // The opener writes the request before the screen exists.
    workspace().tabsProvider.openTafsir(QStringLiteral("sundrel_en"), QStringLiteral("Sundrel · Die Kuh"), 2, 255);
    // The id belongs to the tab just opened. The screen made for it below finds the request
    // already there and so cannot rely on being told of a change.
    const QString id = workspace().tabsProvider.get().active().id;
    IndexScrollController scroll;
    auto opened = screen(id, QStringLiteral("sundrel_en"), 2, &scroll);
    EXPECT_EQ(opened->highlightAyah(), 255);
    ASSERT_TRUE(scroll.pendingRequest());
    // Verse 255 is the fourth entry of surah 2 and stands behind the header, hence item 4.
    EXPECT_EQ(scroll.pendingRequest()->index, 4);

    // The same request is not taken again by a tab opened later without a verse.
    IndexScrollController laterScroll;
    // This screen has the request's key and surah, so only the fact that the request was already
    // used keeps it from jumping.
    auto later = screen(QStringLiteral("later"), QStringLiteral("sundrel_en"), 2, &laterScroll);
    EXPECT_FALSE(later->highlightAyah());
    EXPECT_FALSE(laterScroll.pendingRequest());

    // A request present at creation for another surah or key is not this tab's.
    workspace().tabsProvider.openTafsir(QStringLiteral("muyassar_ar"), QStringLiteral("Probe"), 114, 3);
    // One screen differs from the request in its surah, the other in its key. They share a
    // controller, so a scroll asked for by either of them would show in it.
    IndexScrollController otherScroll;
    auto otherSurah = screen(QStringLiteral("o1"), QStringLiteral("muyassar_ar"), 2, &otherScroll);
    auto otherKey = screen(QStringLiteral("o2"), QStringLiteral("sundrel_en"), 114, &otherScroll);
    EXPECT_FALSE(otherSurah->highlightAyah());
    EXPECT_FALSE(otherKey->highlightAyah());
    EXPECT_FALSE(otherScroll.pendingRequest());
}

TEST_F(TafsirTabTest, InASplitColumnTheColumnsOwnTabIsRewritten)
{
    workspace().tabsProvider.openTafsirSplit(QStringLiteral("muyassar_ar"), QStringLiteral("Probe"), 2, 1);
    // A split column has its tab in a list of its own, apart from the strip's tabs.
    ASSERT_EQ(workspace().splitTabsProvider.get().size(), 1);
    const QString id = workspace().splitTabsProvider.get().front().id;
    // A copy, not a reference, because it is compared with the strip after all the changes below.
    const QList<WorkspaceTab> strip = workspace().tabsProvider.get().tabs;
    auto page = screen(id, QStringLiteral("muyassar_ar"), 2);

    page->chooseSurah(114);
    // This refers into the provider's own list, so it is used only until the next change; after
    // chooseTafsir() the column is read afresh.
    const WorkspaceTab& column = workspace().splitTabsProvider.get().front();
    EXPECT_EQ(column.id, id);
    EXPECT_EQ(column.surah, 114);
    // The title is built from the commentary's title and the German name of the surah, so either
    // choice has to write it anew.
    EXPECT_EQ(column.title, QString::fromUtf8("التفسير الميسر · Die Menschen"));
    EXPECT_EQ(page->surah(), 114);

    // Changing the commentary keeps the surah: the page now shows the entries of the other key for
    // 114.
    page->chooseTafsir(QStringLiteral("sundrel_en"));
    EXPECT_EQ(workspace().splitTabsProvider.get().front().tafsirKey, QStringLiteral("sundrel_en"));
    EXPECT_EQ(workspace().splitTabsProvider.get().front().title, QStringLiteral("Sundrel · Die Menschen"));
    EXPECT_EQ(page->tafsirKey(), QStringLiteral("sundrel_en"));
    EXPECT_EQ(ayahs(page->entries()), (QList<int>{1, 5, 6}));
    EXPECT_EQ(workspace().tabsProvider.get().tabs, strip);

    // A surah not in the list changes nothing.
    page->chooseSurah(3);
    EXPECT_EQ(page->surah(), 114);
}

TEST_F(TafsirTabTest, FontStepsAreHeldToTheTabsRangeWithoutRounding)
{
    auto page = screen(QStringLiteral("t"), QStringLiteral("sundrel_en"), 2);
    // The step is 0.1 and the range 0.8 to 2.0. From 1.95 a step up would give 2.05 and is held at
    // 2.0; from 1.23 a step down gives 1.13, not a rounded 1.1. The stored scale may lie outside
    // this range: 2.5 minus 0.1 is still too large and becomes 2.0, and 0.5 plus 0.1 is still too
    // small and becomes 0.8.
    struct Case {
        double from;
        bool larger;
        double to;
    };
    for (const Case c : {Case{1.95, true, 2.0}, Case{2.0, true, 2.0}, Case{0.85, false, 0.8}, Case{2.5, false, 2.0},
                         Case{1.0, true, 1.1}, Case{1.23, false, 1.13}, Case{0.5, true, 0.8}}) {
        SCOPED_TRACE(testing::Message() << c.from << (c.larger ? " +" : " -"));
        quran().fontScaleProvider.set(c.from);
        c.larger ? page->fontLarger() : page->fontSmaller();
        // Tenths have no exact binary form, so the sum is compared with a tiny tolerance. The
        // page's own value must equal the provider's, whatever that is.
        EXPECT_NEAR(quran().fontScaleProvider.get(), c.to, 1e-12);
        EXPECT_DOUBLE_EQ(page->fontScale(), quran().fontScaleProvider.get());
    }
}

TEST_F(TafsirTabTest, ComparingOpensAtTheSelectedVerseOfThisSurahElseAtOne)
{
    auto page = screen(QStringLiteral("t"), QStringLiteral("sundrel_en"), 2);
    struct Case {
        std::optional<VerseRef> selected;
        int ayah;
    };
    // A selected verse counts only when it lies in the page's surah: 114:3 would mean nothing on a
    // page of surah 2, so the comparison starts at verse 1, just as it does without a selection.
    for (const Case& c : {Case{VerseRef{2, 255}, 255}, Case{VerseRef{114, 3}, 1}, Case{std::nullopt, 1}}) {
        SCOPED_TRACE(c.ayah);
        // The columns of the case before are closed, or the count of exactly one column below
        // would not hold.
        closeSplitColumns(workspace());
        workspace().contextAyahProvider.set(c.selected);
        page->compareWith(QStringLiteral("muyassar_ar"));
        // The opened column learns its verse through the scroll target, which carries the other
        // commentary's key and this page's surah.
        const auto& target = quran().tafsirScrollTargetProvider.get();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->tafsirKey, QStringLiteral("muyassar_ar"));
        EXPECT_EQ(target->surah, 2);
        EXPECT_EQ(target->ayah, c.ayah);
        ASSERT_EQ(workspace().splitTabsProvider.get().size(), 1);
        EXPECT_EQ(workspace().splitTabsProvider.get().front().title, QString::fromUtf8("التفسير الميسر · Die Kuh"));
    }
}

TEST_F(TafsirTabTest, BodiesFollowTheBlocksTheLettersAndThePagesLanguage)
{
    auto english = screen(QStringLiteral("e"), QStringLiteral("sundrel_en"), 2);
    EXPECT_FALSE(english->isArabicPage());
    EXPECT_EQ(english->tafsirTitle(), QStringLiteral("Sundrel"));
    EXPECT_EQ(english->surahNameDe(), QStringLiteral("Die Kuh"));
    EXPECT_EQ(english->ayahCount(), 286);
    EXPECT_FALSE(english->machineTranslated());
    TafsirEntryList* rows = english->entries();
    // The row is looked up by verse, so that an entry added to the fixture does not shift the
    // checks.
    const int throne = rowOf(rows, 255);
    EXPECT_EQ(role(rows, throne, "bodyKind").toString(), QStringLiteral("struct"));
    const QVariantList pieces = role(rows, throne, "pieces").toList();
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("\nThe Throne Verse\n"));
    EXPECT_EQ(pieces[0].toMap().value(QStringLiteral("style")).toString(), QStringLiteral("h"));
    EXPECT_EQ(pieces[1].toMap().value(QStringLiteral("style")).toString(), QStringLiteral("ar"));
    // The stored text stays available beside the blocks; copying the commentary takes it from
    // there and not from the pieces.
    EXPECT_EQ(role(rows, throne, "tafsirText").toString(), QStringLiteral("The Throne Verse: a commentary."));
    // The two keys differ only in their prefix, which keeps an entry's verse text and its
    // commentary apart as two documents of the same verse.
    EXPECT_EQ(role(rows, throne, "ayahDocKey").toString(), QStringLiteral("tafsir-ayah:sundrel_en:2:255"));
    EXPECT_EQ(role(rows, throne, "bodyDocKey").toString(), QStringLiteral("tafsir:sundrel_en:2:255"));
    EXPECT_FALSE(role(rows, throne, "ayahText").toString().isEmpty());
    // A malformed structured form costs only its own verse: it shows its plain text.
    const int broken = rowOf(rows, 256);
    // Checked first, because with row -1 the roles would come back empty and the checks below
    // would fail without saying why.
    ASSERT_GE(broken, 0);
    EXPECT_EQ(role(rows, broken, "bodyKind").toString(), QStringLiteral("plain"));
    EXPECT_EQ(role(rows, broken, "plainText").toString(), QStringLiteral("No compulsion in religion."));
    EXPECT_TRUE(role(rows, broken, "ayahText").toString().isEmpty());
    EXPECT_EQ(english->entryCount(), 5);

    // A wholly Arabic text of an English commentary is plain, on a Latin page.
    auto englishArabic = screen(QStringLiteral("e2"), QStringLiteral("sundrel_en"), 114);
    // The page's direction follows the commentary and not the letters of a single entry.
    EXPECT_FALSE(englishArabic->isArabicPage());
    EXPECT_EQ(role(englishArabic->entries(), rowOf(englishArabic->entries(), 6), "bodyKind").toString(),
              QStringLiteral("plain"));

    auto arabic = screen(QStringLiteral("a"), QStringLiteral("muyassar_ar"), 2);
    EXPECT_TRUE(arabic->isArabicPage());
    rows = arabic->entries();
    EXPECT_EQ(role(rows, rowOf(rows, 2), "bodyKind").toString(), QStringLiteral("plain"));
    // The blank line survives, as a body of one kind is shown the way it is stored.
    EXPECT_EQ(role(rows, rowOf(rows, 2), "plainText").toString(), QString::fromUtf8("ذلك الكتاب\n\nلا ريب فيه"));
    const int mixed = rowOf(rows, 5);
    EXPECT_EQ(role(rows, mixed, "bodyKind").toString(), QStringLiteral("mixed"));
    const QVariantList mixedPieces = role(rows, mixed, "pieces").toList();
    ASSERT_EQ(mixedPieces.size(), 2);
    EXPECT_EQ(mixedPieces[0].toMap().value(QStringLiteral("text")).toString(),
              QStringLiteral("Guidance, as the scholars say.\n"));
    EXPECT_EQ(mixedPieces[0].toMap().value(QStringLiteral("style")).toString(), QStringLiteral("lat"));
    EXPECT_EQ(mixedPieces[1].toMap().value(QStringLiteral("style")).toString(), QStringLiteral("ar"));
    // A mixed body is shown from its pieces, so the plain text is left empty and the same words
    // are not offered twice.
    EXPECT_TRUE(role(rows, mixed, "plainText").toString().isEmpty());

    // An unknown key: the first commentary names the page, the entries stay empty.
    auto unknown = screen(QStringLiteral("u"), QStringLiteral("nope"), 2);
    // The page shows the first commentary's name but does not borrow its entries: surah 2 has five
    // under that key, and this page has none.
    EXPECT_EQ(unknown->shownKey(), QStringLiteral("sundrel_en"));
    EXPECT_EQ(unknown->entryCount(), 0);
    EXPECT_EQ(unknown->emptyText(), S::noTafsirForVerse());
    const QVariantList list = unknown->tafsirs();
    // The flags are counted rather than looked up, since two current commentaries would be as
    // wrong as none.
    int current = 0;
    for (const QVariant& t : list)
        current += t.toMap().value(QStringLiteral("current")).toBool() ? 1 : 0;
    EXPECT_EQ(current, 1);

    // This commentary has no entries at all, so the mark cannot depend on them.
    auto machine = screen(QStringLiteral("m"), QStringLiteral("probe_mt"), 2);
    EXPECT_TRUE(machine->machineTranslated());
}

TEST_F(TafsirTabTest, TheVerseChipMovesEveryTabEachTime)
{
    // The two tabs differ in commentary and in surah, so the second one has to change its surah
    // before it can land.
    auto here = screen(QStringLiteral("h"), QStringLiteral("sundrel_en"), 2);
    auto other = screen(QStringLiteral("o"), QStringLiteral("muyassar_ar"), 114);
    // The second round taps the same verse again. Only the higher sequence number tells the two
    // requests apart, and without it the second tap would look like no change.
    for (const int seq : {1, 2}) {
        SCOPED_TRACE(seq);
        here->chipTapped(5);
        EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 5}));
        ASSERT_TRUE(quran().tafsirVerseSyncProvider.get());
        EXPECT_EQ(*quran().tafsirVerseSyncProvider.get(), (TafsirVerseSync{5, seq, 2}));
        // The tapped tab has its highlight at once, while the other one is given time to reload.
        EXPECT_EQ(here->highlightAyah(), 5);
        EXPECT_EQ(other->surah(), 2);
        // The other tab lands once it has reloaded for surah 2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return other->highlightAyah() == 5; }, 2000));
        // Both highlights are moved away from verse 5, so that the next round has to bring them
        // back itself.
        here->jumpTo(1);
        other->jumpTo(1);
    }
}

TEST_F(TafsirTabTest, EntryActions)
{
    auto page = screen(QStringLiteral("t"), QStringLiteral("sundrel_en"), 2);
    Repo& repo = context().repo();

    // The counter tells other parts of the program that the stored highlights changed, so the test
    // looks at it as well as at the repository.
    const int ticks = workspace().highlightTickProvider.get();
    page->entryAction(QStringLiteral("highlight"), 5);
    EXPECT_EQ(workspace().highlightTickProvider.get(), ticks + 1);
    EXPECT_TRUE(repo.highlightsForSurah(2).count(5));
    // The same action a second time takes the highlight away again.
    page->entryAction(QStringLiteral("highlight"), 5);
    EXPECT_FALSE(repo.highlightsForSurah(2).count(5));

    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text goes in first, so that a copy that does nothing can be told from one that
    // empties the clipboard.
    clipboard->setText(QStringLiteral("before"));
    page->entryAction(QStringLiteral("copy"), 256); // no verse text: nothing
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    page->entryAction(QStringLiteral("copy"), 5);
    EXPECT_EQ(clipboard->text(), repo.ayahText(2, 5).value_or(QString()));
    page->entryAction(QStringLiteral("copyTafsir"), 255); // the plain text, not the blocks
    EXPECT_EQ(clipboard->text(), QStringLiteral("The Throne Verse: a commentary."));

    // The panel starts collapsed, because the action has to open it as well as select the verse.
    workspace().contextCollapsedProvider.set(true);
    page->entryAction(QStringLiteral("translation"), 2);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 2}));
    EXPECT_FALSE(workspace().contextCollapsedProvider.get());

    // The jump to the reading view consists of three parts: a Quran tab becomes active under the
    // surah's name, a scroll target is left for the verse, and the verse becomes the selected one.
    page->entryAction(QStringLiteral("mushaf"), 5);
    const WorkspaceTab& active = workspace().tabsProvider.get().active();
    EXPECT_EQ(active.kind, TabKind::quran);
    EXPECT_EQ(active.surah, 2);
    EXPECT_EQ(active.title, QStringLiteral("Die Kuh"));
    ASSERT_TRUE(quran().quranScrollTargetProvider.get());
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->ayah, 5);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 5}));

    // It has to be 2:255, the verse whose recitation file SetUp() puts into the assets.
    page->entryAction(QStringLiteral("recite"), 255);
    EXPECT_EQ(quran().playingAyahProvider.get(), (VerseRef{2, 255}));
}

} // namespace
} // namespace kalimor
