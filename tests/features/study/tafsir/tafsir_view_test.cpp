// The tafsir tab on the shipped content, in the dark theme, in an offscreen
// window: the bar keeps its tools from 880 of its own width and folds them
// into "Werkzeuge" below it, the tools menu opens from its button, and an
// Arabic tafsir's page reads right to left. Each state is also kept as a
// picture in the build tree's renders/tafsir/ for a person to look at.
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/features/reading/markings/annotated_text.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

constexpr int kHeight = 900;

// The shown items below `root` whose objectName is `name`, through the item
// tree (a list's rows are not its QObject children).
class TafsirViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("tafsir.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        app_->theme().setAppTheme(QStringLiteral("dark"));
        QDir().mkpath(renderDir());
    }

    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/tafsir"); }

    // A shown tafsir tab of `key` at `surah`, `width` wide.
    void openTab(const QString& key, int surah, int width)
    {
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Study/tafsir/TafsirTabScreen.qml"),
                               {{QStringLiteral("tabId"), QStringLiteral("tafsir-test")},
                                {QStringLiteral("tafsirKey"), key},
                                {QStringLiteral("surah"), surah}},
                               QSize(width, kHeight), app_->theme().roles().surface, &error))
            << error.toStdString();
        screen_ = view_.item();
        window_ = view_.window();
        settle();
        // The theme's roles follow a theme change only once it has settled.
        window_->setColor(app_->theme().roles().surface);
        settle();
    }

    void settle() { QTest::qWait(300); }

    // The popup named `name` once it is made and open; null if it does not
    // open within two seconds.
    QObject* openedPopup(const char* name)
    {
        QObject* popup = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                popup = screen_->findChild<QObject*>(QLatin1String(name));
                return popup && popup->property("opened").toBool();
            },
            2000);
        return opened ? popup : nullptr;
    }

    QObject* state() const { return screen_->property("screenState").value<QObject*>(); }

    void save(const QString& name)
    {
        const QImage image = window_->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(renderDir() + u'/' + name + QStringLiteral(".png")));
    }

    std::unique_ptr<test::TestApp> app_;
    test::ShownView view_;
    QQuickWindow* window_ = nullptr;
    QQuickItem* screen_ = nullptr;
};

// The bar's own width decides, 879 against 880.
TEST_F(TafsirViewTest, ToolsFoldIntoTheMenuBelow880)
{
    struct Case {
        int width;
        bool wide;
    };
    for (const Case c : {Case{879, false}, Case{880, true}, Case{1400, true}}) {
        SCOPED_TRACE(c.width);
        openTab(QStringLiteral("sundrel_en"), 2, c.width);
        ASSERT_GT(state()->property("visibleCount").toInt(), 0);
        EXPECT_EQ(test::shownItems(screen_, QStringLiteral("wideTools")).size(), c.wide ? 1 : 0);
        EXPECT_EQ(test::shownItems(screen_, QStringLiteral("filterField")).size(), c.wide ? 1 : 0);
        EXPECT_EQ(test::shownItems(screen_, QStringLiteral("toolsButton")).size(), c.wide ? 0 : 1);
        EXPECT_FALSE(test::shownItems(screen_, QStringLiteral("tafsirEntry")).isEmpty());
        save(QStringLiteral("tab-%1").arg(c.width));
    }
}

// Nothing in the bar is drawn over anything else at any column width, the
// whole bar stays inside the column, and the title keeps a readable room:
// the tools give way (the label of "Werkzeuge", then a line of their own)
// before the title is cut. 560 is a split column's narrowest.
TEST_F(TafsirViewTest, BarGivesWayToTheTitle)
{
    for (const char* theme : {"dark", "light"}) {
        app_->theme().setAppTheme(QString::fromLatin1(theme));
        for (const int width : {560, 620, 700, 860, 879, 880, 1000, 1400}) {
            SCOPED_TRACE(std::string(theme) + " " + std::to_string(width));
            openTab(QStringLiteral("sundrel_en"), 2, width);
            auto* bar = screen_->findChild<QQuickItem*>(QStringLiteral("tafsirIdentityBar"));
            ASSERT_NE(bar, nullptr);
            const auto rectOf = [bar](QQuickItem* item) {
                return item->mapRectToItem(bar, QRectF(0, 0, item->width(), item->height()));
            };
            const auto only = [this](const char* name) {
                const QList<QQuickItem*> items = test::shownItems(screen_, QString::fromLatin1(name));
                return items.size() == 1 ? items.first() : nullptr;
            };
            QQuickItem* title = only("tafsirTitle");
            QQuickItem* previous = only("previousSurah");
            QQuickItem* tools = only(width < 880 ? "narrowTools" : "wideTools");
            ASSERT_TRUE(title && previous && tools);
            const QRectF titleRect = rectOf(title);
            const QRectF toolsRect = rectOf(tools);
            const QRectF navRect = rectOf(previous);
            EXPECT_GE(titleRect.width(), std::min<qreal>(title->implicitWidth(), 180));
            EXPECT_LE(titleRect.right(), navRect.left());
            EXPECT_LE(toolsRect.right(), bar->width());
            EXPECT_GE(toolsRect.left(), 0);
            // Beside the title the tools start after the chevrons; on a line
            // of their own they lie below them.
            if (toolsRect.top() < navRect.bottom()) {
                EXPECT_GE(toolsRect.left(), navRect.right());
            }
            EXPECT_LE(toolsRect.bottom(), bar->height());
            save(QStringLiteral("bar-%1-%2").arg(QString::fromLatin1(theme)).arg(width));
        }
    }
}

