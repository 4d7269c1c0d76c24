// The command palette's panel over the fixture databases, driven by keys and
// the pointer as a user would: opening shows the suggestions and their count,
// the selection starts at the first hit on every change of text and stops at
// both ends, Enter runs one hit once (also right after a quick last
// keystroke, also with the keypad's Enter, also pressed again while the panel
// fades), a click runs the row clicked, and Esc closes without running
// anything. On the shipped content, the panel is rendered with each group
// filled into the build tree's renders/palette/ for a person to look at.
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/data/db.h"
#include "app/features/shell/palette/command_palette.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

class PaletteViewBase : public ::testing::Test {
protected:
    void TearDown() override
    {
        view_.reset();
        window_.reset();
        engine_.reset();
        shipped_.reset();
        fixture_.close();
    }

    WorkspaceProviders& workspace() { return app().providers().workspace; }
    QuranProviders& quran() { return app().providers().quran; }

    // The palette as the shell makes it, in a shown window.
    void showView(QSize size = {1000, 760})
    {
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent host(engine_.get());
        host.setData("import QtQuick\nimport Kalimor\nimport Kalimor.Shell\nRectangle { color: Theme.colors.background\n"
                     " property alias palette: palette\n CommandPalette { id: palette } }",
                     QUrl());
        view_.reset(qobject_cast<QQuickItem*>(host.create()));
        ASSERT_TRUE(view_) << host.errorString().toStdString();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(size);
        view_->setParentItem(window_->contentItem());
        view_->setSize(window_->size());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        panel_ = view_->property("palette").value<QObject*>();
        ASSERT_NE(panel_, nullptr);
        state_ = panel_->property("controller").value<CommandPaletteState*>();
        ASSERT_NE(state_, nullptr);
    }

    void openView()
    {
        QMetaObject::invokeMethod(panel_, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel_->property("opened").toBool(); }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return field() && field()->hasActiveFocus(); }, 2000));
    }

    QQuickItem* field() const { return test::findItem(window_->contentItem(), QStringLiteral("paletteField")); }
    bool viewOpen() const { return panel_->property("visible").toBool(); }

    void typeText(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(window_.get(), c.toLatin1());
    }

    // What the list shows: headers as "# <label>", hits by their title.
    QStringList shownRows() const
    {
        QStringList out;
        const auto& rows = state_->rows()->records();
        for (const PaletteRow& r : rows)
            out.append(r.header ? QStringLiteral("# ") + r.label : r.title);
        return out;
    }

    int searchTabs()
    {
        int n = 0;
        for (const WorkspaceTab& t : app().providers().workspace.tabsProvider.get().tabs)
            n += t.kind == TabKind::search;
        return n;
    }

    // The root in use: over the shipped content, else over the fixture.
    test::TestApp& app() { return shipped_ ? *shipped_ : fixture_.app(); }

    std::unique_ptr<test::TestApp> shipped_;
    test::FixtureApp fixture_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> view_;
    QObject* panel_ = nullptr;
    CommandPaletteState* state_ = nullptr;
};

class CommandPaletteTest : public PaletteViewBase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open([](const QString& dbDir) {
            // Seven surahs at least, for the seven suggestions.
            Database quran =
                Database::open(QDir(dbDir).filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
            for (int n = 3; n <= 7; ++n)
                quran
                    .query(QStringLiteral("INSERT INTO surahs (id, name_ar, name_translit, name_de, name_en, ayah_count, "
                                          "revelation) VALUES (?1, 'سورة', ?2, ?3, 'Test', 10, 'Meccan')"),
                           n, QStringLiteral("Test-") + QString::number(n),
                           QStringLiteral("Sure Nummer ") + QString::number(n))
                    .run();
        }));
        showView();
    }
};

