// The handbook's rules and its screen state without a view: the paragraph
// rules, the page rows' spacing, the chapter clamped wherever the cell
// points, the page turns' labels at both ends, and a change of language
// that keeps the chapter, makes a new page and tells the lists row by row.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>

#include "app/features/shell/help/help_paragraphs.h"
#include "app/features/shell/help/help_screen.h"
#include "app/state/providers.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

using Kind = HelpParagraphKind;

// One case of the line rules. `body` is the source text in UTF-8 and `expected` is the whole
// result in order, so an extra or missing gap fails as surely as a wrong text. `what` is printed
// only on failure and has to name the rule alone.
struct ParagraphCase {
    const char* what;
    const char* body;
    QList<HelpParagraph> expected;
};

TEST(HelpParagraphs, LinesBecomeTextBulletsAndGaps)
{
    // Each line is judged by itself. One that holds nothing but blanks is a gap, one that begins
    // with the mark and a blank at its very start is a bullet, and the rest is text with its
    // blanks untouched. "a\n\n\nb" splits into "a", two empty lines and "b", which gives two gaps;
    // the line break itself adds nothing.
    const ParagraphCase cases[] = {
        {"a bullet loses its mark", "• x", {{Kind::bullet, QStringLiteral("x")}}},
        {"an indented mark is text, blanks kept", "  • x", {{Kind::text, QStringLiteral("  • x")}}},
        {"a mark without its blank is text", "•", {{Kind::text, QStringLiteral("•")}}},
        {"one blank line is one gap", "a\n\nb",
         {{Kind::text, QStringLiteral("a")}, {Kind::gap, {}}, {Kind::text, QStringLiteral("b")}}},
        {"two blank lines are two gaps", "a\n\n\nb",
         {{Kind::text, QStringLiteral("a")}, {Kind::gap, {}}, {Kind::gap, {}}, {Kind::text, QStringLiteral("b")}}},
        {"a line of blanks is a gap", "a\n  \t\nb",
         {{Kind::text, QStringLiteral("a")}, {Kind::gap, {}}, {Kind::text, QStringLiteral("b")}}},
        {"text keeps its trailing blanks", "a  \n• b c ",
         {{Kind::text, QStringLiteral("a  ")}, {Kind::bullet, QStringLiteral("b c ")}}},
        {"consecutive lines follow without gaps", "a\nb",
         {{Kind::text, QStringLiteral("a")}, {Kind::text, QStringLiteral("b")}}},
    };
    // The mark takes three bytes in UTF-8, so a body read as Latin-1 would hold three odd
    // characters in its place and no line would count as a bullet.
    for (const ParagraphCase& c : cases)
        EXPECT_EQ(helpParagraphs(QString::fromUtf8(c.body)), c.expected) << c.what;
}

TEST(HelpParagraphs, PageRowsSpaceTitlesBulletsAndSections)
{
    // Each title and body holds one text per language, German first and Arabic last. The first
    // section has no Arabic at all, which sets up the fallback checked further down. The middle
    // text is empty throughout, and no page built here asks for it.
    HelpChapter chapter;
    chapter.sections = {{{QStringLiteral("Eins"), {}, {}}, {QStringLiteral("a\n\n• b"), {}, {}}},
                        {{QStringLiteral("Zwei"), {}, QStringLiteral("اثنان")}, {QStringLiteral("c"), {}, QStringLiteral("• د")}}};
    using R = HelpPageRow::Kind;
    const QList<HelpPageRow> de = helpPageRows(chapter, QStringLiteral("de"));
    // The number in each row is its spacing. Text inside a section has 0, while the text that
    // closes the second section has 30. The bullet that closes the first section has 37, which
    // fits 7 for a bullet on top of the same 30. Reordering the paragraphs therefore changes the
    // numbers as well as the rows.
    const QList<HelpPageRow> expected = {
        {R::heading, QStringLiteral("Eins"), 10, {}}, {R::text, QStringLiteral("a"), 0, {}},
        {R::gap, {}, 0, {}},                         {R::bullet, QStringLiteral("b"), 37, {}},
        {R::heading, QStringLiteral("Zwei"), 10, {}}, {R::text, QStringLiteral("c"), 30, {}},
    };
    EXPECT_EQ(de, expected);
    // Arabic where there is Arabic, German where there is none.
    const QList<HelpPageRow> ar = helpPageRows(chapter, QStringLiteral("ar"));
    // The checks below index the list directly, so a wrong row count has to end the test here.
    ASSERT_EQ(ar.size(), 6);
    // The fallback works on each text, not on the page as a whole: rows 0 to 3 stay German, and
    // row 4, the second section's title, is Arabic on the same page.
    EXPECT_EQ(ar[0].text, QStringLiteral("Eins"));
    EXPECT_EQ(ar[4].text, QStringLiteral("اثنان"));
    // The line rules run on the text of the language shown, so one section can differ in kind
    // between languages. Its body is plain text "c" in German and a bullet in Arabic.
    EXPECT_EQ(ar[5].kind, R::bullet);
    EXPECT_EQ(ar[5].text, QStringLiteral("د"));
}