// A choice in "Quelle" closes the menu and switches the tab.
TEST_F(TafsirViewTest, SourceMenuClosesAfterAChoice)
{
    openTab(QStringLiteral("sundrel_en"), 2, 1400);
    const QList<QQuickItem*> buttons = test::shownItems(screen_, QStringLiteral("sourceButton"));
    ASSERT_EQ(buttons.size(), 1);
    QTest::mouseClick(window_, Qt::LeftButton, {},
                      buttons.first()->mapToScene(QPointF(buttons.first()->width() / 2, 14)).toPoint());
    QObject* menu = openedPopup("sourceMenu");
    ASSERT_NE(menu, nullptr);
    // The first entry that is not the tafsir shown.
    QQuickItem* other = nullptr;
    QString otherKey;
    const QVariantList tafsirs = state()->property("tafsirs").toList();
    for (int i = 0; i < tafsirs.size() && !other; ++i) {
        if (tafsirs[i].toMap().value(QStringLiteral("current")).toBool())
            continue;
        ASSERT_TRUE(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, other), Q_ARG(int, i)));
        otherKey = tafsirs[i].toMap().value(QStringLiteral("key")).toString();
    }
    ASSERT_NE(other, nullptr);
    settle();
    QTest::mouseClick(window_, Qt::LeftButton, {}, other->mapToScene(QPointF(other->width() / 2, other->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 2000));
    EXPECT_EQ(state()->property("tafsirKey").toString(), otherKey);
}

// Typing in the filter field and then tapping a verse chip: the jump clears
// the filter, and the field shows it cleared although it still has the focus.
TEST_F(TafsirViewTest, VerseChipClearsTheFilterField)
{
    openTab(QStringLiteral("sundrel_en"), 2, 1400);
    const QList<QQuickItem*> fields = test::shownItems(screen_, QStringLiteral("filterField"));
    ASSERT_EQ(fields.size(), 1);
    QQuickItem* field = fields.first();
    QTest::mouseClick(window_, Qt::LeftButton, {}, field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 2000));
    for (const char c : {'A', 'l', 'l', 'a', 'h'})
        QTest::keyClick(window_, c);
    settle();
    ASSERT_EQ(state()->property("filterText").toString(), QStringLiteral("Allah"));
    const QList<QQuickItem*> chips = test::shownItems(screen_, QStringLiteral("tafsirVerseChip"));
    ASSERT_FALSE(chips.isEmpty());
    QTest::mouseClick(window_, Qt::LeftButton, {},
                      chips.first()->mapToScene(QPointF(chips.first()->width() / 2, chips.first()->height() / 2)).toPoint());
    settle();
    EXPECT_TRUE(state()->property("filterText").toString().isEmpty());
    EXPECT_TRUE(field->property("text").toString().isEmpty());
}

