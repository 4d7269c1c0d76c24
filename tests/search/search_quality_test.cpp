// How well the Quran search finds the shipped Uthmani text when the query is
// typed in today's spelling. The expected verses come from a scan of
// ayahs.text_ar with a folding of its own, written apart from the search
// tokenizer, so that a fault in the tokenizer cannot hide itself in the
// expectation. Skipped when the content databases are not built.

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <iostream>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/data/db.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/features/search/search_query.h"
#include "tests/support/content_views.h"

using namespace kalimor;

namespace {

constexpr char16_t kDaggerAlif = 0x0670;
constexpr char16_t kSmallWaw = 0x06E5;
constexpr char16_t kSmallYa = 0x06E6;
constexpr char16_t kHamzaAbove = 0x0654;
constexpr char16_t kHamza = 0x0621;
constexpr char16_t kAlif = 0x0627;
constexpr char16_t kTatweel = 0x0640;

bool isArabicLetter(char16_t c)
{
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == 0x0671;
}

// Vowels, Quranic annotation signs and tatweel: nothing a reader types.
bool isDropped(char16_t c)
{
    return (c >= 0x064B && c <= 0x065F && c != kHamzaAbove) || (c >= 0x06D6 && c <= 0x06ED && c != kSmallWaw && c != kSmallYa)
           || c == kTatweel || (c >= 0x0610 && c <= 0x061A);
}

// The last letter before index i, skipping marks; 0 when there is none.
char16_t letterBefore(const QString& word, qsizetype i)
{
    for (qsizetype j = i - 1; j >= 0; --j) {
        if (isArabicLetter(word[j].unicode()))
            return word[j].unicode();
    }
    return 0;
}

bool letterAfter(const QString& word, qsizetype i)
{
    for (qsizetype j = i + 1; j < word.size(); ++j) {
        if (isArabicLetter(word[j].unicode()))
            return true;
    }
    return false;
}

// One word folded to what a reader of today's spelling would type. A dagger
// alif after a consonant is written as a full alif today in most words
// (ٱلْقِيَٰمَةِ), but left out in a few common ones (ٱلرَّحْمَٰنِ, ذَٰلِكَ);
// `daggerAsAlif` picks which.
QString foldWord(const QString& word, bool daggerAsAlif)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        if (c == kDaggerAlif) {
            const char16_t before = letterBefore(word, i);
            if (daggerAsAlif && before != 0 && before != kAlif && before != 0x0649 && before != 0x0671)
                out += QChar(kAlif);
            continue;
        }
        if (c == kSmallYa || c == kSmallWaw) {
            // Inside a word it is a long vowel today; at the end a pronoun's
            // lengthening that nobody writes.
            if (letterAfter(word, i))
                out += QChar(c == kSmallYa ? 0x064A : 0x0648);
            continue;
        }
        if (c == kHamzaAbove) {
            // A seatless hamza (يَسْـَٔلُونَ) sits on an alif today; before an
            // alif it merges with it as ءا does.
            const bool alifNext = i + 1 < word.size() && word[i + 1].unicode() == kAlif;
            if (!alifNext)
                out += QChar(kAlif);
            continue;
        }
        if (isDropped(c))
            continue;
        switch (c) {
        case 0x0671: case 0x0623: case 0x0625: case 0x0622:
            out += QChar(kAlif);
            break;
        case 0x0626: case 0x0624:
            out += QChar(kHamza);
            break;
        case 0x0649:
            out += QChar(0x064A);
            break;
        default:
            out += QChar(c);
        }
    }
    // ءا is how the Uthmani text writes what today is آ.
    out.replace(QString(QChar(kHamza)) + QChar(kAlif), QString(QChar(kAlif)));
    return out;
}

// A verse as positions, each holding the forms a word there may be typed
// as. The Uthmani vocative يَٰ is joined to its noun (يَٰٓأَيُّهَا) but
// typed as a word of its own today.
using Position = QSet<QString>;

std::vector<Position> versePositions(const QString& text)
{
    std::vector<Position> positions;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (word.size() > 2 && word[0].unicode() == 0x064A && word[1].unicode() == 0x064E
            && word[2].unicode() == kDaggerAlif) {
            positions.push_back(Position{QStringLiteral("يا")});
            const QString rest = word.mid(3);
            Position tail{foldWord(rest, true), foldWord(rest, false)};
            tail.remove(QString());
            if (!tail.isEmpty())
                positions.push_back(tail);
            continue;
        }
        Position p{foldWord(word, true), foldWord(word, false)};
        p.remove(QString());
        if (!p.isEmpty())
            positions.push_back(p);
    }
    return positions;
}

bool containsPhrase(const std::vector<Position>& positions, const QStringList& phrase)
{
    const auto n = qsizetype(phrase.size());
    for (qsizetype start = 0; start + n <= qsizetype(positions.size()); ++start) {
        bool all = true;
        for (qsizetype k = 0; k < n && all; ++k)
            all = positions[std::size_t(start + k)].contains(phrase[k]);
        if (all)
            return true;
    }
    return false;
}

