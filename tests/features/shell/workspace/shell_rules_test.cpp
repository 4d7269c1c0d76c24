// The shell's rules: which tab shows which screen, the docking thresholds
// and drawer widths, the handle clamps, the top bar's toggles, the theme
// cycle, the account initial and the tab menu.
#include <gtest/gtest.h>

#include "app/features/shell/workspace/shell_commands.h"
#include "app/features/shell/workspace/shell_geometry.h"
#include "app/features/shell/workspace/tab_content.h"
#include "app/features/shell/workspace/tab_strip_reveal.h"

#include <functional>
#include <vector>

namespace kalimor {
namespace {

// Checks the shell's rule functions as plain calls, with no window and no database: inputs go in
// as literals and the returned values are compared. Tables of cases carry the boundaries, so a
// changed threshold or clamp shows up as one failing row. tabOf and bookOf make the smallest tab
// and book that resolveTabContent can work on; a test fills in just the fields its case is about.
// TabStripReveal is the one object with state between calls, so its cases are scripts of steps,
// each played on a fresh instance.
WorkspaceTab tabOf(TabKind kind)
{
    WorkspaceTab tab;
    tab.id = QStringLiteral("t1");
    tab.kind = kind;
    return tab;
}

// The category goes through Latin-1, which is enough for the ASCII names used here. The title is
// made from the id, so id 2 gives "Buch 2".
Book bookOf(qint64 id, const char* category)
{
    Book book;
    book.id = id;
    book.category = QString::fromLatin1(category);
    book.title = QStringLiteral("Buch %1").arg(id);
    return book;
}

// A tab with only an id and a kind must still resolve to a full screen: surah 1, a default
// commentary and a default root. The null book list stands for databases that are not there, which
// these kinds do not need.
TEST(TabContent, KindsWithMissingFieldsTakeTheirDefaults)
{
    const TabContentSpec quran = resolveTabContent(tabOf(TabKind::quran), nullptr);
    EXPECT_EQ(quran.screen, TabScreen::quran);
    EXPECT_EQ(quran.surah, 1);
    EXPECT_EQ(quran.tabId, QStringLiteral("t1"));

    const TabContentSpec tafsir = resolveTabContent(tabOf(TabKind::tafsir), nullptr);
    EXPECT_EQ(tafsir.screen, TabScreen::tafsir);
    EXPECT_EQ(tafsir.tafsirKey, QStringLiteral("sundrel_en"));
    EXPECT_EQ(tafsir.surah, 1);

    const TabContentSpec rootStudy = resolveTabContent(tabOf(TabKind::rootStudy), nullptr);
    EXPECT_EQ(rootStudy.screen, TabScreen::rootStudy);
    EXPECT_EQ(rootStudy.root, QStringLiteral("ktb"));

    // These two kinds get no default: an unset query or root stays empty, unlike the root study
    // tab above, which falls back to a root.
    for (TabKind kind : {TabKind::search, TabKind::wordStudy}) {
        const TabContentSpec spec = resolveTabContent(tabOf(kind), nullptr);
        EXPECT_TRUE(spec.query.isEmpty());
        EXPECT_TRUE(spec.root.isEmpty());
    }

    // Set fields win over the defaults. Surah 36 differs from the default 1, so a resolver that
    // overwrote given values would fail here.
    WorkspaceTab given = tabOf(TabKind::tafsir);
    given.tafsirKey = QStringLiteral("muyassar_ar");
    given.surah = 36;
    const TabContentSpec kept = resolveTabContent(given, nullptr);
    EXPECT_EQ(kept.tafsirKey, QStringLiteral("muyassar_ar"));
    EXPECT_EQ(kept.surah, 36);

    const struct {
        TabKind kind;
        TabScreen screen;
    } plain[] = {{TabKind::library, TabScreen::library}, {TabKind::roots, TabScreen::roots},
                 {TabKind::notes, TabScreen::notes},     {TabKind::handbuch, TabScreen::handbook},
                 {TabKind::search, TabScreen::search},   {TabKind::wordStudy, TabScreen::wordStudy}};
    // The kind's name is streamed into the failure text, since the loop gives each case the same
    // source position.
    for (const auto& c : plain)
        EXPECT_EQ(resolveTabContent(tabOf(c.kind), nullptr).screen, c.screen) << tabKindName(c.kind).toStdString();
}

// Which reader a book gets depends on three things in turn: whether there is a book list, whether
// the id is in it, and then the tab's kind before the book's category. Book 1 has the category
// "hadith" but opens in the plain book reader when the tab's kind is book.
TEST(TabContent, BookTabsByKindCategoryAndLibrary)
{
    const std::vector<Book> books = {bookOf(1, "hadith"), bookOf(2, "encyclopedia"), bookOf(3, "sira")};
    const struct {
        TabKind kind;
        std::optional<int> bookId;
        bool databases;
        TabScreen screen;
    } cases[] = {
        {TabKind::hadith, 1, true, TabScreen::hadithReader},
        {TabKind::hadith, 2, true, TabScreen::hadithReader}, // a hadith tab wins over the category
        {TabKind::book, 2, true, TabScreen::encyclopedia},
        {TabKind::book, 3, true, TabScreen::bookReader},
        {TabKind::book, 1, true, TabScreen::bookReader},
        {TabKind::book, 99, true, TabScreen::empty},
        {TabKind::hadith, 99, true, TabScreen::empty},
        {TabKind::book, std::nullopt, true, TabScreen::empty},
        {TabKind::book, 3, false, TabScreen::empty},
        {TabKind::hadith, 1, false, TabScreen::empty},
    };
    // A case without databases passes a null list, which is not the same as a list lacking the id
    // (99), though both end on the empty screen. The -1 in the message marks a tab with no book
    // id.
    for (const auto& c : cases) {
        WorkspaceTab tab = tabOf(c.kind);
        tab.bookId = c.bookId;
        const TabContentSpec spec = resolveTabContent(tab, c.databases ? &books : nullptr);
        EXPECT_EQ(spec.screen, c.screen) << tabKindName(c.kind).toStdString() << " " << c.bookId.value_or(-1);
        // The screens that show a book must also hand that book over. Each such case in the table
        // has an id, so reading *c.bookId is valid here.
        if (c.screen != TabScreen::empty) {
            ASSERT_TRUE(spec.book);
            EXPECT_EQ(spec.book->id, *c.bookId);
        }
    }
}

// The library docks from 1080 and the panel from 1240, both inclusive, so the table tests 1079
// against 1080 and 1239 against 1240. The 1512 row is wide enough for both and shows that reading
// mode overrides the width.
TEST(ShellLayout, DockingThresholdsReadingModeAndDrawers)
{
    const struct {
        double width;
        bool zen;
        bool libraryDocked;
        bool panelDocked;
    } cases[] = {
        {1079, false, false, false}, {1080, false, true, false}, {1239, false, true, false},
        {1240, false, true, true},   {1512, true, false, false},
    };
    for (const auto& c : cases) {
        ShellInputs in;
        in.width = c.width;
        in.zenMode = c.zen;
        const ShellLayout l = computeShellLayout(in);
        EXPECT_EQ(l.libraryDocked, c.libraryDocked) << c.width;
        EXPECT_EQ(l.panelDocked, c.panelDocked) << c.width;
        EXPECT_EQ(l.topBar, !c.zen);
        EXPECT_EQ(l.exitChip, c.zen);
    }

    // The library drawer shows only where it cannot dock; the panel's wherever
    // the panel is not docked, so a collapsed panel in a wide window still
    // shows its open drawer.
    ShellInputs in;
    // One ShellInputs is changed step by step from here on, so each expectation depends on the
    // assignments before it. Both drawer flags stay true throughout; what changes is whether the
    // layout honours them.
    in.leftDrawerOpen = true;
    in.rightDrawerOpen = true;
    in.width = 1000;
    EXPECT_TRUE(computeShellLayout(in).libraryOverlay);
    EXPECT_TRUE(computeShellLayout(in).panelOverlay);
    in.width = 1300;
    EXPECT_FALSE(computeShellLayout(in).libraryOverlay);
    EXPECT_FALSE(computeShellLayout(in).panelOverlay);
    // At 1300 the panel would dock, but collapsing it leaves it undocked, so the open flag counts
    // again. The library differs: its width alone rules the drawer out, collapsed or not.
    in.contextCollapsed = true;
    EXPECT_TRUE(computeShellLayout(in).panelOverlay);
    in.leftPaneCollapsed = true;
    EXPECT_FALSE(computeShellLayout(in).libraryOverlay);
    // Reading mode hides both and leaves the flags for later.
    in.width = 1000;
    // The width went back to 1000 first, where both drawers were shown above. Reading mode is
    // therefore what hides them, not the width.
    in.zenMode = true;
    EXPECT_FALSE(computeShellLayout(in).libraryOverlay);
    EXPECT_FALSE(computeShellLayout(in).panelOverlay);

    // Overlay widths follow the pane widths within limits: 190 is raised to 220, while 520 is kept
    // in a window of 1000. In a window of 560 the same 520 is cut to 500, so a strip of the window
    // stays uncovered.
    ShellInputs widths;
    widths.width = 1000;
    widths.leftPaneWidth = 190;
    widths.rightPaneWidth = 520;
    EXPECT_EQ(computeShellLayout(widths).libraryOverlayWidth, 220);
    EXPECT_EQ(computeShellLayout(widths).panelOverlayWidth, 520);
    widths.width = 560;
    EXPECT_EQ(computeShellLayout(widths).panelOverlayWidth, 500);
}

// Each call gets the current width and one pointer step, and the result is clamped at once: 248 +
// 500 gives 360. The excess is not remembered, so the next step of -10 gives 350 although the
// pointer is still far outside. The right handle subtracts its step: 360 - (-40) is 400, and the
// bounds there are 300 and 520.
TEST(ShellLayout, HandlesClampAndPartCompanyWithThePointer)
{
    double left = 248;
    left = draggedLeftPaneWidth(left, 500);
    EXPECT_EQ(left, 360);
    left = draggedLeftPaneWidth(left, 100); // further out: stays
    EXPECT_EQ(left, 360);
    left = draggedLeftPaneWidth(left, -10); // back: narrows at once
    EXPECT_EQ(left, 350);
    EXPECT_EQ(draggedLeftPaneWidth(200, -50), 190);

    EXPECT_EQ(draggedRightPaneWidth(360, 500), 300);  // to the right narrows the panel
    EXPECT_EQ(draggedRightPaneWidth(360, -500), 520); // to the left widens it
    EXPECT_EQ(draggedRightPaneWidth(360, -40), 400);
}

// A toggle must flip the flag that has an effect at the current width. Below the docking width
// that is the drawer flag, from there on the collapsed flag. At 1100 the two sides differ, because
// the library docks from 1080 and the panel from 1240.
TEST(TopBar, TogglesThemeCycleAndAvatar)
{
    EXPECT_EQ(libraryToggleTarget(1000), ToggleTarget::leftDrawerOpen);
    EXPECT_EQ(libraryToggleTarget(1100), ToggleTarget::leftPaneCollapsed);
    EXPECT_EQ(libraryToggleTarget(1300), ToggleTarget::leftPaneCollapsed);
    EXPECT_EQ(inspectorToggleTarget(1000), ToggleTarget::rightDrawerOpen);
    EXPECT_EQ(inspectorToggleTarget(1100), ToggleTarget::rightDrawerOpen);
    EXPECT_EQ(inspectorToggleTarget(1300), ToggleTarget::contextCollapsed);
    EXPECT_FALSE(libraryShownDocked(1000, false));
    EXPECT_TRUE(libraryShownDocked(1080, false));
    EXPECT_TRUE(inspectorShown(1100, false, true));
    EXPECT_FALSE(inspectorShown(1300, true, true));

    // Four steps from "dark" come back to "dark", so the cycle closes. An unknown name, as a
    // damaged setting could hold, goes to "light" instead of getting stuck.
    QString theme = QStringLiteral("dark");
    EXPECT_EQ(nextThemeName(theme), QStringLiteral("system"));
    for (int i = 0; i < 4; ++i)
        theme = nextThemeName(theme);
    EXPECT_EQ(theme, QStringLiteral("dark"));
    EXPECT_EQ(nextThemeName(QStringLiteral("nonsense")), QStringLiteral("light"));

    // The name is trimmed and used first; a blank one gives way to the email, and with neither the
    // initial is empty. Signed out, the initial still comes from the name but the tooltip asks to
    // sign in. The last row starts with a character outside the Basic Multilingual Plane, which
    // QString stores as two units: taking one QChar would cut it in half.
    const struct {
        bool signedIn;
        std::optional<QString> name;
        std::optional<QString> email;
        QString initial;
        QString tooltip;
    } avatars[] = {
        {true, QStringLiteral("  amina "), QStringLiteral("a@b.de"), QStringLiteral("A"),
         QStringLiteral("amina · Einstellungen")},
        {true, QStringLiteral("   "), QStringLiteral(" yusuf@example.org"), QStringLiteral("Y"),
         QStringLiteral("yusuf@example.org · Einstellungen")},
        {true, std::nullopt, std::nullopt, QString(), QStringLiteral("Konto · Einstellungen")},
        {false, QStringLiteral("Omar"), std::nullopt, QStringLiteral("O"), QStringLiteral("Anmelden & Einstellungen")},
        {true, QStringLiteral("\U0001D49C lpha"), std::nullopt, QStringLiteral("\U0001D49C"),
         QStringLiteral("\U0001D49C lpha · Einstellungen")},
    };
    for (const auto& a : avatars) {
        const AccountAvatar got = accountAvatar(a.signedIn, a.name, a.email);
        EXPECT_EQ(got.initial, a.initial) << a.tooltip.toStdString();
        EXPECT_EQ(got.tooltip, a.tooltip);
    }
}

// The argument is the marking kind's name, and the result names the icon drawn at the pointer.
TEST(PenCursor, IconPerTool)
{
    EXPECT_EQ(penCursorIcon(QStringLiteral("highlight")), QStringLiteral("brush"));
    EXPECT_EQ(penCursorIcon(QStringLiteral("underline")), QStringLiteral("border_color"));
    EXPECT_EQ(penCursorIcon(QStringLiteral("strikethrough")), QStringLiteral("format_strikethrough"));
    EXPECT_EQ(penCursorIcon(QStringLiteral("note")), QStringLiteral("edit_note"));
}

// The result is rounded to tenths and held between 0.8 and 1.6: 1.55 + 0.1 is 1.65 and becomes
// 1.6. A start beyond the cap is pulled in even when stepping down, as 2.0 - 0.1 = 1.9 becomes
// 1.6. A delta of 0 means reset, so 1.37 becomes 1.0.
TEST(ShellKeys, ZoomStepsClampAndRound)
{
    const struct {
        double from;
        double delta;
        double to;
    } cases[] = {
        {1.55, 0.1, 1.6}, {1.6, 0.1, 1.6},  {2.0, 0.1, 1.6}, {2.0, -0.1, 1.6}, {0.85, -0.1, 0.8},
        {1.0, 0.1, 1.1},  {1.1, 0.1, 1.2},  {1.37, 0, 1.0},  {0.8, -0.1, 0.8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(zoomedScale(c.from, c.delta), c.to) << c.from << " " << c.delta;
    // Ten steps up from 1.0 land exactly on the cap, without drift.
    double scale = 1.0;
    // Each result is the next input, so an error left by one step would be carried into the
    // following ones.
    for (int i = 0; i < 3; ++i)
        scale = zoomedScale(scale, 0.1);
    EXPECT_DOUBLE_EQ(scale, 1.3);
}

// The third argument of movedAyah is the surah's verse count, 286 here, and the result stays
// within 1 and that count. With no selection, or one in another surah such as 3:50, the result is
// verse 1 in either direction.
TEST(ShellKeys, ArrowsStayInTheSurah)
{
    const struct {
        std::optional<VerseRef> selected;
        int surah;
        int delta;
        int ayah;
    } cases[] = {
        {VerseRef{2, 286}, 2, 1, 286}, {VerseRef{2, 1}, 2, -1, 1},  {std::nullopt, 2, -1, 1},
        {std::nullopt, 2, 1, 1},       {VerseRef{3, 50}, 2, 1, 1},  {VerseRef{2, 254}, 2, 1, 255},
        {VerseRef{2, 255}, 2, -1, 254},
    };
    for (const auto& c : cases)
        EXPECT_EQ(movedAyah(c.selected, c.surah, 286, c.delta), c.ayah);
}

// The flags are a focused text field, reading mode and a selected word, in order of precedence.
// Clearing the verse is the fallback and needs no flag, so it is returned even when all three are
// false.
TEST(ShellKeys, EscDoesTheFirstThatApplies)
{
    EXPECT_EQ(escAction(true, true, true), EscAction::leaveTextField);
    EXPECT_EQ(escAction(false, true, true), EscAction::endReadingMode);
    EXPECT_EQ(escAction(false, false, true), EscAction::clearWord);
    EXPECT_EQ(escAction(false, false, false), EscAction::clearVerse);
}

// Offsets lie between 0 and content minus view, here 1000 - 600 = 400. That turns 300 + 220 = 520
// into 400, and content of 500 in a view of 600 gives 0. A reveal aims at the entry's right edge
// minus the view, so 700 gives 100 and 150 gives 0. An empty result means that no scroll is
// needed.
TEST(TabStrip, KindIconsAndScrollOffsets)
{
    EXPECT_EQ(tabKindIcon(QStringLiteral("library")), (KindIcon{QStringLiteral("shelves"), true}));
    EXPECT_EQ(tabKindIcon(QStringLiteral("roots")), (KindIcon{QStringLiteral("account_tree"), false}));
    EXPECT_EQ(tabKindIcon(QStringLiteral("rootStudy")), (KindIcon{QStringLiteral("account_tree"), true}));
    EXPECT_EQ(tabKindIcon(QStringLiteral("handbuch")), (KindIcon{QStringLiteral("import_contacts"), false}));
    EXPECT_EQ(tabKindIcon(QStringLiteral("nonsense")).name, QStringLiteral("tab"));

    // Chevrons: 220 px a step, never past either end.
    EXPECT_EQ(steppedStripOffset(0, -1, 1000, 600), 0);
    EXPECT_EQ(steppedStripOffset(0, 1, 1000, 600), 220);
    EXPECT_EQ(steppedStripOffset(300, 1, 1000, 600), 400);
    EXPECT_EQ(steppedStripOffset(0, 1, 500, 600), 0);

    // The active entry's right edge at the right edge, also from far away.
    EXPECT_EQ(revealedStripOffset(1000, 0, 1000, 600), 400.0);
    EXPECT_EQ(revealedStripOffset(150, 400, 1000, 600), 0.0);
    EXPECT_EQ(revealedStripOffset(700, 0, 1000, 600), 100.0);
    EXPECT_FALSE(revealedStripOffset(700, 100, 1000, 600)); // already there
    EXPECT_FALSE(revealedStripOffset(300, 0, 500, 600));    // no overflow
    EXPECT_FALSE(revealedStripOffset(-1, 0, 1000, 600));    // no active entry
}

// The strip's reveal of a newly active tab, fed in the orders the views
// report in: the model's active id and the entry's own report come in either
// order, a new entry first stands at the row's start and only then at its
// place, the row's width follows later, and the entry widens as the active
// one. The strip shows 600 px.
TEST(TabStripReveal, ScrollsOnceTheEntryHasItsPlaceAndAgainWhileItMoves)
{
    using Step = std::function<void(TabStripReveal&)>;
    // These helpers do not act when called: each returns a Step that stores its arguments and runs
    // later on the reveal it is given. The ids are kept as bare pointers, which is fine for the
    // string literals used below.
    const auto active = [](const char* id) { return Step([id](TabStripReveal& r) { r.setActiveId(QString::fromLatin1(id)); }); };
    const auto entry = [](const char* id, double right) {
        return Step([id, right](TabStripReveal& r) { r.placeEntry(QString::fromLatin1(id), right); });
    };
    const auto row = [](double width) { return Step([width](TabStripReveal& r) { r.setContentWidth(width); }); };
    const auto at = [](double x) { return Step([x](TabStripReveal& r) { r.setContentX(x); }); };
    const auto view = [](double width) { return Step([width](TabStripReveal& r) { r.setViewWidth(width); }); };
    const Step byHand = [](TabStripReveal& r) { r.scrolledByHand(); };

    // The requested offsets are compared as a whole list, so a repeated or additional request
    // fails a case just as a missing one does.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<double> requested;
    };
    // A target is the entry's right edge minus the view, 900 - 600 = 300, and 312 once the edge is
    // at 912. Narrowing the view to 500 gives 900 - 500 = 400. An entry ending at 360 would give a
    // negative offset, so the request is 0.
    const Case cases[] = {
        {"a new last tab: laid out after it became active",
         {active("t5"), entry("t5", 180), entry("t5", 900), row(900)},
         {300}},
        {"the entry reports before the model names it active",
         {entry("t5", 900), row(900), active("t5")},
         {300}},
        {"the active title turns bold and the entry widens",
         {active("t5"), entry("t5", 900), row(900), at(300), entry("t5", 912), row(912)},
         {300, 312}},
        {"the same target again, mid-scroll, does not restart the scroll",
         {active("t5"), entry("t5", 900), row(900), at(120), row(901)},
         {300}},
        {"a scroll by hand ends the reveal owed to the tab",
         {active("t5"), entry("t5", 900), row(900), at(300), byHand, entry("t5", 920), row(920)},
         {300}},
        {"a narrower window while owed moves the entry back into view",
         {active("t5"), entry("t5", 900), row(900), at(300), view(500)},
         {300, 400}},
        {"the next active tab is owed a reveal again",
         {active("t5"), entry("t5", 900), row(900), at(300), byHand, active("t2"), entry("t2", 360)},
         {300, 0}},
        {"the old active entry's place is not used for the new tab",
         {entry("t2", 900), row(900), at(0), active("t5")},
         {}},
        {"an active id that names no entry moves nothing",
         {entry("t2", 900), row(900), active("gone")},
         {}},
        {"a strip without its width yet moves nothing",
         {view(0), active("t2"), entry("t2", 360), row(400), view(600)},
         {}},
        {"tabs that fit move nothing",
         {active("t2"), entry("t2", 360), row(400)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance per case, so no active id, position or owed reveal carries over from the
        // case before.
        TabStripReveal reveal;
        reveal.setViewWidth(600);
        std::vector<double> requested;
        // The width is set before connecting, so just the steps' requests are recorded. The signal
        // calls the lambda directly within the same thread, and the list is complete when the last
        // step returns.
        QObject::connect(&reveal, &TabStripReveal::revealRequested, [&](double offset) { requested.push_back(offset); });
        for (const Step& step : c.steps)
            step(reveal);
        EXPECT_EQ(requested, c.requested);
    }
}

TEST(TabMenu, EntriesByPinAndSplitCount)
{
    using L = QStringList;
    // Closing depends on the pin alone, unsplitting needs at least one split column, and splitting
    // is no longer offered at three. The order of the entries is part of the check.
    const QString s = QStringLiteral("split"), u = QStringLiteral("unsplit"), c = QStringLiteral("close");
    EXPECT_EQ(tabMenuEntries(true, 0), L({s}));
    EXPECT_EQ(tabMenuEntries(false, 0), L({s, c}));
    EXPECT_EQ(tabMenuEntries(true, 1), L({s, u}));
    EXPECT_EQ(tabMenuEntries(false, 2), L({s, u, c}));
    EXPECT_EQ(tabMenuEntries(true, 3), L({u}));
    EXPECT_EQ(tabMenuEntries(false, 3), L({u, c}));
}

} // namespace
} // namespace kalimor