TEST_F(TafsirViewTest, ToolsButtonOpensItsMenu)
{
    openTab(QStringLiteral("sundrel_en"), 2, 879);
    const QList<QQuickItem*> buttons = test::shownItems(screen_, QStringLiteral("toolsButton"));
    ASSERT_EQ(buttons.size(), 1);
    // The menu is made at its first opening, not with the tab.
    EXPECT_EQ(screen_->findChild<QObject*>(QStringLiteral("toolsMenu")), nullptr);
    const QPointF centre = buttons.first()->mapToScene(QPointF(buttons.first()->width() / 2, buttons.first()->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
    QObject* menu = openedPopup("toolsMenu");
    ASSERT_NE(menu, nullptr);
    settle();
    save(QStringLiteral("tools-menu"));
    // Its two sub menus are filled once it is open: one entry per tafsir.
    const qsizetype tafsirs = state()->property("tafsirs").toList().size();
    ASSERT_GT(tafsirs, 1);
    for (const char* name : {"sourceSubMenu", "compareSubMenu"}) {
        QObject* sub = menu->findChild<QObject*>(QLatin1String(name));
        ASSERT_NE(sub, nullptr) << name;
        EXPECT_EQ(sub->property("count").toInt(), tafsirs) << name;
    }
    // A second click on the button closes it again.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 2000));
}

// "Zurücksetzen" empties the dialog's field and the state's filter and
// closes the dialog.
TEST_F(TafsirViewTest, SearchDialogResetClearsTheFilter)
{
    openTab(QStringLiteral("sundrel_en"), 2, 879);
    ASSERT_TRUE(QMetaObject::invokeMethod(state(), "setFilterText", Q_ARG(QString, QStringLiteral("zzzz-no-such-text"))));
    settle();
    EXPECT_EQ(state()->property("visibleCount").toInt(), 0);
    EXPECT_EQ(test::shownItems(screen_, QStringLiteral("tafsirEmptyText")).size(), 1);
    save(QStringLiteral("filter-empty"));

    QObject* bar = screen_->findChild<QObject*>(QStringLiteral("tafsirIdentityBar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(bar, "openSearchDialog"));
    QObject* dialog = openedPopup("tafsirSearchDialog");
    ASSERT_NE(dialog, nullptr);
    const QList<QQuickItem*> fields = test::shownItems(window_->contentItem(), QStringLiteral("dialogFilterField"));
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields.first()->property("text").toString(), QStringLiteral("zzzz-no-such-text"));
    save(QStringLiteral("search-dialog"));

    const QList<QQuickItem*> reset = test::shownItems(window_->contentItem(), QStringLiteral("searchReset"));
    ASSERT_EQ(reset.size(), 1);
    const QPointF at = reset.first()->mapToScene(QPointF(reset.first()->width() / 2, reset.first()->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, at.toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 2000));
    EXPECT_TRUE(state()->property("filterText").toString().isEmpty());
    EXPECT_TRUE(fields.first()->property("text").toString().isEmpty());
    EXPECT_GT(state()->property("visibleCount").toInt(), 0);
}

// A secondary click on a verse chip opens the entry menu there.
TEST_F(TafsirViewTest, ChipSecondaryClickOpensTheEntryMenu)
{
    openTab(QStringLiteral("sundrel_en"), 2, 1000);
    const QList<QQuickItem*> chips = test::shownItems(screen_, QStringLiteral("tafsirVerseChip"));
    ASSERT_FALSE(chips.isEmpty());
    const QPointF at = chips.first()->mapToScene(QPointF(chips.first()->width() / 2, chips.first()->height() / 2));
    QTest::mouseClick(window_, Qt::RightButton, {}, at.toPoint());
    ASSERT_NE(openedPopup("tafsirEntryMenu"), nullptr);
    settle();
    save(QStringLiteral("entry-menu"));
}

// The page takes its colour from the theme's brightness.
TEST_F(TafsirViewTest, PageColourFollowsTheBrightness)
{
    struct Case {
        const char* theme;
        QRgb page;
    };
    for (const Case c : {Case{"dark", 0xFF232320}, Case{"light", 0xFFFAF3E4}}) {
        SCOPED_TRACE(c.theme);
        app_->theme().setAppTheme(QString::fromLatin1(c.theme));
        openTab(QStringLiteral("sundrel_en"), 2, 1000);
        auto* bar = screen_->findChild<QQuickItem*>(QStringLiteral("tafsirIdentityBar"));
        ASSERT_NE(bar, nullptr);
        const QImage image = window_->grabWindow();
        // Inside the page column, between its side border and the header box.
        const QPoint inPage(1000 / 2 - 760 / 2 + 12, int(bar->height()) + 12);
        EXPECT_EQ(image.pixel(inPage * image.devicePixelRatio()), c.page);
        save(QStringLiteral("page-%1").arg(QString::fromLatin1(c.theme)));
    }
}

// A jump scrolls the page to the verse's entry (and highlights it).
TEST_F(TafsirViewTest, JumpScrollsToTheEntry)
{
    openTab(QStringLiteral("sundrel_en"), 2, 1000);
    auto* list = screen_->findChild<QQuickItem*>(QStringLiteral("tafsirList"));
    ASSERT_NE(list, nullptr);
    const qreal before = list->property("contentY").toReal();
    ASSERT_TRUE(QMetaObject::invokeMethod(state(), "jumpTo", Q_ARG(int, 3)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->property("contentY").toReal() > before + 1; }, 3000));
    QTest::qWait(500);
    save(QStringLiteral("jump-2-3"));
}

// An Arabic tafsir: its verses and its plain bodies both run right to left.
TEST_F(TafsirViewTest, ArabicPageReadsRightToLeft)
{
    openTab(QStringLiteral("muyassar_ar"), 2, 1000);
    ASSERT_TRUE(state()->property("isArabicPage").toBool());
    const QList<QQuickItem*> bodies = test::shownItems(screen_, QStringLiteral("tafsirBodyPlain"));
    ASSERT_FALSE(bodies.isEmpty());
    for (QQuickItem* body : bodies) {
        auto* text = body->findChild<AnnotatedTextState*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->textDirection(), Qt::RightToLeft);
        EXPECT_FALSE(text->text().isEmpty());
    }
    save(QStringLiteral("arabic-page"));
}

} // namespace
} // namespace kalimor
