// The commentary panel over the fixture databases: hadith 7's paragraphs in
// `sort` order (not id order, not the section that is no commentary) under
// its head, the message for a hadith without commentary, a switch of
// hadith, and a marking in the third paragraph stored under
// "sharh:jami:7:2" and shown there again when the panel opens anew.
#include <QAbstractItemModelTester>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/data/repo.h"
#include "app/features/library/readers/sharh_panel.h"
#include "app/features/reading/markings/annotated_text.h"
#include "app/l10n/strings.h"
#include "app/state/providers.h"
#include "tests/features/library/readers/hadith_fixture.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

// Reads the rows through index() and data(), as a view would, so a comparison with the result
// checks order and count together; a list without rows gives an empty result.
QStringList contents(const SharhParagraphList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.data(list.index(i), SharhParagraphList::ContentRole).toString());
    return out;
}

// Same walk for the document keys that markings are stored under. The last part of a key counts
// rows from 0, so the third paragraph of hadith 7 has "sharh:jami:7:2".
QStringList keys(const SharhParagraphList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.data(list.index(i), SharhParagraphList::DocKeyRole).toString());
    return out;
}

// Every item named `name` below `root`, in the order of the item tree.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    // A null root adds nothing, so a panel that is not there shows up as a wrong count in the
    // caller's size check.
    if (!root)
        return;
    // Visibility is not asked for, and the walk goes on below a match, so hidden and nested items
    // of that name count too.
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem* child : root->childItems())
        collect(child, name, out);
}

// The markable paragraphs of a shown panel, top to bottom.
QList<AnnotatedTextState*> paragraphStates(QQuickItem* panel)
{
    QList<QQuickItem*> items;
    collect(panel, QStringLiteral("sharhParagraph"), items);
    // The tree order need not be the order on screen, and the tests pick paragraphs by position.
    // Scene coordinates make items under different parents comparable.
    std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    QList<AnnotatedTextState*> out;
    // findChild gives null for an item without a state. The null is kept, so the size still counts
    // items and a test must check an entry before using it.
    for (QQuickItem* item : items)
        out.append(item->findChild<AnnotatedTextState*>());
    return out;
}

class SharhPanelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture_.open()); }

    // Each test has its own fixture, and as a member it outlives the panels and views that are
    // locals of the test body.
    test::HadithFixture fixture_;
};

TEST_F(SharhPanelTest, ListsTheCommentaryOfTheHadithNumberInSortOrder)
{
    SharhPanelState panel;
    // Attached while the list is still empty, so the tester watches each filling and replacing
    // that follows.
    QAbstractItemModelTester tester(panel.paragraphs());
    panel.setContext(&fixture_.context());
    panel.setHadithNo(7);
    EXPECT_EQ(panel.title(), QStringLiteral("Câmiu'l-Ulûm ve'l-Hikem"));
    EXPECT_EQ(panel.byline(), QStringLiteral("Orvane · Kommentar zu Hadith 7"));
    EXPECT_FALSE(panel.empty());
    QStringList expected;
    for (const char* p : test::hadithFixture::sharhSevenParagraphs)
        expected.append(QString::fromUtf8(p));
    EXPECT_EQ(contents(*panel.paragraphs()), expected);
    EXPECT_EQ(keys(*panel.paragraphs()), (QStringList{"sharh:jami:7:0", "sharh:jami:7:1", "sharh:jami:7:2",
                                                      "sharh:jami:7:3"}));

    // Another hadith replaces the byline and every paragraph.
    panel.setHadithNo(1);
    EXPECT_EQ(panel.byline(), QStringLiteral("Orvane · Kommentar zu Hadith 1"));
    EXPECT_EQ(contents(*panel.paragraphs()), (QStringList{QStringLiteral("الشرح الأول للحديث الأول"),
                                                          QStringLiteral("الشرح الثاني للحديث الأول")}));

    // From two paragraphs to none: the old rows must go, and only now does empty() turn true.
    panel.setHadithNo(3);
    EXPECT_TRUE(panel.empty());
    EXPECT_EQ(panel.paragraphs()->count(), 0);
}

// The list has no rows here just as for hadith 3, so empty() alone tells "not looked up" from "no
// commentary".
TEST_F(SharhPanelTest, WithoutContextItShowsNothingAndClaimsNoEmptiness)
{
    SharhPanelState panel;
    panel.setHadithNo(7);
    EXPECT_FALSE(panel.empty());
    EXPECT_EQ(panel.paragraphs()->count(), 0);
}

TEST_F(SharhPanelTest, AMarkingInTheThirdParagraphIsKeptAndShownThereAgain)
{
    test::ShownView view;
    QString error;
    ASSERT_TRUE(view.show(QStringLiteral("Library/readers/SharhPanel.qml"), {{"hadithNo", 7}}, QSize(420, 900),
                          Qt::white, &error))
        << error.toStdString();
    QList<AnnotatedTextState*> shown = paragraphStates(view.item());
    ASSERT_EQ(shown.size(), 4);
    AnnotatedTextState* third = shown[2];
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->docKey(), QStringLiteral("sharh:jami:7:2"));
    // annotate() is given no text, only "gold" and "highlight", so the selection has to be set
    // first; its text comes back as the stored snippet.
    third->setSelection(QStringLiteral("الثالثة"));
    third->annotate(QStringLiteral("gold"), QStringLiteral("highlight"));

    // Asking the repo shows that the marking was stored and not merely held by the panel; the
    // neighbour's key must stay without one.
    Repo& repo = fixture_.context().repo();
    const std::vector<Annotation> stored = repo.annotationsFor(QStringLiteral("sharh:jami:7:2"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].snippet, QStringLiteral("الثالثة"));
    EXPECT_TRUE(repo.annotationsFor(QStringLiteral("sharh:jami:7:1")).empty());

    // Closed and opened again at hadith 7: the marking is at the third
    // paragraph and nowhere else.
    view.reset();
    ASSERT_TRUE(view.show(QStringLiteral("Library/readers/SharhPanel.qml"), {{"hadithNo", 7}}, QSize(420, 900),
                          Qt::white, &error))
        << error.toStdString();
    // Collected anew, since the states gathered before the reset belong to the first showing.
    shown = paragraphStates(view.item());
    ASSERT_EQ(shown.size(), 4);
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->markings().size(), i == 2 ? 1u : 0u) << i;
    EXPECT_EQ(test::findItem(view.item(), QStringLiteral("sharhEmpty"))->isVisible(), false);
}

TEST_F(SharhPanelTest, AHadithWithoutCommentaryShowsTheHeadAndTheMessage)
{
    test::ShownView view;
    QString error;
    ASSERT_TRUE(view.show(QStringLiteral("Library/readers/SharhPanel.qml"), {{"hadithNo", 3}}, QSize(420, 600),
                          Qt::white, &error))
        << error.toStdString();
    // The message item can be found with commentary as well, so its visibility is what counts, not
    // its presence.
    QQuickItem* empty = test::findItem(view.item(), QStringLiteral("sharhEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->property("text").toString(), S::noCommentary());
    // The byline names the hadith even with no paragraph to list.
    EXPECT_EQ(test::findItem(view.item(), QStringLiteral("sharhByline"))->property("text").toString(),
              QStringLiteral("Orvane · Kommentar zu Hadith 3"));
}

} // namespace
} // namespace kalimor