TEST_F(CommandPaletteTest, OpeningShowsTheSevenSuggestions)
{
    openView();
    EXPECT_EQ(field()->property("text").toString(), QString());
    EXPECT_EQ(field()->property("placeholderText").toString(),
              s("Sure, Vers (2:255 · „Bakara 255\"), Buch oder Tafsir …"));
    const QStringList rows = shownRows();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], s("# VORSCHLÄGE"));
    EXPECT_EQ(rows[1], s("Die Eröffnende  ·  Sure 1"));
    EXPECT_EQ(rows[7], s("Sure Nummer 7  ·  Sure 7"));
    EXPECT_EQ(state_->selectedIndex(), 0);
    EXPECT_EQ(state_->selectedRow(), 1);
    auto* count = test::findItem(window_->contentItem(), QStringLiteral("paletteCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->property("text").toString(), s("7 Treffer"));
}

TEST_F(CommandPaletteTest, TheSelectionStopsAtBothEndsAndRestartsOnTyping)
{
    openView();
    QTest::keyClick(window_.get(), Qt::Key_Up);
    EXPECT_EQ(state_->selectedIndex(), 0);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(window_.get(), Qt::Key_Down);
    EXPECT_EQ(state_->selectedIndex(), 6);
    // Typing selects the first hit of the new list, whatever was selected.
    typeText(QStringLiteral("Nu"));
    EXPECT_EQ(state_->selectedIndex(), 0);
    state_->flush();
    EXPECT_EQ(state_->selectedIndex(), 0);
    // Five surahs and the full search: the count leaves the full search out.
    typeText(QStringLiteral("mmer"));
    state_->flush();
    EXPECT_EQ(shownRows().count(s("# SUREN")), 1);
    EXPECT_EQ(state_->countedHits(), 5);
    EXPECT_EQ(state_->hitCount(), 6);
    EXPECT_EQ(state_->countLabel(), s("5 Treffer"));
    // A text with no hit at all: "Keine Treffer", and the keys keep 0.
    state_->setText(s("xqxq"));
    state_->flush();
    EXPECT_EQ(state_->countLabel(), s("0 Treffer"));
    QTest::keyClick(window_.get(), Qt::Key_Down);
    EXPECT_EQ(state_->selectedIndex(), 0);
}

TEST_F(CommandPaletteTest, EnterRightAfterTheLastKeystrokeJumpsToThatVerse)
{
    openView();
    QSignalSpy closing(state_, &CommandPaletteState::closeRequested);
    // Typed and entered within one event loop turn: the list of "2:25" is
    // never what Enter acts on.
    typeText(QStringLiteral("2:255"));
    QTest::keyClick(window_.get(), Qt::Key_Return);
    EXPECT_EQ(closing.count(), 1);
    const WorkspaceTab& active = workspace().tabsProvider.get().active();
    EXPECT_EQ(active.kind, TabKind::quran);
    EXPECT_EQ(active.surah, 2);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (std::optional<VerseRef>(VerseRef{2, 255})));
    ASSERT_TRUE(quran().quranScrollTargetProvider.get());
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, 2);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->ayah, 255);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));
}

TEST_F(CommandPaletteTest, EnterOpensExactlyOneSearchTab)
{
    openView();
    const int before = searchTabs();
    // "xqxq" finds nothing but the full search.
    typeText(QStringLiteral("xqxq"));
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTest::keyClick(window_.get(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(window_.get(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));
    EXPECT_EQ(searchTabs(), before + 1);
    EXPECT_EQ(workspace().tabsProvider.get().active().query, std::optional<QString>(s("xqxq")));

    // The keypad's Enter alone does it as well, on the next opening.
    openView();
    typeText(QStringLiteral("xqxz"));
    QTest::keyClick(window_.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));
    EXPECT_EQ(searchTabs(), before + 2);
}

TEST_F(CommandPaletteTest, EscClosesWithoutRunningAnything)
{
    openView();
    const QString activeId = workspace().tabsProvider.get().activeId;
    const int tabs = static_cast<int>(workspace().tabsProvider.get().tabs.size());
    typeText(QStringLiteral("2:255"));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));
    EXPECT_EQ(workspace().tabsProvider.get().activeId, activeId);
    EXPECT_EQ(workspace().tabsProvider.get().tabs.size(), tabs);
    EXPECT_FALSE(workspace().contextAyahProvider.get().has_value());

    // The next opening starts afresh.
    openView();
    EXPECT_EQ(field()->property("text").toString(), QString());
    EXPECT_EQ(shownRows().value(0), s("# VORSCHLÄGE"));
}

