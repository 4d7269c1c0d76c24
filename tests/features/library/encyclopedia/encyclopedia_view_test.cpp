// The encyclopedia view over the fixture articles and the shipped ones: the
// state's lists after loading, its half-configured states, the side column
// moving into the list below 940 px, the active part at the 160 px line on a
// real list, the part tabs' jump, and an article opened from the workspace.
// Pictures at 939 and 940 px, light and dark, go to the build tree's
// renders/library/ for a person to look at.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/data/repo.h"
#include "app/features/library/encyclopedia/encyclopedia_view.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "tests/features/library/encyclopedia/encyclopedia_fixture.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/render.h"

namespace kalimor {
namespace {

namespace lexikon = test::lexikon;

// The window height for the tests that show the view by itself. A larger value could bring the
// fixture's last part into the built area, and the tab test then fails at its assertion that this
// part is not built.
constexpr int kHeight = 900;

// Reads one role from every row as text, so a whole column can be compared with a string list.
// Booleans come out as "true" and "false", and a role without a value as an empty string, which is
// why some expectations below contain "".
template <typename Model>
QStringList column(Model& model, int role)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out.append(model.data(model.index(i), role).toString());
    return out;
}

// ---- The state over the fixture -----------------------------------------------

class EncyclopediaStateTest : public ::testing::Test {
protected:
    // The callback adds the encyclopedia articles to the fixture's database directory. A fatal
    // failure here keeps the test body from running, so the tests need not check the fixture
    // themselves.
    void SetUp() override { ASSERT_TRUE(fixture_.open([](const QString& db) { test::addLexikonArticles(QDir(db)); })); }

    // Gives a state set up in the order width, book, context. With the context last, the article
    // loads once everything else is known. The returned state holds a pointer to the fixture's
    // context and so must not outlive the fixture, which is given as long as it stays a local of
    // the test.
    std::unique_ptr<EncyclopediaViewState> open(int bookId, double width = 1200)
    {
        auto state = std::make_unique<EncyclopediaViewState>();
        // The testers are attached while the models are still empty, so they also watch the
        // signals sent during loading. The casts give the braced list a single element type, as
        // the models are of different classes.
        for (QAbstractItemModel* m : {static_cast<QAbstractItemModel*>(state->blocks()),
                                      static_cast<QAbstractItemModel*>(state->parts()),
                                      static_cast<QAbstractItemModel*>(state->facts()),
                                      static_cast<QAbstractItemModel*>(state->chips()),
                                      static_cast<QAbstractItemModel*>(state->statCards()),
                                      static_cast<QAbstractItemModel*>(state->family())})
            testers_.push_back(std::make_unique<QAbstractItemModelTester>(m));
        state->setAvailableWidth(width);
        state->setBookId(bookId);
        state->setContext(&fixture_.context());
        return state;
    }

