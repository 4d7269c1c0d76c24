// The section views' rules: which view a section gets, the profile card's
// rows from its JSON, the header's badge letter and author line.
#include <gtest/gtest.h>

#include <vector>

#include "app/features/library/readers/book_sections.h"

namespace kalimor {
namespace {

// Checks the free functions behind the section views and the book header. Each test builds its
// input in memory, calls the functions and compares the returned values, so no database or window
// is needed. The tests share no state and can run in any order. In the table-driven ones a trace
// names the failing row, and the non-fatal checks let the rows after it still run.
TEST(SectionViewKind, ProfileBeforeBilingualBeforePlain)
{
    struct Case {
        const char* what;
        std::optional<QString> anchorKind;
        std::optional<QString> contentAr;
        SectionViewKind kind;
    };
    // The order of precedence shows in the last two rows: with the same Arabic text, "profile"
    // wins over it, while "hadith" does not and leaves the section bilingual. Arabic made of
    // blanks counts as none.
    const std::vector<Case> cases = {
        {"plain", std::nullopt, std::nullopt, SectionViewKind::plain},
        {"Arabic side", std::nullopt, QString::fromUtf8("نص"), SectionViewKind::bilingual},
        {"Arabic side of blanks only", std::nullopt, QStringLiteral(" \t\n"), SectionViewKind::plain},
        {"empty Arabic side", std::nullopt, QString(), SectionViewKind::plain},
        {"profile", QStringLiteral("profile"), std::nullopt, SectionViewKind::profile},
        {"profile with an Arabic side", QStringLiteral("profile"), QString::fromUtf8("نص"), SectionViewKind::profile},
        {"a commentary anchor", QStringLiteral("hadith"), QString::fromUtf8("نص"), SectionViewKind::bilingual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Section s;
        s.content = QStringLiteral("Text");
        s.anchorKind = c.anchorKind;
        s.contentAr = c.contentAr;
        EXPECT_EQ(sectionViewKind(s), c.kind);
    }
    // The plain kind is named "section", not "plain", so the name cannot be derived from the
    // enumerator.
    EXPECT_EQ(sectionViewKindName(SectionViewKind::plain), QStringLiteral("section"));
    EXPECT_EQ(sectionViewKindName(SectionViewKind::bilingual), QStringLiteral("bilingual"));
    EXPECT_EQ(sectionViewKindName(SectionViewKind::profile), QStringLiteral("profile"));
}

// A profile is taken whole or not at all: one bad row, or a non-text even in an ignored fourth
// place, gives an empty list. "[]" gives the same result, so a caller cannot tell an empty profile
// from an unreadable one. Missing second and third texts become empty strings.
TEST(ParseProfile, RowsOrNoneAtAll)
{
    const QString ar = QString::fromUtf8("أبو بكر");
    struct Case {
        const char* what;
        QString json;
        QList<ProfileRow> rows;
    };
    const std::vector<Case> cases = {
        {"three texts", QStringLiteral(R"([["Name","%1","Abu Bakr"]])").arg(ar), {{"Name", ar, "Abu Bakr"}}},
        {"label and German value", R"([["Geboren","","573"]])", {{"Geboren", "", "573"}}},
        {"label and Arabic value", QStringLiteral(R"([["Kunya","%1"]])").arg(ar), {{"Kunya", ar, ""}}},
        {"label alone", R"([["Nur"]])", {{"Nur", "", ""}}},
        {"texts after the third ignored", R"([["A","b","c","d"]])", {{"A", "b", "c"}}},
        {"several rows in order", R"([["A"],["B","x"]])", {{"A", "", ""}, {"B", "x", ""}}},
        {"an empty array", "[]", {}},
        {"not JSON", R"([["A","b")", {}},
        {"an object", R"({"A":"b"})", {}},
        {"not an array of arrays", R"(["A","b"])", {}},
        {"an empty row spoils the card", R"([["A"],[]])", {}},
        {"a number", R"([["A",1]])", {}},
        {"a null", R"([["A",null,"c"]])", {}},
        {"a non-text after the third", R"([["A","b","c",4]])", {}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parseProfile(c.json), c.rows);
    }
}

TEST(SectionTextSizes, ScaledSizes)
{
    const SectionTextSizes de = sectionTextSizes(false, 1.2);
    // The factor 1.2 has no exact binary form, so these two are compared within a tolerance; the
    // sizes at factor 1.0 below are whole numbers.
    EXPECT_NEAR(de.content, 18.6, 1e-9);
    EXPECT_NEAR(de.heading, 21.6, 1e-9);
    const SectionTextSizes ar = sectionTextSizes(true, 1.0);
    EXPECT_DOUBLE_EQ(ar.content, 19.0);
    EXPECT_DOUBLE_EQ(ar.heading, 21.0);
    EXPECT_DOUBLE_EQ(ar.bilingualArabic, 21.0);
    EXPECT_DOUBLE_EQ(ar.translation, 15.0);
}

TEST(BookHeader, BadgeLetterAndAuthorLine)
{
    // An unset title and an empty one both fall back to the dot, so the badge is not left blank.
    EXPECT_EQ(bookBadgeLetter(std::nullopt), QStringLiteral("·"));
    EXPECT_EQ(bookBadgeLetter(QString()), QStringLiteral("·"));
    // The letter without the vowel mark that follows it.
    EXPECT_EQ(bookBadgeLetter(QString::fromUtf8("سِيرة")), QString::fromUtf8("س"));

    Book b;
    b.author = QStringLiteral("Ibn Hisham");
    b.source = QStringLiteral("Quelle");
    EXPECT_EQ(bookAuthorLine(b), QStringLiteral("Ibn Hisham · Quelle"));
    // Dates that are set but empty must leave no second separator behind, just as unset dates do.
    b.authorDates = QString();
    EXPECT_EQ(bookAuthorLine(b), QStringLiteral("Ibn Hisham · Quelle"));
    b.authorDates = QStringLiteral("gest. 218");
    EXPECT_EQ(bookAuthorLine(b), QStringLiteral("Ibn Hisham · gest. 218 · Quelle"));
}

} // namespace
} // namespace kalimor