// Latin runs in Arabic lines, written with [ for the left-to-right isolate
// U+2066 and ] for its end U+2069.
QString markedIsolates(QString text)
{
    // The two signs are invisible in an editor and in a failure message, which is why the cases
    // are written with brackets. A case text must not hold square brackets of its own, since they
    // could not be told from the signs. The text comes in by value because replace() changes it in
    // place.
    return text.replace(QChar(0x2066), QLatin1Char('[')).replace(QChar(0x2069), QLatin1Char(']'));
}

TEST(HelpParagraphs, LatinRunsInArabicAreIsolated)
{
    // The cases fix where a run begins and ends. Signs that belong to a key or a path stay inside,
    // as in "Ctrl+-" or "~/.local", and so do single blanks between Latin words. A closing
    // bracket, a full stop at the end and guillemets stay outside. Without a Latin letter there is
    // no run, so "(2:255)" comes back unchanged.
    const struct {
        const char* what;
        const char* text;
        const char* expected;
    } cases[] = {
        {"a path keeps its slashes and dots inside, the bracket and stop outside",
         "في المجلد ~/.local/share/Kalimor/Kalimor/db).", "في المجلد [~/.local/share/Kalimor/Kalimor/db])."},
        {"the mark of the old text stays outside", "المجلد \u200e~/.local/db)", "المجلد \u200e[~/.local/db])"},
        {"words of one quote form one run, guillemets outside", "اختر «Exakte Phrase» الآن",
         "اختر «[Exakte Phrase]» الآن"},
        {"a key with its sign", "الانتقال السريع بـ Ctrl+K", "الانتقال السريع بـ [Ctrl+K]"},
        {"keys ending in a sign, parted by an Arabic word", "Ctrl+= و Ctrl+- و Ctrl+0",
         "[Ctrl+=] و [Ctrl+-] و [Ctrl+0]"},
        {"a run at the line's start, a stop after a key", "Esc يلغي، ثم N.", "[Esc] يلغي، ثم [N]."},
        {"an ellipsis inside a quote", "(«Notiz …»).", "(«[Notiz …]»)."},
        {"a vowel sign stays with its letter", "آيةً Ctrl", "آيةً [Ctrl]"},
        {"each line on its own", "Esc\nH و", "[Esc]\n[H] و"},
        {"a verse reference has no Latin letter", "آية الكرسي (2:255)", "آية الكرسي (2:255)"},
        {"Arabic alone", "لا أسمع التلاوة", "لا أسمع التلاوة"},
        {"nothing", "", ""},
    };
    // Only the result passes through markedIsolates(); the expected text is already in brackets.
    // In "Esc\nH و" both runs are closed before the line ends, so no isolate spans two lines.
    for (const auto& c : cases)
        EXPECT_EQ(markedIsolates(isolateLatinRuns(QString::fromUtf8(c.text))), QString::fromUtf8(c.expected)) << c.what;
}