    test::FixtureApp fixture_;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
};

// Follows one complete article through the state's models at 1200 px, wide enough for two columns,
// so the block list contains no side column. Role values are checked here as the view receives
// them, including texts the models put in upper case.
TEST_F(EncyclopediaStateTest, AnArticleWithPartsFactsAndFamily)
{
    auto enc = open(lexikon::book);
    ASSERT_TRUE(enc->loaded());
    EXPECT_EQ(enc->title(), QStringLiteral("Abu Bakr as-Siddiq"));
    EXPECT_EQ(enc->titleAr(), QString::fromUtf8("أَبُو بَكْرٍ الصِّدِّيق"));
    EXPECT_EQ(enc->emblem(), QString::fromUtf8("أَ"));
    EXPECT_EQ(enc->authorLine(), QString::fromUtf8("Verfasser L · gest. 463 n. H."));

    // The parts by heading, the two profiles in none of them.
    EXPECT_EQ(column(*enc->parts(), EncyclopediaPartList::TitleRole),
              (QStringList{"Übersicht", "Frühes Leben", "Das Kalifat", "Tod und Vermächtnis"}));
    EXPECT_TRUE(enc->showPartTabs());
    // The hero and the strip come before the parts, so part n is block n + 2 in this article. The
    // two expectations on blockOfPart below follow from it: part 0 is block 2 and part 3 is block
    // 5.
    EXPECT_EQ(column(*enc->blocks(), EncyclopediaBlockList::KindRole),
              (QStringList{"hero", "strip", "part", "part", "part", "part"}));
    const QVariantList overview =
        enc->blocks()->data(enc->blocks()->index(2), EncyclopediaBlockList::SectionsRole).toList();
    ASSERT_EQ(overview.size(), 2);
    const QVariantMap both = overview[0].toMap();
    // The key combines book 70 and section 7002. Both keys share the section and differ only in
    // the language at the end.
    EXPECT_EQ(both[QStringLiteral("arabicKey")].toString(), QStringLiteral("enc:70:7002:ar"));
    EXPECT_EQ(both[QStringLiteral("germanKey")].toString(), QStringLiteral("enc:70:7002:de"));
    EXPECT_TRUE(both[QStringLiteral("gap")].toBool());
    const QVariantMap arabicOnly = overview[1].toMap();
    EXPECT_EQ(arabicOnly[QStringLiteral("german")].toString(), QString());
    EXPECT_FALSE(arabicOnly[QStringLiteral("gap")].toBool());
    EXPECT_EQ(enc->blockOfPart(0), 2);
    EXPECT_EQ(enc->blockOfPart(3), 5);
    // An index past the last part gives an empty optional, so callers have to check before using
    // it as a row.
    EXPECT_FALSE(enc->blockOfPart(4));

    // Facts from the first profile, every row ruled but the last.
    ASSERT_EQ(enc->facts()->count(), lexikon::factCount);
    EXPECT_EQ(enc->factRecords().first().label, QStringLiteral("Beiname"));
    EXPECT_EQ(enc->factRecords().first().valueDe, QStringLiteral("as-Siddiq (der Wahrhaftige)"));
    const QStringList rules = column(*enc->facts(), EncyclopediaFactList::DividerRole);
    // A divider separates a row from the one after it, so there is one fewer than there are facts.
    // The last row is checked by itself because the count alone would not show which row goes
    // without.
    EXPECT_EQ(rules.count(QStringLiteral("true")), lexikon::factCount - 1);
    EXPECT_EQ(rules.last(), QStringLiteral("false"));

    EXPECT_EQ(column(*enc->chips(), EncyclopediaFactList::ToneRole), (QStringList{"gold", "accent"}));
    EXPECT_EQ(column(*enc->chips(), EncyclopediaFactList::ValueDeRole),
              (QStringList{"as-Siddiq (der Wahrhaftige)", "Erster Kalif"}));
    // Five groups find a fact; the sixth (the name badge) is left out.
    EXPECT_EQ(column(*enc->statCards(), EncyclopediaFactList::LabelUpperRole),
              (QStringList{"LEBENSZEIT", "GEBURTSORT", "ROLLE", "STAMM", "WICHTIGES EREIGNIS"}));
    EXPECT_EQ(column(*enc->statCards(), EncyclopediaFactList::CardValueArRole),
              (QStringList{"", QString::fromUtf8("مكة"), QString::fromUtf8("خليفة رسول الله"),
                           QString::fromUtf8("قريش"), ""}));

    EXPECT_TRUE(enc->hasFamily());
    // The nine pieces contain three connectors, and the window test counts the same three as items
    // on screen. The marriage row is the generation after the gap.
    EXPECT_EQ(column(*enc->family(), EncyclopediaFamilyList::KindRole),
              (QStringList{"generation", "connector", "subject", "gap", "generation", "connector", "generation",
                           "connector", "generation"}));
    // The pattern keeps only labels that are not empty, which drops the rows for subject, gap and
    // connectors and leaves the generations in order.
    EXPECT_EQ(column(*enc->family(), EncyclopediaFamilyList::LabelRole).filter(QRegularExpression(".+")),
              (QStringList{"ELTERN", "EHE", "KINDER", "ENKEL"}));
    const QVariantList parents = enc->family()->data(enc->family()->index(0), EncyclopediaFamilyList::NodesRole).toList();
    ASSERT_EQ(parents.size(), 2);
    EXPECT_EQ(parents[0].toMap()[QStringLiteral("name")].toString(), QStringLiteral("Abu Quhafa"));
}

// Two articles with less to show. Blocks, chips and family are left out when there is nothing for
// them, while the facts model simply stays empty.
TEST_F(EncyclopediaStateTest, ArticlesWithoutFactsOrArabicTitle)
{
    // An empty Arabic title: the emblem takes the title's first letter.
    auto noTitle = open(lexikon::noTitleBook);
    ASSERT_TRUE(noTitle->loaded());
    EXPECT_EQ(noTitle->titleAr(), QString());
    EXPECT_EQ(noTitle->emblem(), QStringLiteral("Z"));
    EXPECT_EQ(noTitle->authorLine(), QString());
    EXPECT_EQ(column(*noTitle->parts(), EncyclopediaPartList::TitleRole), (QStringList{"Herkunft", "Wirken"}));
    EXPECT_TRUE(noTitle->showPartTabs());
    // No facts: no strip block, no chips, no family; the facts panel stays.
    EXPECT_EQ(column(*noTitle->blocks(), EncyclopediaBlockList::KindRole), (QStringList{"hero", "part", "part"}));
    EXPECT_EQ(noTitle->facts()->count(), 0);
    EXPECT_EQ(noTitle->chips()->count(), 0);
    EXPECT_FALSE(noTitle->hasFamily());

    // A malformed profile gives no facts; one part without heading, no tabs.
    auto broken = open(lexikon::brokenBook);
    EXPECT_EQ(broken->facts()->count(), 0);
    EXPECT_EQ(broken->emblem(), QStringLiteral("B"));
    EXPECT_EQ(column(*broken->parts(), EncyclopediaPartList::TitleRole), (QStringList{"Übersicht"}));
    // Tabs are offered for the two parts above and not for a single one, where there would be
    // nowhere else to go.
    EXPECT_FALSE(broken->showPartTabs());
}

// Book and context arrive separately and in either order, so each intermediate state must hold up
// without an article: nothing loaded, empty models and no crash.
TEST_F(EncyclopediaStateTest, HalfConfiguredStatesShowNothing)
{
    // This state has a book but no context and no list to scroll. Jumping and scrolling are called
    // anyway, since they must do nothing here.
    EncyclopediaViewState bare;
    bare.setBookId(lexikon::book);
    bare.jumpTo(0);
    bare.onScroll();
    EXPECT_FALSE(bare.loaded());
    EXPECT_EQ(bare.blocks()->count(), 0);
    EXPECT_EQ(bare.emblem(), QString());

    // Book 0 stands for no book chosen, and 999 is an id the fixture does not have. Both end in
    // the same unloaded state.
    auto none = open(0);
    EXPECT_FALSE(none->loaded());
    EXPECT_EQ(none->blocks()->count(), 0);
    auto unknown = open(999);
    EXPECT_FALSE(unknown->loaded());
    EXPECT_EQ(unknown->parts()->count(), 0);
    EXPECT_FALSE(unknown->showPartTabs());

    // The book given after the context loads it then.
    auto later = open(0);
    // With the context already in place, setting the book is enough to load it, without a further
    // call.
    later->setBookId(lexikon::noTitleBook);
    EXPECT_TRUE(later->loaded());
    EXPECT_EQ(later->parts()->count(), 2);
}

// Crossing the edge must add or remove just the one row of the side column. A reset of the model
// would also give the right rows, but the spies would then see no insertion or removal and the
// test would fail.
TEST_F(EncyclopediaStateTest, TheSideColumnJoinsTheListBelow940)
{
    auto enc = open(lexikon::book, 940);
    EXPECT_TRUE(enc->twoColumns());
    EXPECT_EQ(enc->blocks()->count(), 6);
    // The spies are created after loading, so they count only what the width changes cause.
    QSignalSpy inserted(enc->blocks(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(enc->blocks(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy columns(enc.get(), &EncyclopediaViewState::twoColumnsChanged);

    enc->setAvailableWidth(939);
    EXPECT_FALSE(enc->twoColumns());
    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last, so [1] is the first new row. Row 6
    // comes right after the six blocks 0 to 5, which puts the side column at the end.
    EXPECT_EQ(inserted[0][1].toInt(), 6);
    EXPECT_EQ(enc->blocks()->data(enc->blocks()->index(6), EncyclopediaBlockList::KindRole).toString(),
              QStringLiteral("aside"));

    // Widths on the same side of the edge change no row.
    enc->setAvailableWidth(600);
    EXPECT_EQ(inserted.count(), 1);
    enc->setAvailableWidth(940);
    EXPECT_TRUE(enc->twoColumns());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 6);
    enc->setAvailableWidth(1512);
    // Of the four widths set, 939 and the return to 940 cross the edge, while 600 and 1512 stay on
    // their side. That makes two signals, not four.
    EXPECT_EQ(columns.count(), 2);
    EXPECT_EQ(enc->blocks()->count(), 6);
}

// ---- The view in a window ------------------------------------------------------------

class EncyclopediaViewTest : public ::testing::Test {
protected:
    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/library"); }

    // The directory has to exist before the first picture, as QImage::save does not create it.
    void SetUp() override { QDir().mkpath(renderDir()); }
    // The view goes first, because its items and state work on the objects of the app. The apps
    // may only be destroyed once nothing on screen refers to them.
    void TearDown() override
    {
        view_.reset();
        fixture_.reset();
        shipped_.reset();
    }

    // The shipped app takes precedence when it is set. A test must open one of the two before
    // calling this or show(), otherwise fixture_ is null and is dereferenced.
    test::TestApp& app() { return shipped_ ? *shipped_ : fixture_->app(); }

    // The assertion inside returns only from this helper and not from the calling test, as with
    // every fatal gtest check in a void function.
    void openFixture()
    {
        registerFonts(defaultAssetsDir() + QStringLiteral("/fonts"));
        fixture_ = std::make_unique<test::FixtureApp>();
        ASSERT_TRUE(fixture_->open([](const QString& db) { test::addLexikonArticles(QDir(db)); }));
    }

    // Shows the article in a window of the given width. The theme is set before the background
    // colour is read, so the surface matches it. The wait lets bindings, layout and list building
    // settle before items are counted or measured. Tests that call this more than once fetch
    // state() and list() again afterwards and keep no pointers from the earlier view.
    void show(int bookId, int width, const QString& theme)
    {
        app().theme().setAppTheme(theme);
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Library/encyclopedia/EncyclopediaView.qml"),
                               {{QStringLiteral("bookId"), bookId}}, QSize(width, kHeight),
                               app().theme().roles().surface, &error))
            << error.toStdString();
        QTest::qWait(400);
    }

    // The state belongs to the view shown and is reached through its viewState property. The cast
    // gives null if that property holds something else.
    EncyclopediaViewState* state() const
    {
        return qobject_cast<EncyclopediaViewState*>(view_.item()->property("viewState").value<QObject*>());
    }
    QQuickItem* list() const { return test::findItem(view_.item(), QStringLiteral("encyclopediaList")); }
    IndexScrollController* scroller() const { return state()->scroller(); }

    // Grabs the window and writes it as a PNG. The picture is not compared with a stored one; the
    // test only demands that it is not null and not flat. A flat picture is still written, since
    // that check is not fatal, so it can be looked at.
    void save(const QString& name)
    {
        const QImage image = view_.window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(test::isFlat(image));
        EXPECT_TRUE(image.save(renderDir() + u'/' + name + QStringLiteral(".png")));
    }

    // Each test fills at most one of these two apps, and app() picks the one in use.
    std::unique_ptr<test::FixtureApp> fixture_;
    std::unique_ptr<test::TestApp> shipped_;
    test::ShownView view_;
};

// The same article on both sides of the edge: at 940 the side column is an item of its own, at 939
// it is the last block of the list. In neither layout may it appear in both places.
TEST_F(EncyclopediaViewTest, TheFixtureArticleAt939And940)
{
    openFixture();
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(theme.toStdString());
        show(lexikon::book, 940, theme);
        ASSERT_TRUE(state()->loaded());
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("encyclopediaSide")).size(), 1);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("partTab")).size(), lexikon::partCount);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("statCard")).size(), 5);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("heroChip")).size(), 2);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("factRow")).size(), lexikon::factCount);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("familyConnector")).size(), 3);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("heroEmblem")).first()->property("text").toString(),
                  QString::fromUtf8("أَ"));
        // The side column is not in the list as well.
        EXPECT_TRUE(test::shownItems(list(), QStringLiteral("encyclopediaAside")).isEmpty());
        save(QStringLiteral("encyclopedia-940-") + theme);
        // The side column scrolls on its own, down to the family overview.
        QQuickItem* side = test::shownItems(view_.item(), QStringLiteral("encyclopediaSide")).first();
        // Content height less visible height is the lowest scroll position, which brings the end
        // of the side column into view for the picture.
        side->setProperty("contentY", side->property("contentHeight").toDouble() - side->height());
        QTest::qWait(100);
        save(QStringLiteral("encyclopedia-940-family-") + theme);

        show(lexikon::book, 939, theme);
        EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("encyclopediaSide")).isEmpty());
        save(QStringLiteral("encyclopedia-939-") + theme);
        // The side column follows the last part in the list.
        scroller()->jumpTo(state()->blocks()->count() - 1, 0.0);
        // The controller's jumpTo takes a block index, here the last block, whereas the state's
        // jumpTo takes a part index. The wait lets the list build that block before it is looked
        // for.
        QTest::qWait(300);
        EXPECT_EQ(test::shownItems(list(), QStringLiteral("encyclopediaAside")).size(), 1);
        // The side column is a block but not a part, so the last real part remains active even
        // with the list at its end.
        EXPECT_EQ(state()->activePart(), lexikon::partCount - 1);
        save(QStringLiteral("encyclopedia-939-end-") + theme);
    }
}

