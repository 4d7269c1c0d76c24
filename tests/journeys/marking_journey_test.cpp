// Marking a hadith's translation from the right-click menu: the colour
// palette stores the marking and draws it at once, a note from the same
// menu is stored with it, and the shell's keys work after each popup.
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

#include "tests/journeys/journey.h"
#include "tests/support/content_views.h"

namespace kalimor::test {
namespace {

// The first shown marking bar inside `text`.
bool barInside(const Journey& j, QQuickItem* text)
{
    for (QQuickItem* bar : j.allShown(QStringLiteral("markBar"))) {
        if (text->isAncestorOf(bar))
            return true;
    }
    return false;
}

// H toggles the selected verse's highlight: its toast says the keys reach
// the shell again.
bool highlightKeyWorks(Journey& j)
{
    j.key(Qt::Key_H);
    return Journey::waitFor([&] {
        return j.shownText(QStringLiteral("Vers hervorgehoben")) || j.shownText(QStringLiteral("Markierung entfernt"));
    }, 3000);
}

TEST(MarkingJourney, TheMenuAndItsPaletteMarkAndTheKeysStayAlive)
{
    if (!hasShippedContent())
        GTEST_SKIP() << "the content databases are not built";
    Journey j;
    ASSERT_TRUE(j.start());
    ASSERT_TRUE(j.walkFirstRun());
    // A verse selected in the Quran reader, for H.
    ASSERT_TRUE(j.openQuranFromHome());
    j.key(Qt::Key_Right);

    ASSERT_TRUE(j.clickText(QStringLiteral("Sahih al-Bukhari")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("hadithTranslation"), 15000));
    j.pause(500);
    QQuickItem* translation = j.allShown(QStringLiteral("hadithTranslation")).first();
    QQuickItem* text = nullptr;
    for (QQuickItem* t : j.allShown(QStringLiteral("markableText"))) {
        if (translation->isAncestorOf(t)) {
            text = t;
            break;
        }
    }
    ASSERT_NE(text, nullptr);

    // Right-click on its first word, "Markieren …", an underline in emerald.
    const QPointF firstWord = text->mapToScene(QPointF(24, 10));
    j.clickAt(firstWord, Qt::RightButton);
    ASSERT_TRUE(j.waitText(QStringLiteral("Markieren …"), 3000));
    j.pause(200);
    j.snapshot(QStringLiteral("marking-menu"));
    ASSERT_TRUE(j.clickText(QStringLiteral("Markieren …")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("swatch_underline_emerald"), 3000));
    j.pause(200);
    j.snapshot(QStringLiteral("marking-palette"));
    ASSERT_TRUE(j.clickNamed(QStringLiteral("swatch_underline_emerald")));
    EXPECT_TRUE(Journey::waitFor(
        [&] {
            return j.userDbNumber(QStringLiteral("SELECT COUNT(*) FROM annotations WHERE kind = 'underline' "
                                                 "AND color = 'emerald' AND doc_key LIKE 'hadith:%'"))
                   == 1;
        },
        3000))
        << "the palette stored nothing";
    EXPECT_TRUE(Journey::waitFor([&] { return barInside(j, text); }, 3000)) << "the marking is not drawn";
    EXPECT_TRUE(Journey::waitFor([&] { return j.shown(QStringLiteral("swatch_underline_emerald")) == nullptr; }, 3000));
    j.pause(300);
    EXPECT_TRUE(highlightKeyWorks(j)) << "H is dead after the marking palette; " << j.describeFocus();

    // Right-click again, "Notiz …": the note editor stores a marking with
    // its note.
    j.pause(1600);
    j.clickAt(firstWord, Qt::RightButton);
    ASSERT_TRUE(j.waitText(QStringLiteral("Notiz …"), 3000));
    j.pause(200);
    ASSERT_TRUE(j.clickText(QStringLiteral("Notiz …")));
    ASSERT_TRUE(j.waitText(QStringLiteral("Notiz hinzufügen"), 3000));
    j.pause(300);
    j.type(QStringLiteral("Zum Nachlesen"));
    ASSERT_TRUE(j.clickText(QStringLiteral("Speichern")));
    EXPECT_TRUE(Journey::waitFor(
        [&] {
            return j.userDbNumber(QStringLiteral("SELECT COUNT(*) FROM annotations WHERE note = 'Zum Nachlesen'")) == 1;
        },
        3000))
        << "the note was not stored";
    EXPECT_TRUE(j.waitGone(QStringLiteral("Notiz hinzufügen"), 3000));
    j.pause(1600);
    EXPECT_TRUE(highlightKeyWorks(j)) << "H is dead after the note editor; " << j.describeFocus();
    j.key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(j.waitShown(QStringLiteral("paletteField"), 3000)) << "Ctrl+K is dead after the note editor";
}

} // namespace
} // namespace kalimor::test