TEST_F(CommandPaletteTest, AClickRunsTheRowClicked)
{
    openView();
    // The fourth suggestion's row, found by its title.
    QQuickItem* list = test::findItem(window_->contentItem(), QStringLiteral("paletteList"));
    ASSERT_NE(list, nullptr);
    QTest::qWait(50);
    // Rows are 30 (header) and 48 px high below a 6 px top margin.
    const QPointF inList(list->width() / 2, 6 + 30 + 3 * 48 + 24);
    const QPoint at = list->mapToScene(inList).toPoint();
    // A pointer resting over the list at the opening selects nothing; one
    // that moves onto a row selects it.
    QTest::mouseMove(window_.get(), at + QPoint(0, -48));
    QTest::qWait(50);
    EXPECT_EQ(state_->selectedIndex(), 0);
    QTest::mouseMove(window_.get(), at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state_->selectedIndex() == 3; }, 1000));
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at);
    const WorkspaceTab& active = workspace().tabsProvider.get().active();
    EXPECT_EQ(active.kind, TabKind::quran);
    EXPECT_EQ(active.surah, 4);
    // A surah hit leaves the context verse alone.
    EXPECT_FALSE(workspace().contextAyahProvider.get().has_value());
}

TEST_F(CommandPaletteTest, CtrlKInTheShellOpensItAndEnterLandsOnTheVerse)
{
    test::ShownView shell;
    QString error;
    ASSERT_TRUE(shell.show(QStringLiteral("Shell/workspace/AppShell.qml"), {}, QSize(1280, 820),
                           app().theme().colors().background, &error))
        << error.toStdString();
    shell.item()->forceActiveFocus();
    QTest::keyClick(shell.window(), Qt::Key_K, Qt::ControlModifier);
    QQuickItem* paletteField = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            paletteField = test::findItem(shell.window()->contentItem(), QStringLiteral("paletteField"));
            return paletteField && paletteField->hasActiveFocus();
        },
        2000));
    // A second Ctrl+K while it is open must not disturb it.
    QTest::keyClick(shell.window(), Qt::Key_K, Qt::ControlModifier);
    for (const char c : std::string("2:255"))
        QTest::keyClick(shell.window(), c);
    QTest::keyClick(shell.window(), Qt::Key_Return);
    EXPECT_EQ(workspace().tabsProvider.get().active().kind, TabKind::quran);
    EXPECT_EQ(workspace().tabsProvider.get().active().surah, 2);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (std::optional<VerseRef>(VerseRef{2, 255})));
    // Gone after its fade.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !test::findItem(shell.window()->contentItem(), QStringLiteral("paletteField")); }, 3000));
}

// On the shipped content: one picture per group, for a person to look at.
class PaletteRenderTest : public PaletteViewBase {
protected:
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("library.db")))
            GTEST_SKIP() << "the content is not built";
        shipped_ = test::openShippedContent();
        ASSERT_NE(shipped_, nullptr) << "the databases did not open";
        QDir().mkpath(QStringLiteral(KALIMOR_RENDER_DIR "/palette"));
    }
};

TEST_F(PaletteRenderTest, EachGroupFilled)
{
    struct Shot {
        const char* name;
        const char* query;
        const char* group; // a header the picture must show
        bool dark;
        int downs = 0; // Down presses, to bring later groups into view
    };
    const Shot shots[] = {
        {"suggestions", "", "# VORSCHLÄGE", false},
        {"verse", "2:255", "# SPRUNG", false},
        {"name_verse", "Bakara 255", "# SPRUNG", true},
        {"surahs", "al", "# SUREN", false},
        {"books", "Buchari", "# BÜCHER", false},
        {"tafsir", "Tafsir", "# TAFSIR", true},
        {"texts", "Barmherzigkeit", "# VERSE & INHALTE", false, 3},
        {"words", "Barmherz", "# WÖRTER", true, 11},
        {"arabic", "الرحمن", "# AKTIONEN", false},
        {"none", "2:", "# AKTIONEN", false},
    };
    showView({1280, 820});
    for (const Shot& shot : shots) {
        app().theme().setAppTheme(shot.dark ? QStringLiteral("dark") : QStringLiteral("light"));
        openView();
        state_->setText(s(shot.query));
        field()->setProperty("text", s(shot.query));
        state_->flush();
        for (int i = 0; i < shot.downs; ++i)
            QTest::keyClick(window_.get(), Qt::Key_Down);
        QTest::qWait(250);
        EXPECT_TRUE(shownRows().contains(s(shot.group))) << shot.name << ": " << shownRows().join(" | ").toStdString();
        const QImage image = window_->grabWindow();
        EXPECT_FALSE(image.isNull());
        image.save(QStringLiteral(KALIMOR_RENDER_DIR "/palette/") + QString::fromLatin1(shot.name) +
                   QStringLiteral(".png"));
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));
    }
}

} // namespace
} // namespace kalimor
