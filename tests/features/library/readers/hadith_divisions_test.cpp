// The hadith list's building as a pure function (divisions in order, the
// 200 cap, the undivided collection, the NULL division), the search rule
// over its items (Arabic exact, English and division name in any case,
// German, grade and number never), and the texts read as rows need them.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/reading_fold.h"
#include "app/features/library/readers/hadith_divisions.h"
#include "app/features/library/readers/hadith_items.h"
#include "app/l10n/strings.h"

namespace kalimor {
namespace {

// Builds hadiths in memory and follows them through layout, search and text reading, without a
// database. The helpers make records whose number equals their id, and buildHadithLayout turns
// them into one flat list of headers and hadiths, which the tests compare as short strings or as
// rows. Search text is taken from single items and matched against a folded query. The last test
// puts a recording reader behind HadithTexts and then lets a HadithItemList draw on the same
// texts, so its steps depend on order: each expected list of reads includes the earlier ones.
Hadith hadith(qint64 id, const QString& division = QString())
{
    Hadith h;
    h.id = id;
    h.division = division;
    h.hadithNo = static_cast<int>(id);
    return h;
}

// Ids rise by one from the first, so run(1000, 201) gives 1000 to 1200 and an id in a result also
// tells which place it had in its division.
std::vector<Hadith> run(qint64 first, int count, const QString& division = QString())
{
    std::vector<Hadith> out;
    for (int i = 0; i < count; ++i)
        out.push_back(hadith(first + i, division));
    return out;
}

// The list as "D<name>" for a header and "<id>/<division index>" for a hadith.
QStringList shape(const HadithLayout& layout)
{
    QStringList out;
    // A header is told by divisionName being set, even to a null string, which is why the NULL
    // division shows as a bare "D". Any other item must hold a hadith, as it is dereferenced
    // without a check.
    for (const HadithItem& item : layout.items)
        out.append(item.divisionName ? QStringLiteral("D") + *item.divisionName
                                     : QString::number(item.hadith->id) + u'/' + QString::number(item.divisionIndex));
    return out;
}

TEST(HadithLayoutTest, ListsDivisionsInOrderEachUnderItsHeader)
{
    struct Case {
        const char* name;
        std::vector<QString> divisions;
        // Entry i belongs to divisions[i]. The list may be shorter than the divisions: a division
        // without an entry still gets its header.
        std::vector<std::vector<Hadith>> hadiths;
        std::vector<Hadith> undivided;
        QStringList shape;
        // Positions in the flat list, not division numbers: with two hadiths under "B", its header
        // is at 0, the hadiths at 1 and 2, and the header of "A" at 3.
        std::vector<int> headers;
    };
    const std::vector<Case> cases = {
        {"no division lists the hadiths directly", {}, {}, run(1, 3), {"1/0", "2/0", "3/0"}, {}},
        {"only the NULL division counts as none", {QString()}, {run(1, 2)}, run(1, 2), {"1/0", "2/0"}, {}},
        {"one division keeps its header", {"A"}, {run(1, 2, "A")}, {}, {"DA", "1/0", "2/0"}, {0}},
        {"divisions in the given order",
         {"B", "A"},
         {run(1, 2, "B"), run(5, 1, "A")},
         {},
         {"DB", "1/0", "2/0", "DA", "5/1"},
         {0, 3}},
        {"an empty division is a lone header", {"A", "B"}, {{}, run(4, 1, "B")}, {}, {"DA", "DB", "4/1"}, {0, 1}},
        {"a missing list counts as empty", {"A", "B"}, {run(1, 1, "A")}, {}, {"DA", "1/0", "DB"}, {0, 2}},
        {"the NULL division among others keeps its place",
         {"A", QString()},
         {run(1, 1, "A"), run(9, 1)},
         {},
         {"DA", "1/0", "D", "9/1"},
         {0, 2}},
    };
    for (const Case& c : cases) {
        const HadithLayout layout = buildHadithLayout(c.divisions, c.hadiths, c.undivided);
        EXPECT_EQ(shape(layout), c.shape) << c.name;
        EXPECT_EQ(layout.divisionHeaders, c.headers) << c.name;
        // The layout lists just the divisions that have a header, so a lone NULL division leaves
        // this list empty too.
        EXPECT_EQ(layout.divisions.size(), c.headers.size()) << c.name;
    }
}

TEST(HadithLayoutTest, KeepsAtMost200HadithsPerDivisionInTheGivenOrder)
{
    const HadithLayout divided = buildHadithLayout({"A", "B"}, {run(1, 250, "A"), run(1000, 201, "B")}, {});
    // Fatal on purpose, since the fixed positions read below would lie outside a shorter list.
    ASSERT_EQ(divided.items.size(), 1u + 200u + 1u + 200u);
    // The header of "A" takes position 0, so position 200 holds its 200th hadith and 201 the
    // header of "B". The second division starts at id 1000, and its 200th and last kept hadith is
    // 1199.
    EXPECT_EQ(divided.items[200].hadith->id, 200);
    EXPECT_EQ(*divided.items[201].divisionName, QStringLiteral("B"));
    EXPECT_EQ(divided.items.back().hadith->id, 1199);
    EXPECT_EQ(divided.divisionHeaders, (std::vector<int>{0, 201}));

    const HadithLayout undivided = buildHadithLayout({}, {}, run(1, 200));
    EXPECT_EQ(undivided.items.size(), 200u);
    EXPECT_EQ(buildHadithLayout({}, {}, run(1, 201)).items.size(), 200u);
}

TEST(HadithLayoutTest, HeadsTheNullDivisionAndNamesTheOthersAsStored)
{
    // The blank name stands for a division without a usable one and gets the general label. The
    // four rows are header, hadith, header, hadith, so the last flag belongs to row 3.
    const QList<HadithRow> rows = hadithRows(buildHadithLayout({"Kitab", QStringLiteral(" ")}, {run(1, 1), run(2, 1)}, {}));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].divisionLabel, QStringLiteral("Kitab"));
    EXPECT_EQ(rows[2].divisionLabel, S::otherHadiths());
    EXPECT_TRUE(rows[3].isLast);
    EXPECT_FALSE(rows[2].isLast);
}

