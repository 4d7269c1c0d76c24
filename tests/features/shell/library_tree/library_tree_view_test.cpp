// The library tree on the shipped content, shown alone in a window of the
// docked pane's default width: a click on a header opens its block (height
// and opacity growing together unless the desktop asks for reduced motion,
// the Quran block exactly 322 px with its surahs scrolling inside), a click
// on a surah, a commentary and a hadith collection opens its tab, the globe
// opens and closes the translations menu, and the filter narrows the list
// to flat results. Each state is kept as a picture in the build tree's
// renders/library_tree/, light and dark.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/data/repo.h"
#include "app/features/shell/library_tree/library_tree.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

const QSize kPane(248, 900);

class LibraryTreeViewTest : public ::testing::TestWithParam<AppTheme> {
protected:
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("library.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        app_->providers().appThemeProvider.set(GetParam());
        QDir().mkpath(renderDir());
    }

    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/library_tree"); }
    QString suffix() const { return GetParam() == AppTheme::dark ? QStringLiteral("-dark") : QStringLiteral("-light"); }
    WorkspaceProviders& workspace() { return app_->providers().workspace; }
    const WorkspaceTab& active() { return workspace().tabsProvider.get().active(); }

    void show()
    {
        QString error;
        const bool dark = GetParam() == AppTheme::dark;
        // The pane's colour behind the tree, as the shell lays it.
        const QColor pane = dark ? QColor(0x1E, 0x1E, 0x1B) : QColor(0xF1, 0xEF, 0xE9);
        ASSERT_TRUE(view_.show(QStringLiteral("Shell/library_tree/LibraryTree.qml"), {}, kPane, pane, &error))
            << error.toStdString();
        view_.window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_.window()));
        tree_ = view_.item()->findChild<LibraryTreeState*>();
        ASSERT_NE(tree_, nullptr);
        ASSERT_TRUE(tree_->loaded());
        QTest::qWait(300);
    }

    // The item named `name`, once the list has laid it out.
    QQuickItem* item(const QString& name)
    {
        QQuickItem* found = nullptr;
        const bool laidOut =
            QTest::qWaitFor([&] { return (found = test::findItem(view_.item(), name)) != nullptr; }, 2000);
        EXPECT_TRUE(laidOut) << name.toStdString();
        return found;
    }

    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view_.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Types ASCII text key by key into the window's focus item.
    void typeText(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(view_.window(), c.toLatin1());
    }

    // Lets an animation of 200 ms end.
    static void settle() { QTest::qWait(400); }

    QImage grab(const QString& name)
    {
        QTest::qWait(50);
        const QImage image = view_.window()->grabWindow();
        image.save(QDir(renderDir()).filePath(name + suffix() + QStringLiteral(".png")));
        return image;
    }

    // The list's row of `key` as the list draws it.
    QQuickItem* rowItem(const QString& key)
    {
        const int row = static_cast<int>([&] {
            QStringList keys;
            for (const TreeRow& r : tree_->rows()->records())
                keys.append(r.key);
            return keys.indexOf(key);
        }());
        QQuickItem* list = item(QStringLiteral("treeList"));
        if (row < 0 || !list)
            return nullptr;
        // A row of the model is drawn once the list has laid it out.
        QQuickItem* found = nullptr;
        const bool laidOut = QTest::qWaitFor(
            [&] {
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
                return found != nullptr;
            },
            2000);
        return laidOut ? found : nullptr;
    }

    std::unique_ptr<test::TestApp> app_;
    test::ShownView view_;
    LibraryTreeState* tree_ = nullptr;
};