// Ties the rule from the table test to positions measured in a real list, by moving one part to
// either side of the line and reading the active part after each move.
TEST_F(EncyclopediaViewTest, ThePartAtThe160LineIsActive)
{
    openFixture();
    show(lexikon::book, 1200, QStringLiteral("light"));
    EncyclopediaViewState* enc = state();
    EXPECT_EQ(enc->activePart(), 0);
    const int block = *enc->blockOfPart(1);
    // Scrolls so that the block's top lies at windowY. Scrolling down by d raises the top by d, so
    // the distance to add is the present top less the wanted one: with contentY 500, a top of 700
    // and a target of 161, contentY becomes 1039. This works only for a built block, as others
    // have no top.
    auto moveTopTo = [&](double windowY) {
        const std::optional<double> top = scroller()->builtItemTop(block);
        ASSERT_TRUE(top);
        list()->setProperty("contentY", list()->property("contentY").toDouble() + *top - windowY);
        QTest::qWait(50);
    };
    // The list lays items out at fractional places, so the exact edge is
    // the rule's table test; here just either side of it.
    moveTopTo(159.5);
    // The top is measured again before the active part is checked, so a layout that landed on the
    // wrong side of the line fails here and is not mistaken for an error in the rule.
    EXPECT_LE(*scroller()->builtItemTop(block), 160.0);
    EXPECT_EQ(enc->activePart(), 1);
    moveTopTo(161);
    EXPECT_GT(*scroller()->builtItemTop(block), 160.0);
    // The active part also goes back when its heading drops below the line again; it is not merely
    // raised while reading on.
    EXPECT_EQ(enc->activePart(), 0);
    moveTopTo(-40);
    EXPECT_EQ(enc->activePart(), 1);
}