TEST(HadithSearchRuleTest, ArabicFoldedEnglishAndDivisionInAnyCaseGermanNever)
{
    Hadith h = hadith(7, QStringLiteral("Kitab al-Iman"));
    h.arabic = QStringLiteral("إِنَّمَا الأَعْمَالُ بِالنِّيَّاتِ");
    h.english = QStringLiteral("Deeds are judged by INTENTION.");
    h.german = QStringLiteral("Die Taten werden nach der Absicht beurteilt.");
    h.grade = QStringLiteral("Sahih");
    // Replaces the 7 that the helper copied from the id, giving a number that occurs in none of
    // the texts; a hit on "4711" could then come only from the number.
    h.hadithNo = 4711;
    const HadithItem item{std::nullopt, h, 0};
    const HadithSearchText text = searchTextOf(item, {QStringLiteral("Kitab al-Iman")});

    struct Case {
        QString typed;
        bool matches;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("  intention "), true},          // English, any case, trimmed
        {QStringLiteral("DEEDS ARE"), true},
        {QStringLiteral("al-iman"), true},               // the division's name
        {QStringLiteral("KITAB"), true},
        {QStringLiteral("الأَعْمَالُ"), true},            // Arabic as stored
        {QStringLiteral("الاعمال"), true},               // bare letters, plain alif
        {QStringLiteral("بالنيات"), true},
        {QStringLiteral("الأعمـال"), true},              // tatweel
        {QStringLiteral("الأعمار"), false},              // another word
        {QStringLiteral("ًٌ"), false},                   // marks alone
        {QStringLiteral("Absicht"), false},               // German is not searched
        {QStringLiteral("sahih"), false},                 // nor the grade
        {QStringLiteral("4711"), false},                  // nor the number
        {QStringLiteral("   "), false},
    };
    for (const Case& c : cases) {
        // hadithMatches gets its query already trimmed and folded, so preparing it is the caller's
        // part. Queries that hold only blanks or only vowel marks must find nothing rather than
        // everything.
        EXPECT_EQ(hadithMatches(text, foldForReading(c.typed.trimmed())), c.matches) << c.typed.toStdString();
    }
    // A header never matches, whatever its name.
    const HadithItem header{QStringLiteral("Kitab al-Iman"), std::nullopt, 0};
    EXPECT_FALSE(hadithMatches(searchTextOf(header, {QStringLiteral("Kitab al-Iman")}), QStringLiteral("kitab")));
}