QString verseKey(qint64 surah, qint64 ayah)
{
    return QString::number(surah) + QLatin1Char(':') + QString::number(ayah);
}

struct Verse {
    QString key;
    std::vector<Position> positions;
};

class SearchQuality : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!test::hasShippedContent())
            return;
        db_ = new Database(Database::open(defaultAssetsDir() + QStringLiteral("/db/quran.db"),
                                          Database::Mode::readOnly));
        verses_ = new std::vector<Verse>;
        Statement st = db_->query(QStringLiteral("SELECT surah, ayah, text_ar FROM ayahs ORDER BY surah, ayah"));
        *verses_ = st.collect([](const Row& row) {
            return Verse{verseKey(row.int64("surah"), row.int64("ayah")), versePositions(row.text("text_ar"))};
        });
    }
    static void TearDownTestSuite()
    {
        delete verses_;
        verses_ = nullptr;
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override
    {
        if (!db_)
            GTEST_SKIP() << "no built quran.db in " << defaultAssetsDir().toStdString();
    }

    // The verses the scan finds for a query typed in today's spelling.
    static QSet<QString> expectedVerses(const QString& query)
    {
        QStringList phrase;
        for (const QString& word : query.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            phrase << foldWord(word, true);
        QSet<QString> keys;
        for (const Verse& v : *verses_) {
            if (containsPhrase(v.positions, phrase))
                keys.insert(v.key);
        }
        return keys;
    }

    // Every verse the search finds for the expression: Repo's verse search
    // stops at 40 rows, so the same MATCH runs here without the limit.
    static QSet<QString> foundVerses(const QString& match)
    {
        Statement st = db_->query(QStringLiteral("SELECT surah, ayah FROM ayah_fts WHERE ayah_fts MATCH ?1"), match);
        QSet<QString> keys;
        for (const QString& key :
             st.collect([](const Row& row) { return verseKey(row.int64("surah"), row.int64("ayah")); }))
            keys.insert(key);
        return keys;
    }

    static inline Database* db_ = nullptr;
    static inline std::vector<Verse>* verses_ = nullptr;
};

// Forms typed as today's readers write them, bare and with vowels. A form of
// several words is searched as the screen's exact phrase.
const char* const kForms[] = {
    "آمنوا",           "الذين آمنوا",      "القرآن",          "القيامة",          "آيات",
    "إسرائيل",         "يا أيها",          "يسألونك",         "إبراهيم",          "الشياطين",
    "آمَنُوا",         "الَّذِينَ آمَنُوا", "الْقُرْآنُ",      "الْقِيَامَةِ",     "آيَاتِ",
    "إِسْرَائِيلَ",    "يَا أَيُّهَا",     "يَسْأَلُونَكَ",   "إِبْرَاهِيمَ",     "الشَّيَاطِينَ",
    "يوم القيامة",     "الكتاب",           "الرحمن",          "ذلك",              "هذا",
    "السماوات",        "التي",             "موسى",            "يا بني إسرائيل",   "الساعة",
};

TEST_F(SearchQuality, TodaysSpellingFindsTheUthmaniVerses)
{
    // The verse search the screen runs, over the same file: its rows must be
    // the first of the uncapped ones.
    QTemporaryDir userDir;
    ASSERT_TRUE(userDir.isValid());
    Repo repo(std::make_shared<KalimorDb>(KalimorDb{
        Database::open(defaultAssetsDir() + QStringLiteral("/db/quran.db"), Database::Mode::readOnly),
        Database::openMemory(), Database::openMemory(), Database::openMemory(),
        KalimorDb::openUserDb(userDir.filePath(QStringLiteral("user.db")))}));
    for (const char* raw : kForms) {
        const QString form = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        const bool phrase = form.contains(QLatin1Char(' '));
        const QString match = matchExpression(form, phrase);
        const QSet<QString> expected = expectedVerses(form);
        const QSet<QString> found = foundVerses(match);
        const QSet<QString> hit = found & expected;
        const QSet<QString> falseHits = found - expected;
        std::cout << "search-quality\t" << raw << "\texpected=" << expected.size() << "\tfound=" << found.size()
                  << "\tfalse=" << falseHits.size() << std::endl;

        ASSERT_FALSE(expected.isEmpty()) << "the scan finds no verse: the form is not in the Quran";
        EXPECT_GE(double(hit.size()) / double(expected.size()), 0.95)
            << "found " << hit.size() << " of " << expected.size();
        EXPECT_TRUE(falseHits.isEmpty()) << "e.g. " << (falseHits.isEmpty() ? "" : falseHits.values().first().toStdString());
        const std::vector<SearchHit> shown = repo.searchAyahs(match);
        EXPECT_EQ(qsizetype(shown.size()), std::min<qsizetype>(found.size(), Repo::kAyahSearchLimit));
        for (const SearchHit& h : shown)
            EXPECT_TRUE(found.contains(verseKey(h.surah.value_or(0), h.ayah.value_or(0))));
    }
}

} // namespace