// A jump to a part the list has not built does nothing, since there is no position to scroll to.
// For a built part, a click on its tab starts an animated scroll.
TEST_F(EncyclopediaViewTest, APartTabJumpsOnlyToABuiltBlock)
{
    openFixture();
    show(lexikon::book, 940, QStringLiteral("light"));
    EncyclopediaViewState* enc = state();
    const int last = *enc->blockOfPart(3);
    // The first half of the test means nothing if the last part is already built, so this is
    // asserted and not assumed.
    ASSERT_FALSE(scroller()->builtItemTop(last)) << "the last part should lie beyond the built area";
    const double before = list()->property("contentY").toDouble();
    enc->jumpTo(3);
    QTest::qWait(500);
    // The wait leaves time for an animation to show itself. An exactly equal contentY then proves
    // that no scroll took place.
    EXPECT_DOUBLE_EQ(list()->property("contentY").toDouble(), before);
    EXPECT_EQ(enc->activePart(), 0);

    // A built part: its top comes to 2 % of the list's height, and the tab
    // follows from the scroll.
    const int second = *enc->blockOfPart(1);
    ASSERT_TRUE(scroller()->builtItemTop(second));
    // The second tab belongs to part 1, which relies on the tabs being found in the order of the
    // parts.
    QQuickItem* tab = test::shownItems(view_.item(), QStringLiteral("partTab")).at(1);
    QTest::mouseClick(view_.window(), Qt::LeftButton, {}, tab->mapToScene(QPointF(10, 10)).toPoint());
    // Both conditions are needed: the part becomes active as soon as its top crosses the 160 px
    // line, while the animation is still carrying it further up. Measuring at that moment would
    // give a position on the way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scroller()->isAnimating() && enc->activePart() == 1; }, 3000));
    const double listTop = list()->mapToScene(QPointF(0, 0)).y();
    // Tops are measured in the window, so the list's own offset is added to the 2 %. For a list
    // 800 px high the part would rest 16 px below the list's upper edge. The tolerance allows for
    // fractional layout.
    EXPECT_NEAR(*scroller()->builtItemTop(second), listTop + 0.02 * list()->height(), 1.5);
}

