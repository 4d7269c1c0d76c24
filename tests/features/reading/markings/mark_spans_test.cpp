// Where stored markings land on a passage (earliest start, then oldest;
// every occurrence; never across pieces), the subject text of a selection and
// of a right-click, and where the marking menu opens.
#include <QStringList>

#include <gtest/gtest.h>

#include "app/features/reading/markings/mark_spans.h"

namespace kalimor {
namespace {

// Only the id, the snippet and the note differ between these markings. Document key, kind and
// colour are fixed because the expected strings do not show them. Leaving out the note gives
// nullopt, a different state from the blank note that one case passes in.
Annotation mark(qint64 id, const QString& snippet, std::optional<QString> note = std::nullopt)
{
    Annotation a;
    a.id = id;
    a.docKey = QStringLiteral("section:1");
    a.kind = QStringLiteral("highlight");
    a.color = QStringLiteral("gold");
    a.snippet = snippet;
    a.note = std::move(note);
    return a;
}

// Runs written out: plain text as it is, a marked run as [text#id], its note
// icon as ¶; the pieces of a passage separated by |.
QString written(const QStringList& pieces, const std::vector<Annotation>& markings)
{
    // One entry is kept for each piece, even one without runs, so the separators show where pieces
    // end: an empty second piece would still leave a trailing "|".
    QStringList out;
    for (const QString& piece : pieces) {
        QString s;
        // Each piece goes to spansFor by itself with the full list of markings, so a snippet that
        // runs over a piece boundary finds no text to match.
        for (const MarkRun& run : spansFor(piece, markings)) {
            // A negative index means plain text. Otherwise it is a position in the markings
            // vector, not an id, so it must be looked up in the same vector that was passed to
            // spansFor.
            if (run.marking < 0) {
                s += run.text;
                continue;
            }
            const Annotation& a = markings[run.marking];
            s += u'[' + run.text + u'#' + QString::number(a.id) + u']';
            if (a.hasNote())
                s += QStringLiteral("¶");
        }
        out.append(s);
    }
    return out.join(u'|');
}

TEST(SpansFor, MatchesByTextEarliestThenOldest)
{
    const QString note = QStringLiteral("Gedanke");
    struct Case {
        const char* name;
        QStringList pieces;
        std::vector<Annotation> markings;
        QString expected;
    };
    // In "abcbc" the snippet "abc" starts at 0 and "bc" at 1, so "abc" wins; the rest begins at 3,
    // where "bc" matches. In "abcd" the winner "abc" leaves only "d", so "bcd" is not drawn at
    // all. In the tie case the older marking is the one with the lower id, which also stands first
    // in the vector.
    const Case cases[] = {
        {"no markings", {QStringLiteral("Licht")}, {}, QStringLiteral("Licht")},
        {"an empty piece gives no run", {QString()}, {mark(1, QStringLiteral("a"))}, QString()},
        {"a repeated snippet is marked at every occurrence",
         {QStringLiteral("ab und ab")},
         {mark(1, QStringLiteral("ab"))},
         QStringLiteral("[ab#1] und [ab#1]")},
        {"equal starts go to the older marking, whatever its length",
         {QStringLiteral("abc")},
         {mark(1, QStringLiteral("ab")), mark(2, QStringLiteral("abc"))},
         QStringLiteral("[ab#1]c")},
        {"an earlier start wins over an older marking",
         {QStringLiteral("abcd")},
         {mark(1, QStringLiteral("bcd")), mark(2, QStringLiteral("abc"))},
         QStringLiteral("[abc#2]d")},
        {"the loser is drawn where it occurs after the winner",
         {QStringLiteral("abcbc")},
         {mark(1, QStringLiteral("abc")), mark(2, QStringLiteral("bc"))},
         QStringLiteral("[abc#1][bc#2]")},
        {"letter case must match", {QStringLiteral("Licht")}, {mark(1, QStringLiteral("licht"))},
         QStringLiteral("Licht")},
        {"white space must match",
         {QStringLiteral("ein  Wort")},
         {mark(1, QStringLiteral("ein Wort"))},
         QStringLiteral("ein  Wort")},
        {"diacritics must match",
         {QStringLiteral("بِسْمِ")},
         {mark(1, QStringLiteral("بسم"))},
         QStringLiteral("بِسْمِ")},
        {"an empty snippet is skipped",
         {QStringLiteral("aa")},
         {mark(1, QString()), mark(2, QStringLiteral("a"))},
         QStringLiteral("[a#2][a#2]")},
        {"no match across pieces",
         {QStringLiteral("Kapitel "), QStringLiteral("Eins")},
         {mark(1, QStringLiteral("Kapitel Eins"))},
         QStringLiteral("Kapitel |Eins")},
        {"each piece is matched alone",
         {QStringLiteral("Eins und "), QStringLiteral("Eins")},
         {mark(1, QStringLiteral("Eins"))},
         QStringLiteral("[Eins#1] und |[Eins#1]")},
        {"a note shows its icon after every occurrence",
         {QStringLiteral("x y x y x")},
         {mark(1, QStringLiteral("x"), note)},
         QStringLiteral("[x#1]¶ y [x#1]¶ y [x#1]¶")},
        {"a blank note shows no icon",
         {QStringLiteral("x y")},
         {mark(1, QStringLiteral("x"), QStringLiteral("  "))},
         QStringLiteral("[x#1] y")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string because GoogleTest prints that type as readable text when a case
        // fails.
        EXPECT_EQ(written(c.pieces, c.markings).toStdString(), c.expected.toStdString());
    }
}

TEST(SelectionSubject, DropsNoteIconsAndKeepsLineBreaks)
{
    // U+FFFC is the object replacement character, which stands in a QTextDocument's text for an
    // inline image. It takes one position, so a selection drawn across a note icon contains it.
    const QChar icon(0xFFFC);
    struct Case {
        const char* name;
        QString selected;
        QString expected;
    };
    // Qt's selected text marks a paragraph end with U+2029, which has to come out as "\n". An
    // expected QString() accepts a null or an empty result, since Qt compares the two as equal.
    const Case cases[] = {
        {"trimmed", QStringLiteral("  Licht \n"), QStringLiteral("Licht")},
        {"blank", QStringLiteral(" \t "), QString()},
        {"across a note icon", QStringLiteral("Licht") + icon + QStringLiteral(" und"), QStringLiteral("Licht und")},
        {"only an icon", QString(icon), QString()},
        {"across a paragraph end", QStringLiteral("Ende") + QChar(QChar::ParagraphSeparator) + QStringLiteral("Anfang"),
         QStringLiteral("Ende\nAnfang")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectionSubject(c.selected), c.expected);
    }
}

TEST(WordAround, TheWordUnderThePointerOrNone)
{
    // Positions: "Das" 0 to 2, "Licht" 4 to 8, the icon 9, "und" 11 to 13, "بسم" 15 to 17, "الله"
    // 19 to 22 and the full stop 23. The size, 24, is the first index behind the text. Changing
    // this string shifts the indexes in the table.
    const QString plain = QStringLiteral("Das Licht") + QChar(0xFFFC) + QStringLiteral(" und بسم الله.");
    struct Case {
        const char* name;
        int index;
        QString expected;
    };
    const Case cases[] = {
        {"first letter", 0, QStringLiteral("Das")},
        {"inside a word", 6, QStringLiteral("Licht")},
        {"last letter before an icon", 8, QStringLiteral("Licht")},
        {"on the icon", 9, QString()},
        {"on white space", 3, QString()},
        {"an Arabic word", 16, QStringLiteral("بسم")},
        {"an Arabic word before a full stop", 21, QStringLiteral("الله")},
        {"before the text", -1, QString()},
        {"after the text", int(plain.size()), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wordAround(plain, c.index), c.expected);
    }
    // Leading white space is skipped, a tab ends a token just as a space does, and text without
    // white space is returned whole.
    EXPECT_EQ(firstToken(QStringLiteral("  بسم الله الرحمن")), QStringLiteral("بسم"));
    EXPECT_EQ(firstToken(QStringLiteral("Wort\tzwei")), QStringLiteral("Wort"));
    EXPECT_EQ(firstToken(QStringLiteral("allein")), QStringLiteral("allein"));
}

TEST(MenuOrigin, KeepsTheMenuEightPixelsInsideTheWindow)
{
    struct Case {
        const char* name;
        QPointF pointer;
        QSizeF window;
        QPointF expected;
    };
    const QSizeF w(1000, 800);
    // The largest origin is the window size less 248 by 328, here (752, 472). With the margin of 8
    // taken off, that leaves 240 by 320 for the menu: 752 + 240 + 8 = 1000. In the 200 by 150
    // window this limit would be negative (200 - 248 = -48), and there the lower bound of 8 has to
    // win.
    const Case cases[] = {
        {"room on every side", {300, 200}, w, {300, 200}},
        {"right edge", {990, 200}, w, {1000 - 248, 200}},
        {"bottom edge", {300, 790}, w, {300, 800 - 328}},
        {"bottom right corner", {999, 799}, w, {752, 472}},
        {"top left corner", {2, 3}, w, {8, 8}},
        {"exactly at the limit", {752, 472}, w, {752, 472}},
        {"a window smaller than the menu", {100, 100}, {200, 150}, {8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(menuOrigin(c.pointer, c.window), c.expected);
    }
}

} // namespace
} // namespace kalimor
