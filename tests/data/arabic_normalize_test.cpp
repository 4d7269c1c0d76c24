/*
 * Pins three functions on Arabic text with tables of inputs and results. normalizeArabic reduces
 * text to a run of bare letters without blanks, candidateForms lists a word followed by what is
 * left as prefixes come off, and foldTextForSearch gives a key that keeps words apart and keeps
 * Latin letters and digits. The first and the last differ on purpose-relevant points: alef wasla
 * is dropped by normalizeArabic but becomes a plain alef in the search fold.
 */
#include <gtest/gtest.h>

#include "app/data/arabic_normalize.h"

#include <QStringList>

namespace kalimor {
namespace {

struct NormaliseCase {
    const char* name;
    QString input;
    QString expected;
};

class NormalizeArabicTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormalizeArabicTest, GivesTheBareLetterKey)
{
    const NormaliseCase& c = GetParam();
    EXPECT_EQ(normalizeArabic(c.input), c.expected) << c.name;
}

// Blanks go together with everything else that is not a kept letter, so two words run into one:
// "إِيمَان آمَنَ" gives "ايمانامن". The suite names its tests by index, because GoogleTest allows
// no blanks in test names; the readable name appears in the failure message.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalizeArabicTest,
    ::testing::Values(
        NormaliseCase{"vowels and tanwin", QStringLiteral("كِتَابٌ"), QStringLiteral("كتاب")},
        NormaliseCase{"alef maqsura becomes ya", QStringLiteral("عَلَى"), QStringLiteral("علي")},
        NormaliseCase{"hamza above becomes alef", QStringLiteral("أَنْزَلَ"), QStringLiteral("انزل")},
        NormaliseCase{"hamza below and madda", QStringLiteral("إِيمَان آمَنَ"), QStringLiteral("ايمانامن")},
        NormaliseCase{"alef wasla is dropped, not made alef", QStringLiteral("ٱللَّهِ"), QStringLiteral("لله")},
        NormaliseCase{"tatweel", QStringLiteral("كـــتاب"), QStringLiteral("كتاب")},
        NormaliseCase{"superscript alef and Quranic signs", QStringLiteral("ٱلرَّحْمَٰنِ ۚ ذَٰلِكَ ۖ"),
                      QStringLiteral("لرحمنذلك")},
        NormaliseCase{"honorific sign", QStringLiteral("محمد ﷺ ؐ"), QStringLiteral("محمد")},
        NormaliseCase{"ta marbuta and hamza on its own stay", QStringLiteral("رَحْمَةٌ ءَ"), QStringLiteral("رحمةء")},
        NormaliseCase{"Latin, digits and blanks only", QStringLiteral("Book 12 of 2:255  "), QString()},
        NormaliseCase{"extended letters of other languages", QStringLiteral("پچگ"), QString()},
        NormaliseCase{"a character outside the BMP is one code point and dropped",
                      QStringLiteral("ك") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("تب"),
                      QStringLiteral("كتب")},
        NormaliseCase{"a lone surrogate is dropped", QStringLiteral("ك") + QChar(0xD83D) + QStringLiteral("ت"),
                      QStringLiteral("كت")},
        NormaliseCase{"empty", QString(), QString()}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The expected list is ordered: the word itself first, then each shorter form made from the one
// before. An empty word has no forms at all.
struct CandidateCase {
    QString form;
    QStringList expected;
};

class CandidateFormsTest : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateFormsTest, StripsOneParticleAtATime)
{
    const CandidateCase& c = GetParam();
    EXPECT_EQ(candidateForms(c.form), c.expected) << c.form.toStdString();
}

// "وبالكتاب" loses و, then بال, then ك, and ends at "تاب", since ت is no prefix. A remainder has
// at least two letters: "له" is not cut to "ه", and "سم" is not cut to "م", although both ل and س
// can come off longer words.
INSTANTIATE_TEST_SUITE_P(
    Table, CandidateFormsTest,
    ::testing::Values(
        CandidateCase{QStringLiteral("وبالكتاب"),
                      {QStringLiteral("وبالكتاب"), QStringLiteral("بالكتاب"), QStringLiteral("كتاب"),
                       QStringLiteral("تاب")}},
        // The three-letter prefix wins over the single و.
        CandidateCase{QStringLiteral("والله"), {QStringLiteral("والله"), QStringLiteral("له")}},
        CandidateCase{QStringLiteral("بسم"), {QStringLiteral("بسم"), QStringLiteral("سم")}},
        // لل before ال: the remainder is what follows both lams.
        CandidateCase{QStringLiteral("للناس"), {QStringLiteral("للناس"), QStringLiteral("ناس")}},
        CandidateCase{QStringLiteral("سيقول"), {QStringLiteral("سيقول"), QStringLiteral("يقول")}},
        // The article needs two letters after it: "الم" is too short for it, but
        // not for nothing else, so it stays whole.
        CandidateCase{QStringLiteral("الم"), {QStringLiteral("الم")}},
        CandidateCase{QStringLiteral("كتب"), {QStringLiteral("كتب"), QStringLiteral("تب")}},
        CandidateCase{QStringLiteral("رب"), {QStringLiteral("رب")}},
        CandidateCase{QStringLiteral("قلم"), {QStringLiteral("قلم")}},
        CandidateCase{QString(), {}}));

struct FoldCase {
    const char* name;
    QString stored;
    QString typed;
};

class SearchFoldTest : public ::testing::TestWithParam<FoldCase> {};

// What the reader types must fold to the same key as what is stored.
TEST_P(SearchFoldTest, TypedAndStoredFoldAlike)
{
    const FoldCase& c = GetParam();
    EXPECT_EQ(foldTextForSearch(c.stored), foldTextForSearch(c.typed)) << c.name;
    // Without this check two texts that both fold to nothing would pass as alike.
    EXPECT_FALSE(foldTextForSearch(c.stored).isEmpty()) << c.name;
}

// Here the article's alef wasla must become a plain alef and the blanks must stay, otherwise
// "ٱلْحَمْدُ لِلَّهِ" would not meet the typed "الحمد لله".
INSTANTIATE_TEST_SUITE_P(
    Table, SearchFoldTest,
    ::testing::Values(FoldCase{"vowels", QStringLiteral("كِتَابٌ"), QStringLiteral("كتاب")},
                      FoldCase{"alef wasla of the article", QStringLiteral("ٱلْحَمْدُ لِلَّهِ"),
                               QStringLiteral("الحمد لله")},
                      FoldCase{"hamza forms", QStringLiteral("أَنزَلَ إِلَيْكَ"), QStringLiteral("انزل اليك")},
                      FoldCase{"madda", QStringLiteral("آمَنُوا۟"), QStringLiteral("امنوا")},
                      FoldCase{"alef maqsura", QStringLiteral("هُدًى"), QStringLiteral("هدي")},
                      FoldCase{"superscript alef", QStringLiteral("ٱلرَّحْمَٰنِ"), QStringLiteral("الرحمن")},
                      FoldCase{"Latin case and accents", QStringLiteral("Über Güte"), QStringLiteral("uber gute")},
                      FoldCase{"digits stay", QStringLiteral("Vers 255"), QStringLiteral("vers 255")}));

TEST(SearchFold, SplitsAtPunctuationAndKeepsHamzatedLetters)
{
    // A run of punctuation and blanks becomes a single blank: the colon, the blank and the opening
    // quote after "قال" leave just one, and the closing quote and comma likewise.
    EXPECT_EQ(foldTextForSearch(QStringLiteral("قال: «نعم»، يا مؤمن")), QStringLiteral("قال نعم يا مؤمن"));
    // ؤ and ئ decompose canonically into a base letter and hamza; they must not lose it.
    EXPECT_EQ(foldTextForSearch(QStringLiteral("سُئِلَ")), QStringLiteral("سئل"));
    // A pause mark standing alone between blanks gives no token.
    EXPECT_EQ(foldTextForSearch(QStringLiteral("ربك ۚ ان")), QStringLiteral("ربك ان"));
    // The emoji separates the two letters here, whereas normalizeArabic drops it and joins what
    // stood around it.
    EXPECT_EQ(foldTextForSearch(QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b")),
              QStringLiteral("a b"));
}

} // namespace
} // namespace kalimor