// Runs the view over a real article, which here has Arabic text only, in both themes and at both
// widths. Where the content or the article is absent the test is skipped and does not fail.
TEST_F(EncyclopediaViewTest, AShippedCompanionAt939And940)
{
    if (!test::hasShippedContent(QStringLiteral("library.db")))
        GTEST_SKIP() << "the content is not built";
    shipped_ = test::openShippedContent();
    ASSERT_NE(shipped_, nullptr);
    const std::optional<Book> companion =
        shipped_->root().screenContext().repo().bookBySlug(QStringLiteral("abu-bakr-as-siddiq"));
    if (!companion)
        GTEST_SKIP() << "the shipped library has no encyclopedia";
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(theme.toStdString());
        for (const int width : {939, 940}) {
            show(int(companion->id), width, theme);
            EncyclopediaViewState* enc = state();
            ASSERT_TRUE(enc->loaded());
            // One part "Übersicht" without a tab bar, no strip, the facts
            // panel with its header only, no family.
            EXPECT_EQ(column(*enc->parts(), EncyclopediaPartList::TitleRole), (QStringList{"Übersicht"}));
            EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("partTabs")).isEmpty());
            EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("statStrip")).isEmpty());
            EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("encArabic")).isEmpty());
            EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("encGerman")).isEmpty());
            EXPECT_FALSE(enc->hasFamily());
            EXPECT_EQ(enc->authorLine(), QString::fromUtf8("Ibn 'Abd al-Barr · 368–463 n. H."));
            // The panel is counted only in two columns. At 939 px it belongs to the side column at
            // the end of the list, which need not be built while the list stands at its top.
            if (width == 940) {
                EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("factsPanel")).size(), 1);
            }
            save(QStringLiteral("encyclopedia-shipped-%1-").arg(width) + theme);
        }
    }
}