TEST(HelpParagraphs, TheArabicPageIsolatesTheDataFolder)
{
    // The folder's path is expected in the last chapter, so a chapter added behind it would make
    // this test look at the wrong page.
    const HelpChapter& last = helpChapters().last();
    const auto hasPath = [](const QList<HelpPageRow>& rows, const QString& path) {
        return std::any_of(rows.begin(), rows.end(), [&](const HelpPageRow& r) { return r.text.contains(path); });
    };
    const QString path = QStringLiteral("~/.local/share/Kalimor/Kalimor/db");
    // The signs are searched together with the path and must touch it on both sides; an isolate
    // that took in the bracket or full stop after the path would not match.
    EXPECT_TRUE(hasPath(helpPageRows(last, QStringLiteral("ar")), QChar(0x2066) + path + QChar(0x2069)));
    // German and Turkish lines read left to right already.
    for (const char* code : {"de", "tr"}) {
        const QList<HelpPageRow> rows = helpPageRows(last, QString::fromLatin1(code));
        // The path itself has to be there first, otherwise the missing isolate checked next would
        // prove nothing.
        EXPECT_TRUE(hasPath(rows, path)) << code;
        EXPECT_FALSE(hasPath(rows, QString(QChar(0x2066)))) << code;
    }
    // A list item keeps its mark, and an Arabic title its keys.
    const QList<HelpPageRow> keys = helpPageRows(helpChapters().at(5), QStringLiteral("ar"));
    // Index 5 is the chapter of keyboard shortcuts. Row 1 is read below, so at least two rows are
    // needed.
    ASSERT_GE(keys.size(), 2);
    EXPECT_EQ(keys[1].kind, HelpPageRow::Kind::bullet);
    // The expected end is written in brackets and turned into the real signs, the reverse of
    // markedIsolates(), to keep the line readable.
    EXPECT_TRUE(keys[1].text.endsWith(QStringLiteral("[Ctrl+K]").replace(u'[', QChar(0x2066)).replace(u']', QChar(0x2069))));
}

TEST(HelpScreenRules, ChapterClampAndWords)
{
    // With seven chapters the indices run from 0 to 6, so 9 becomes 6 and -1 becomes 0. A count of
    // 0 also gives 0, although no chapter has that index then, so the result alone does not prove
    // that a chapter exists.
    EXPECT_EQ(clampedHelpChapter(9, 7), 6);
    EXPECT_EQ(clampedHelpChapter(-1, 7), 0);
    EXPECT_EQ(clampedHelpChapter(3, 7), 3);
    EXPECT_EQ(clampedHelpChapter(3, 0), 0);
    EXPECT_EQ(helpPageWords(QStringLiteral("tr")).forward, QStringLiteral("Sonraki"));
    EXPECT_EQ(helpPageWords(QStringLiteral("ar")).back, QStringLiteral("السابق"));
    // An unknown language code gets the German words instead of empty ones.
    EXPECT_EQ(helpPageWords(QStringLiteral("xx")).chapter, QStringLiteral("KAPITEL"));
}