TEST_P(LibraryTreeViewTest, TheFullTreeOpensBlocksAndLeavesOpenTheirTabs)
{
    show();
    ASSERT_FALSE(grab(QStringLiteral("tree-full")).isNull());

    // The Quran block opens from nothing to exactly 322 px, fading in.
    QQuickItem* block = rowItem(QStringLiteral("quranBlock"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->height(), 0);
    click(item(QStringLiteral("category_quran")));
    EXPECT_TRUE(workspace().expandedProvider.get().contains(QStringLiteral("quran")));
    if (!tree_->reducedMotion()) {
        QTest::qWait(60);
        EXPECT_GT(block->height(), 0);
        EXPECT_LT(block->height(), 322);
        EXPECT_GT(block->opacity(), 0);
        EXPECT_LT(block->opacity(), 1);
    }
    settle();
    EXPECT_EQ(block->height(), 322);
    EXPECT_EQ(block->opacity(), 1);
    QQuickItem* surahs = item(QStringLiteral("quranSurahList"));
    ASSERT_NE(surahs, nullptr);
    EXPECT_EQ(surahs->height(), 322);
    EXPECT_EQ(surahs->property("count").toInt(), 114);
    ASSERT_FALSE(grab(QStringLiteral("tree-quran-open")).isNull());

    // A surah opens the Quran at its first verse and is marked.
    click(item(QStringLiteral("surah_2")));
    EXPECT_EQ(active().kind, TabKind::quran);
    EXPECT_EQ(active().surah, std::optional<int>(2));
    EXPECT_TRUE(tree_->quranSurahs()->records().at(1).active);

    // A commentary at the selected verse's surah.
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    const std::vector<TafsirInfo> tafsirs = app_->root().screenContext().repo().tafsirs();
    ASSERT_FALSE(tafsirs.empty());
    click(item(QStringLiteral("category_tafsir")));
    settle();
    click(item(QStringLiteral("leaf_") + tafsirs.front().title));
    EXPECT_EQ(active().kind, TabKind::tafsir);
    EXPECT_EQ(active().tafsirKey, std::optional<QString>(tafsirs.front().key));
    EXPECT_EQ(active().surah, std::optional<int>(2));

    // A hadith collection in the block open at start.
    const std::vector<Book> books = app_->root().screenContext().repo().books();
    const auto collection =
        std::find_if(books.begin(), books.end(), [](const Book& b) { return b.category == QLatin1String("hadith"); });
    ASSERT_NE(collection, books.end());
    click(item(QStringLiteral("category_quran")));
    click(item(QStringLiteral("category_tafsir")));
    settle();
    click(item(QStringLiteral("leaf_") + collection->title));
    EXPECT_EQ(active().kind, collection->isHadithCollection() ? TabKind::hadith : TabKind::book);
    EXPECT_EQ(active().bookId, std::optional<int>(static_cast<int>(collection->id)));
    ASSERT_FALSE(grab(QStringLiteral("tree-hadith-active")).isNull());
}

TEST_P(LibraryTreeViewTest, TheGlobeOpensAndClosesTheTranslationsMenu)
{
    show();
    QQuickItem* globe = item(QStringLiteral("translationsButton"));
    click(globe);
    QTest::qWait(300);
    QQuickItem* menuEntry = nullptr;
    const std::vector<TranslationInfo> all = app_->root().screenContext().repo().translations();
    const QStringList before = app_->providers().quran.selectedTranslationsProvider.get();
    QString unticked;
    for (const TranslationInfo& t : all) {
        if (t.lang != QLatin1String("tr") && !before.contains(t.key)) {
            unticked = t.key;
            break;
        }
    }
    ASSERT_FALSE(unticked.isEmpty());
    // The menu lies in the window's overlay, outside the tree's items.
    menuEntry = test::findItem(view_.window()->contentItem(), QStringLiteral("translation_") + unticked);
    ASSERT_NE(menuEntry, nullptr);
    EXPECT_TRUE(menuEntry->isVisible());
    ASSERT_FALSE(grab(QStringLiteral("tree-translations-menu")).isNull());

    // A tick keeps the menu open.
    click(menuEntry);
    EXPECT_TRUE(app_->providers().quran.selectedTranslationsProvider.get().contains(unticked));
    EXPECT_TRUE(menuEntry->property("checked").toBool());
    EXPECT_TRUE(menuEntry->isVisible());
    // A second click on the globe closes it.
    click(globe);
    QTest::qWait(300);
    EXPECT_FALSE(menuEntry->isVisible());
}

TEST_P(LibraryTreeViewTest, TheFilterShowsFlatResultsOrTheMessage)
{
    // Set before the tree is made: the field starts with it.
    const std::vector<Book> books = app_->root().screenContext().repo().books();
    const auto arabic = std::find_if(books.begin(), books.end(),
                                     [](const Book& b) { return b.titleAr && !b.titleAr->trimmed().isEmpty(); });
    ASSERT_NE(arabic, books.end());
    workspace().treeFilterProvider.set(*arabic->titleAr);
    show();
    QQuickItem* field = item(QStringLiteral("treeFilterField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), *arabic->titleAr);
    EXPECT_NE(rowItem(QStringLiteral("book:") + QString::number(arabic->id)), nullptr);
    EXPECT_EQ(rowItem(QStringLiteral("section:study")), nullptr);
    ASSERT_FALSE(grab(QStringLiteral("tree-filter-arabic")).isNull());

    // Typed into the field.
    field->forceActiveFocus();
    QTest::keyClick(view_.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view_.window(), Qt::Key_Backspace);
    EXPECT_EQ(workspace().treeFilterProvider.get(), QString());
    EXPECT_NE(rowItem(QStringLiteral("section:study")), nullptr);
    // The shipped works carry transliterated titles: "buch" names none of
    // them, nor a surah or a commentary, so the list says so.
    typeText(QStringLiteral("buch"));
    EXPECT_EQ(workspace().treeFilterProvider.get(), QStringLiteral("buch"));
    EXPECT_EQ(rowItem(QStringLiteral("fixed:handbuch")), nullptr);
    QQuickItem* message = item(QStringLiteral("treeMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Keine Treffer für „buch\"."));
    ASSERT_FALSE(grab(QStringLiteral("tree-filter-buch")).isNull());

    // An author's name in another case: his two works.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(view_.window(), Qt::Key_Backspace);
    typeText(QStringLiteral("NAWAWI"));
    QStringList keys;
    for (const TreeRow& row : tree_->rows()->records())
        keys.append(row.key);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("book:8"), QStringLiteral("book:11")}));
    EXPECT_NE(rowItem(QStringLiteral("book:11")), nullptr);
    ASSERT_FALSE(grab(QStringLiteral("tree-filter-nawawi")).isNull());

    typeText(QStringLiteral("xyz"));
    message = item(QStringLiteral("treeMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Keine Treffer für „NAWAWIxyz\"."));
    ASSERT_FALSE(grab(QStringLiteral("tree-no-hits")).isNull());
}

INSTANTIATE_TEST_SUITE_P(Themes, LibraryTreeViewTest, ::testing::Values(AppTheme::light, AppTheme::dark),
                         [](const auto& info) { return info.param == AppTheme::dark ? "dark" : "light"; });

} // namespace
} // namespace kalimor
