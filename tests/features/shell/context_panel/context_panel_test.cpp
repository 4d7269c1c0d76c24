// The context panel's frame over the fixture databases: its page kept in
// step with the page cell in both directions without a write coming back,
// what the first page shows for each active tab and context verse, and the
// notes and search pages' ways into their tabs.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

#include "app/features/shell/context_panel/context_panel.h"
#include "tests/features/shell/context_panel/panel_fixture.h"

namespace kalimor {
namespace {

using ContextPanelTest = test::PanelTest;

TEST_F(ContextPanelTest, APanelStartsOnTheCellsPageHeldToTheFourPages)
{
    for (const auto& [stored, shown] : {std::pair{0, 0}, {2, 2}, {3, 3}, {7, 3}, {-1, 0}}) {
        SCOPED_TRACE(stored);
        workspace().rightPanelTabProvider.set(stored);
        const auto frame = make<ContextPanelState>();
        EXPECT_EQ(frame->page(), shown);
        // Arriving there writes nothing: the cell keeps what it held.
        frame->viewMovedTo(shown);
        EXPECT_EQ(workspace().rightPanelTabProvider.get(), stored);
    }
    EXPECT_EQ(ContextPanelState::pageTitles(),
              (QStringList{QStringLiteral("Ressourcen"), QStringLiteral("Parallel"), QStringLiteral("Notizen"),
                           QStringLiteral("Suche")}));
}

TEST_F(ContextPanelTest, ATabWritesTheCellOnceThePagesHaveArrived)
{
    const auto frame = make<ContextPanelState>();
    QList<int> writes;
    const Subscription recorder =
        workspace().rightPanelTabProvider.listen([&](const int&, const int& next) { writes.append(next); });
    QSignalSpy pageChanged(frame.get(), &ContextPanelState::pageChanged);

    frame->selectPage(2);
    EXPECT_EQ(frame->page(), 2);
    EXPECT_EQ(pageChanged.size(), 1);
    // While the pages slide, nothing is written, also not when they pass
    // another page on the way.
    for (const qreal position : {0.0, 0.4, 1.0, 1.7})
        frame->viewMovedTo(position);
    EXPECT_TRUE(writes.isEmpty());
    frame->viewMovedTo(2.0);
    EXPECT_EQ(writes, QList<int>{2});
    // The write came back through the listener, which finds the page there.
    EXPECT_EQ(frame->page(), 2);
    EXPECT_EQ(pageChanged.size(), 1);
    frame->viewMovedTo(2.0);
    EXPECT_EQ(writes, QList<int>{2});

    // A tab beyond the bar is held to it.
    frame->selectPage(9);
    EXPECT_EQ(frame->page(), 3);
}

TEST_F(ContextPanelTest, APageChangeFromOutsideMovesThePagesAndWritesNothingBack)
{
    workspace().rightPanelTabProvider.set(3);
    const auto frame = make<ContextPanelState>();
    ASSERT_EQ(frame->page(), 3);
    int writes = 0;
    const Subscription recorder = workspace().rightPanelTabProvider.listen([&](const int&, const int&) { ++writes; });

    // A word picked in the reader brings "Ressourcen" forward.
    workspace().rightPanelTabProvider.set(0);
    EXPECT_EQ(frame->page(), 0);
    for (const qreal position : {2.5, 1.0, 0.2, 0.0})
        frame->viewMovedTo(position);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(workspace().rightPanelTabProvider.get(), 0);

    // Overtaken mid-move by a write from outside: the pages head there and
    // their arrival agrees with the cell.
    frame->selectPage(2);
    frame->viewMovedTo(0.6);
    workspace().rightPanelTabProvider.set(1);
    EXPECT_EQ(frame->page(), 1);
    frame->viewMovedTo(1.0);
    EXPECT_EQ(workspace().rightPanelTabProvider.get(), 1);
    EXPECT_EQ(writes, 2);
}

TEST_F(ContextPanelTest, TheFirstPageShowsTheVerseOnlyWithAVerseWhileAQuranTabIsActive)
{
    const auto frame = make<ContextPanelState>();
    QSignalSpy changed(frame.get(), &ContextPanelState::showsVerseChanged);
    struct Case {
        const char* name;
        TabKind kind;
        std::optional<VerseRef> verse;
        bool shows;
    };
    const Case cases[] = {
        {"quran with a verse", TabKind::quran, VerseRef{2, 255}, true},
        {"quran without a verse", TabKind::quran, std::nullopt, false},
        {"library with a verse", TabKind::library, VerseRef{2, 255}, false},
        {"tafsir with a verse", TabKind::tafsir, VerseRef{1, 1}, false},
        {"quran with a damaged verse", TabKind::quran, VerseRef{115, 1}, false},
        {"quran with verse 0", TabKind::quran, VerseRef{2, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        workspace().contextAyahProvider.set(std::nullopt);
        switch (c.kind) {
        case TabKind::quran:
            tabs().openQuran(2, QStringLiteral("Die Kuh"));
            break;
        case TabKind::tafsir:
            tabs().openTafsir(QStringLiteral("sundrel_en"), QStringLiteral("Sundrel · Die Kuh"), 2);
            break;
        default:
            tabs().openLibrary();
            break;
        }
        workspace().contextAyahProvider.set(c.verse);
        EXPECT_EQ(frame->showsVerse(), c.shows);
    }
    // One signal per change (on, then off), not per write of a cell.
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(ContextPanelTest, TheSearchPageOpensATabForTwoCharactersOrMore)
{
    const auto frame = make<ContextPanelState>();
    struct Case {
        QString text;
        std::optional<QString> query;
    };
    const Case cases[] = {
        {QStringLiteral("a"), std::nullopt},
        {QStringLiteral("  a  "), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("  ab  "), QStringLiteral("ab")},
        {QStringLiteral("Barmherzig"), QStringLiteral("Barmherzig")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const int before = int(tabs().get().tabs.size());
        EXPECT_EQ(frame->search(c.text), c.query.has_value());
        const TabsState& state = tabs().get();
        if (!c.query) {
            EXPECT_EQ(state.tabs.size(), before);
            continue;
        }
        ASSERT_EQ(state.tabs.size(), before + 1);
        EXPECT_EQ(state.active().kind, TabKind::search);
        EXPECT_EQ(state.active().query, c.query);
        EXPECT_EQ(state.active().title, QStringLiteral("Suche: ") + *c.query);
    }
    // The same query again opens another tab.
    const int before = int(tabs().get().tabs.size());
    frame->search(QStringLiteral("ab"));
    EXPECT_EQ(tabs().get().tabs.size(), before + 1);
}

TEST_F(ContextPanelTest, TheNotesPageOpensTheNotesCentre)
{
    const auto frame = make<ContextPanelState>();
    frame->openNotes();
    EXPECT_EQ(tabs().get().active().kind, TabKind::notes);
    const int count = int(tabs().get().tabs.size());
    tabs().openLibrary();
    frame->openNotes();
    EXPECT_EQ(tabs().get().tabs.size(), count);
    EXPECT_EQ(tabs().get().active().kind, TabKind::notes);
}

} // namespace
} // namespace kalimor