// Holds one screen state on a running app, with a model tester on each of its three lists, so
// every test here also checks that the lists report their changes correctly.
class HelpScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The context comes first, so the testers start on lists that are already filled and then
        // watch each later change.
        screen_.setContext(&app_.root().screenContext());
        // The lists are of different classes, and a braced list in a loop needs one element type,
        // hence the casts. Fatal mode ends the run at the first broken signal instead of only
        // logging it.
        for (QAbstractItemModel* m : {static_cast<QAbstractItemModel*>(screen_.contents()),
                                      static_cast<QAbstractItemModel*>(screen_.languages()),
                                      static_cast<QAbstractItemModel*>(screen_.rows())})
            testers_.push_back(std::make_unique<QAbstractItemModelTester>(
                m, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    WorkspaceProviders& workspace() { return app_.providers().workspace; }

    // Returns all marked rows rather than the first, so that a second mark or a missing one also
    // shows up in the comparison.
    QList<int> currentRows()
    {
        QList<int> out;
        for (int i = 0; i < screen_.contents()->count(); ++i)
            if (screen_.contents()->index(i).data(HelpTocList::CurrentRole).toBool())
                out.append(i);
        return out;
    }

    // Members are destroyed in reverse order: the testers go before the lists they watch, and the
    // screen goes before the app whose context it uses.
    test::TestApp app_;
    HelpScreenState screen_;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
};

TEST_F(HelpScreenTest, StartsAtTheFirstChapterInGerman)
{
    EXPECT_EQ(screen_.chapter(), 0);
    EXPECT_EQ(screen_.language(), QStringLiteral("de"));
    EXPECT_EQ(screen_.contents()->count(), 7);
    EXPECT_EQ(screen_.languages()->count(), 3);
    EXPECT_GT(screen_.rows()->count(), 0);
    EXPECT_EQ(screen_.chapterTitle(), QStringLiteral("Der Arbeitsplatz"));
    // The key counts chapters from 0, while the label a reader sees counts from 1: chapter 0 is
    // "KAPITEL 1".
    EXPECT_EQ(screen_.pageKey(), QStringLiteral("handbuch-0-de"));
}

TEST_F(HelpScreenTest, AChapterOutsideTheListShowsTheNearestOne)
{
    struct Case {
        int stored;
        int shown;
        const char* label;
        const char* back;
        const char* forward;
    };
    // A stored 9 is shown as index 6 and labelled "KAPITEL 7". An empty label means that there is
    // no turn on that side, as at both ends of the list.
    const Case cases[] = {
        {9, 6, "KAPITEL 7", "Zurück: Tastaturkürzel", ""},
        {-1, 0, "KAPITEL 1", "", "Weiter: Den Koran lesen"},
        {6, 6, "KAPITEL 7", "Zurück: Tastaturkürzel", ""},
        {2, 2, "KAPITEL 3", "Zurück: Den Koran lesen", "Weiter: Suchen & Finden"},
    };
    for (const Case& c : cases) {
        // The cell is written directly, past the screen's own methods, because only this way can a
        // number outside the list get in.
        workspace().helpChapterProvider.set(c.stored);
        EXPECT_EQ(screen_.chapter(), c.shown) << c.stored;
        EXPECT_EQ(screen_.chapterLabel(), QString::fromUtf8(c.label)) << c.stored;
        EXPECT_EQ(screen_.backLabel(), QString::fromUtf8(c.back)) << c.stored;
        EXPECT_EQ(screen_.forwardLabel(), QString::fromUtf8(c.forward)) << c.stored;
        EXPECT_EQ(currentRows(), QList<int>{c.shown}) << c.stored;
    }
    // A turn goes from the chapter shown, not from the stored number.
    workspace().helpChapterProvider.set(9);
    // The shown chapter is 6, so the turn stores 5. Counted from the stored 9 it would store 8,
    // which is clamped to 6 again, and the page would stand still.
    screen_.turn(-1);
    EXPECT_EQ(workspace().helpChapterProvider.get(), 5);
    screen_.turn(-1);
    EXPECT_EQ(screen_.chapter(), 4);
    workspace().helpChapterProvider.set(6);
    screen_.turn(1);
    EXPECT_EQ(workspace().helpChapterProvider.get(), 6);
    // Index 7 is the first one past the end, and the cell still holds a valid chapter afterwards.
    screen_.showChapter(7);
    EXPECT_EQ(workspace().helpChapterProvider.get(), 6);
    screen_.showChapter(0);
    EXPECT_EQ(screen_.chapter(), 0);
    EXPECT_EQ(screen_.backLabel(), QString());
}

TEST_F(HelpScreenTest, ASwitchOfLanguageKeepsTheChapterAndMakesANewPage)
{
    screen_.showChapter(1);
    // Kept as a copy before the switch, to prove later that the page text itself was exchanged and
    // not only the labels.
    const QString germanFirstRow = screen_.rows()->index(0).data(HelpPageRows::TextRole).toString();
    // The spies start after the chapter was chosen, so they count only what the switch of language
    // causes.
    QSignalSpy page(&screen_, &HelpScreenState::pageChanged);
    QSignalSpy tocChanged(screen_.contents(), &QAbstractItemModel::dataChanged);
    QSignalSpy tocReset(screen_.contents(), &QAbstractItemModel::modelReset);
    QSignalSpy chips(screen_.languages(), &QAbstractItemModel::dataChanged);

    screen_.setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(workspace().helpLangProvider.get(), QStringLiteral("ar"));
    EXPECT_EQ(screen_.chapter(), 1);
    // Many values change with the language, yet the page is announced once, so a view builds it
    // once.
    EXPECT_EQ(page.count(), 1);
    EXPECT_EQ(screen_.pageKey(), QStringLiteral("handbuch-1-ar"));
    EXPECT_TRUE(screen_.rightToLeft());
    EXPECT_EQ(screen_.chapterLabel(), QStringLiteral("الفصل 2"));
    EXPECT_EQ(screen_.chapterTitle(), QStringLiteral("قراءة القرآن"));
    EXPECT_EQ(screen_.pageFamily(), QStringLiteral("Amiri"));
    // Arabic letters join, and extra space between them would tear the words apart.
    EXPECT_EQ(screen_.labelSpacing(), 0.0);
    // The arrows turn round: forward points west in Arabic.
    EXPECT_EQ(screen_.forwardArrow(), QStringLiteral("arrow_back"));
    EXPECT_EQ(screen_.backArrow(), QStringLiteral("arrow_forward"));
    EXPECT_EQ(screen_.backLabel(), QStringLiteral("السابق: مساحة العمل"));
    // Every title of the contents changes in place; the list is not reset.
    EXPECT_EQ(tocChanged.count(), 7);
    EXPECT_EQ(tocReset.count(), 0);
    EXPECT_EQ(chips.count(), 2); // "de" off, "ar" on
    EXPECT_EQ(screen_.contents()->index(5).data(HelpTocList::TitleRole).toString(),
              QStringLiteral("اختصارات لوحة المفاتيح"));
    EXPECT_NE(screen_.rows()->index(0).data(HelpPageRows::TextRole).toString(), germanFirstRow);

    screen_.setLanguage(QStringLiteral("tr"));
    EXPECT_EQ(screen_.forwardLabel(), QStringLiteral("Sonraki: Kütüphane"));
    EXPECT_EQ(screen_.forwardArrow(), QStringLiteral("arrow_forward"));
    EXPECT_FALSE(screen_.rightToLeft());

    // Only the three languages are taken; a stray code in the cell reads as German.
    screen_.setLanguage(QStringLiteral("fr"));
    // A code outside the three is refused on the way in, so the cell keeps "tr". The next step
    // writes the cell directly and shows the second guard, on reading.
    EXPECT_EQ(workspace().helpLangProvider.get(), QStringLiteral("tr"));
    workspace().helpLangProvider.set(QStringLiteral("fr"));
    EXPECT_EQ(screen_.language(), QStringLiteral("de"));
    EXPECT_EQ(screen_.chapterTitle(), QStringLiteral("Den Koran lesen"));
}

TEST_F(HelpScreenTest, ANewScreenFindsTheHandbookAsItWasLeft)
{
    screen_.setLanguage(QStringLiteral("tr"));
    screen_.showChapter(4);
    HelpScreenState again;
    EXPECT_EQ(again.chapter(), 0); // no context yet: a sane empty page
    EXPECT_EQ(again.rows()->count(), 0);
    // Both screens share the app's cells, so the new one takes over chapter and language as soon
    // as it gets the context, with nothing handed from one screen to the other.
    again.setContext(&app_.root().screenContext());
    EXPECT_EQ(again.chapter(), 4);
    EXPECT_EQ(again.language(), QStringLiteral("tr"));
    EXPECT_EQ(again.chapterLabel(), QStringLiteral("BÖLÜM 5"));
}

} // namespace
} // namespace kalimor