// Goes the whole way from the tabs to the view: the shell is shown, a book is opened through the
// tabs notifier, and the tab's content must turn out to be the encyclopedia view.
TEST_F(EncyclopediaViewTest, AnEncyclopediaBookOpensInItsViewFromTheWorkspace)
{
    if (!test::hasShippedContent(QStringLiteral("library.db")))
        GTEST_SKIP() << "the content is not built";
    shipped_ = test::openShippedContent();
    ASSERT_NE(shipped_, nullptr);
    const std::optional<Book> companion =
        shipped_->root().screenContext().repo().bookBySlug(QStringLiteral("umar-ibn-al-khattab"));
    if (!companion)
        GTEST_SKIP() << "the shipped library has no encyclopedia";
    shipped_->theme().setAppTheme(QStringLiteral("dark"));
    QString error;
    ASSERT_TRUE(view_.show(QStringLiteral("Shell/workspace/AppShell.qml"), {}, QSize(1512, 982),
                           shipped_->theme().colors().background, &error))
        << error.toStdString();
    TabsNotifier& tabs = shipped_->providers().workspace.tabsProvider;
    // Opened from a hit on its last section: the article still starts at its
    // top, since this view takes no jump requests.
    const std::vector<Repo::ChapterSection> sections =
        shipped_->root().screenContext().repo().bookSections(companion->id);
    // The last section is read with back() in the next step, which requires at least one.
    ASSERT_FALSE(sections.empty());
    tabs.openBook(int(companion->id), companion->title, false, std::nullopt, int(sections.back().section.id));
    const QString id = tabs.get().activeId;
    QQuickItem* content = nullptr;
    // The tab's content can exist before its screen has been chosen, so the wait asks for both.
    // The lambda writes to content by reference, and the item found last is used after the wait.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            content = test::findItem(view_.item(), QStringLiteral("tabContent:") + id);
            return content && content->property("screen").toString() == QLatin1String("encyclopedia");
        },
        5000));
    auto* screen = content->property("screenItem").value<QQuickItem*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), QStringLiteral("encyclopediaView"));
    QTest::qWait(400);
    auto* enc = qobject_cast<EncyclopediaViewState*>(screen->property("viewState").value<QObject*>());
    ASSERT_NE(enc, nullptr);
    EXPECT_EQ(enc->title(), companion->title);
    QQuickItem* list = test::findItem(screen, QStringLiteral("encyclopediaList"));
    ASSERT_NE(list, nullptr);
    // The start of a list is its originY, which in Qt need not be 0, so contentY is compared with
    // that instead of with zero.
    EXPECT_NEAR(list->property("contentY").toDouble(), list->property("originY").toDouble(), 0.5);
    EXPECT_EQ(enc->activePart(), 0);
    save(QStringLiteral("encyclopedia-in-shell-dark"));
}

} // namespace
} // namespace kalimor