// Each hadith is read once, the texts kept win over a read, a failed read is
// tried again, and the list's text roles come from them.
TEST(HadithTextsTest, ReadsEachHadithOnceAndRetriesAFailure)
{
    // Logs the id of each call to the reader, failed ones included, so the checks can tell a kept
    // text from a fresh read.
    std::vector<qint64> reads;
    bool failing = true;
    HadithTexts texts;
    // The lambda captures by reference, so clearing the flag later makes the next read of hadith 3
    // succeed without installing a new reader.
    texts.reset([&](qint64 id) -> std::optional<Hadith> {
        reads.push_back(id);
        if (id == 3 && failing)
            return std::nullopt;
        Hadith h = hadith(id);
        h.arabic = QStringLiteral("نص %1").arg(id);
        h.english = QStringLiteral("text %1").arg(id);
        return h;
    });
    Hadith kept = hadith(2);
    kept.arabic = QStringLiteral("محفوظ");
    texts.keep(kept);

    const Hadith head1 = hadith(1), head2 = hadith(2), head3 = hadith(3);
    EXPECT_EQ(texts.of(head1).arabic, QStringLiteral("نص 1"));
    EXPECT_EQ(texts.of(head1).english, QStringLiteral("text 1"));
    EXPECT_EQ(texts.of(head2).arabic, QStringLiteral("محفوظ"));
    // Compares addresses: when the read fails, the result refers to the argument itself. The head
    // passed in must therefore outlive the use of the result, which is why the heads are named
    // variables here.
    EXPECT_EQ(&texts.of(head3), &head3); // nothing read: the head as it is
    failing = false;
    EXPECT_EQ(texts.of(head3).arabic, QStringLiteral("نص 3"));
    EXPECT_EQ(texts.of(head3).arabic, QStringLiteral("نص 3"));
    // Hadith 1 was read once for two calls, hadith 2 not at all because it was kept, and hadith 3
    // twice: the failure and the retry. The third successful use of it added nothing.
    EXPECT_EQ(reads, (std::vector<qint64>{1, 3, 3}));

    HadithItemList list;
    // The list reads through this pointer when a row is asked for its texts, so the texts must
    // outlive it; they are declared first and destroyed last.
    list.setTexts(&texts);
    HadithLayout layout;
    layout.items = {{std::nullopt, hadith(1), 0}, {std::nullopt, hadith(4), 0}};
    list.setRecords(hadithRows(layout));
    EXPECT_EQ(list.data(list.index(0), HadithItemList::ArabicRole).toString(), QStringLiteral("نص 1"));
    EXPECT_EQ(list.data(list.index(1), HadithItemList::TranslationRole).toString(), QStringLiteral("text 4"));
    // Only an English text was read for this hadith, so the key ends in "en".
    EXPECT_EQ(list.data(list.index(1), HadithItemList::TranslationKeyRole).toString(), QStringLiteral("hadith:4:en"));
    EXPECT_EQ(list.data(list.index(1), HadithItemList::NumberLabelRole).toString(), S::hadithLabel(4));
    // Row 0 reused the text of hadith 1, and the three roles asked of row 1 cost a single read of
    // hadith 4.
    EXPECT_EQ(reads, (std::vector<qint64>{1, 3, 3, 4}));

    // Reset forgets what was kept.
    texts.reset();
    // With no reader given and the kept copy gone, hadith 2 has only its head left, which carries
    // no Arabic.
    EXPECT_TRUE(texts.of(head2).arabic.isEmpty());
}

} // namespace
} // namespace kalimor
