// How well the search finds the shipped texts when the query is typed in
// today's spelling, with the typing variants of Arabic keyboards and without
// the particles a word carries in the text. The expected rows come from a
// scan of the stored text with a folding of its own, written apart from the
// search tokenizer, so that a fault in the tokenizer cannot hide itself in
// the expectation. Skipped when the content databases are not built.

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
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
#include "app/data/search_match.h"
#include "app/features/library/search/search_query.h"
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

// What keyboards blur: ى as ي, ة as ه, a hamza's seat as the letter it looks
// like and the bare hamza as nothing, and then a doubled ya or waw as one
// (the seat a typist adds beside a letter the text already has).
QString loosened(const QString& word)
{
    QString out;
    for (const QChar ch : word) {
        char16_t c = ch.unicode();
        if (c == kHamza)
            continue;
        if (c == 0x0649 || c == 0x0626)
            c = 0x064A;
        else if (c == 0x0629)
            c = 0x0647;
        else if (c == 0x0624)
            c = 0x0648;
        if ((c == 0x064A || c == 0x0648) && !out.isEmpty() && out.back().unicode() == c)
            continue;
        out += QChar(c);
    }
    return out;
}

// The forms a word may take in the text with the particles written joined to
// it: و ف ب ك ل before it, and for a word without the article also the
// article, alone or after a particle, and لل; a word with the article takes
// the particles before it, and ل merges with its alif.
QSet<QString> withParticles(const QString& word)
{
    QSet<QString> forms{word};
    if (word.size() < 2)
        return forms;
    const QString particles = QStringLiteral("وفبك");
    const QString article = QStringLiteral("ال");
    if (word.startsWith(article) && word.size() > 3) {
        for (const QChar p : particles)
            forms.insert(loosened(p + word));
        forms.insert(QStringLiteral("ل") + word.mid(1));
        return forms;
    }
    for (const QChar p : particles + QStringLiteral("ل"))
        forms.insert(loosened(p + word));
    if (word.size() >= 3) {
        for (const QString& prefix : {QString(), QStringLiteral("و"), QStringLiteral("ف"), QStringLiteral("ب"),
                                      QStringLiteral("ك")})
            forms.insert(loosened(prefix + article + word));
        forms.insert(QStringLiteral("لل") + word);
    }
    return forms;
}

// One word folded to what a reader of today's spelling would type. A dagger
// alif after a consonant is written as a full alif today in most words
// (ٱلْقِيَٰمَةِ), but left out in a few common ones (ٱلرَّحْمَٰنِ, ذَٰلِكَ);
// `daggerAsAlif` picks which. Over a waw the dagger alif is the alif that
// today's spelling writes in the waw's place (ٱلصَّلَوٰةَ is الصلاة);
// `wawAsAlif` reads it so.
QString foldWord(const QString& word, bool daggerAsAlif, bool wawAsAlif = false)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        if (c == kDaggerAlif) {
            const char16_t before = letterBefore(word, i);
            if (wawAsAlif && before == 0x0648 && !out.isEmpty() && out.back().unicode() == 0x0648)
                out.back() = QChar(kAlif);
            else if (daggerAsAlif && before != 0 && before != kAlif && before != 0x0649 && before != 0x0671)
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
            qsizetype next = i + 1;
            while (next < word.size() && !isArabicLetter(word[next].unicode()))
                ++next;
            const bool alifNext = next < word.size() && word[next].unicode() == kAlif;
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
        default:
            out += QChar(c);
        }
    }
    // ءا is how the Uthmani text writes what today is آ.
    out.replace(QString(QChar(kHamza)) + QChar(kAlif), QString(QChar(kAlif)));
    return loosened(out);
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
            Position tail{foldWord(rest, true), foldWord(rest, false), foldWord(rest, true, true)};
            tail.remove(QString());
            if (!tail.isEmpty())
                positions.push_back(tail);
            continue;
        }
        Position p{foldWord(word, true), foldWord(word, false), foldWord(word, true, true)};
        p.remove(QString());
        if (!p.isEmpty())
            positions.push_back(p);
    }
    return positions;
}

// The phrase holds one set of accepted forms per word.
bool containsPhrase(const std::vector<Position>& positions, const std::vector<QSet<QString>>& phrase)
{
    const auto n = qsizetype(phrase.size());
    for (qsizetype start = 0; start + n <= qsizetype(positions.size()); ++start) {
        bool all = true;
        for (qsizetype k = 0; k < n && all; ++k)
            all = positions[std::size_t(start + k)].intersects(phrase[std::size_t(k)]);
        if (all)
            return true;
    }
    return false;
}

std::vector<QSet<QString>> typedPhrase(const QString& query)
{
    std::vector<QSet<QString>> phrase;
    for (const QString& word : query.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        phrase.push_back(withParticles(foldWord(word, true)));
    return phrase;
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
        const std::vector<QSet<QString>> phrase = typedPhrase(query);
        QSet<QString> keys;
        for (const Verse& v : *verses_) {
            if (containsPhrase(v.positions, phrase))
                keys.insert(v.key);
        }
        return keys;
    }

    // Every verse the search finds for the expression: Repo's verse search
    // stops at 40 rows, so the same MATCH runs here without the limit.
    static QSet<QString> foundVerses(const FullTextQuery& query)
    {
        Statement st = db_->query(QStringLiteral("SELECT surah, ayah FROM ayah_fts WHERE ayah_fts MATCH ?1"), query.match);
        QSet<QString> keys;
        for (const QString& key :
             st.collect([](const Row& row) { return verseKey(row.int64("surah"), row.int64("ayah")); }))
            keys.insert(key);
        return keys;
    }

    static inline Database* db_ = nullptr;
    static inline std::vector<Verse>* verses_ = nullptr;
};

// Forms typed as today's readers write them: bare and with vowels, with the
// typing variants (ه for a final ة, ي for ى, a hamza left out or on another
// seat), words the Quran writes only with a particle joined to them, and
// phrases. A form of several words is searched as the screen's exact phrase.
const char* const kForms[] = {
    "آمنوا",           "الذين آمنوا",      "القرآن",          "القيامة",          "آيات",
    "إسرائيل",         "يا أيها",          "يسألونك",         "إبراهيم",          "الشياطين",
    "آمَنُوا",         "الَّذِينَ آمَنُوا", "الْقُرْآنُ",      "الْقِيَامَةِ",     "آيَاتِ",
    "إِسْرَائِيلَ",    "يَا أَيُّهَا",     "يَسْأَلُونَكَ",   "إِبْرَاهِيمَ",     "الشَّيَاطِينَ",
    "يوم القيامة",     "الكتاب",           "الرحمن",          "ذلك",              "هذا",
    "السماوات",        "التي",             "موسى",            "يا بني إسرائيل",   "الساعة",
    // typing variants
    "الصلاه",          "الزكاه",           "القيامه",         "موسي",             "عيسي",
    "مومن",            "المومنين",         "شئ",              "شيئ",              "اسرائيل",
    "الملائكه",        "الملايكة",         "السماء",          "السما",            "رءوف",
    // words found through their particles
    "الصبر",           "صابرين",           "المتقين",         "الحق",             "الظالمين",
    // phrases, with variants inside
    "الذين امنوا",     "يوم القيامه",      "رب العالمين",     "الصلاة والزكاة",   "ان الله على كل شيء قدير",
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
        const FullTextQuery match = matchExpression(form, phrase);
        const QSet<QString> expected = expectedVerses(form);
        const QSet<QString> found = foundVerses(match);
        const QSet<QString> hit = found & expected;
        const QSet<QString> falseHits = found - expected;
        std::cout << "search-quality\t" << raw << "\texpected=" << expected.size() << "\tfound=" << found.size()
                  << "\tfalse=" << falseHits.size() << std::endl;

        ASSERT_FALSE(expected.isEmpty()) << "the scan finds no verse: the form is not in the Quran";
        EXPECT_GE(double(hit.size()) / double(expected.size()), 0.95)
            << "found " << hit.size() << " of " << expected.size();
        EXPECT_TRUE(falseHits.isEmpty()) << "e.g. " << QStringList(falseHits.values().mid(0, 5)).join(QLatin1Char(' ')).toStdString();
        const std::vector<SearchHit> shown = repo.searchAyahs(match);
        EXPECT_EQ(qsizetype(shown.size()), std::min<qsizetype>(found.size(), Repo::kAyahSearchLimit));
        for (const SearchHit& h : shown)
            EXPECT_TRUE(found.contains(verseKey(h.surah.value_or(0), h.ayah.value_or(0))));
    }
}

// The German translation writes the older daß; readers type dass. Both find
// the same rows, all of those the stored text holds in either spelling.
TEST_F(SearchQuality, SharpSAndSsFindTheSameTranslations)
{
    static const QRegularExpression word(QStringLiteral("\\b(daß|dass)\\b"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    int expected = 0;
    db_->query(QStringLiteral("SELECT text FROM ayah_translations")).forEach([&](const Row& row) {
        if (word.match(row.text("text")).hasMatch())
            ++expected;
    });
    ASSERT_GT(expected, 0);
    for (const char* typed : {"dass", "daß", "DASS"}) {
        SCOPED_TRACE(typed);
        const qint64 found = db_->query(QStringLiteral("SELECT count(*) AS n FROM trans_fts WHERE trans_fts MATCH ?1"),
                                        fullTextQuery(QString::fromUtf8(typed), false).match)
                                 .first([](const Row& row) { return row.int64("n"); })
                                 .value_or(0);
        std::cout << "search-quality\ttrans_fts\t" << typed << "\texpected=" << expected << "\tfound=" << found
                  << std::endl;
        EXPECT_EQ(found, expected);
    }
}

// The library's Arabic: hadiths and book sections in today's spelling with
// vowels. A row is expected when its indexed text, folded and split into
// words here, holds the query's words (any order) or its phrase.
struct LibraryDoc {
    qint64 id;
    std::vector<Position> words;
};

// A word of the library as its position's forms; the library repeats its
// words so often that each is folded once.
const Position& libraryForms(const QString& word)
{
    static QHash<QString, Position> folded;
    auto it = folded.constFind(word);
    if (it == folded.constEnd()) {
        Position p{foldWord(word, true), foldWord(word, false), foldWord(word, true, true)};
        p.remove(QString());
        it = folded.insert(word, p);
    }
    return *it;
}

std::vector<Position> libraryPositions(const QString& text)
{
    std::vector<Position> positions;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty()) {
            const Position& p = libraryForms(word);
            if (!p.isEmpty())
                positions.push_back(p);
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c.isMark() || c.unicode() == kTatweel)
            word += c;
        else
            flush();
    }
    flush();
    return positions;
}

// A table's rows, and for each form a word may be typed as, the rows that
// hold it.
struct LibraryTable {
    std::vector<LibraryDoc> docs;
    QHash<QString, QSet<qsizetype>> rowsByForm;
};

class LibrarySearchQuality : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!test::hasShippedContent(QStringLiteral("library.db")))
            return;
        db_ = new Database(Database::open(defaultAssetsDir() + QStringLiteral("/db/library.db"),
                                          Database::Mode::readOnly));
        hadiths_ = new LibraryTable(readTable(QStringLiteral("SELECT id, COALESCE(arabic, '') AS text FROM hadiths ORDER BY id")));
        sections_ = new LibraryTable(readTable(QStringLiteral(
            "SELECT id, content || char(10) || COALESCE(content_ar, '') AS text FROM sections ORDER BY id")));
    }
    static LibraryTable readTable(const QString& sql)
    {
        LibraryTable table;
        table.docs = db_->query(sql).collect(
            [](const Row& row) { return LibraryDoc{row.int64("id"), libraryPositions(row.text("text"))}; });
        for (std::size_t row = 0; row < table.docs.size(); ++row) {
            for (const Position& p : table.docs[row].words) {
                for (const QString& form : p)
                    table.rowsByForm[form].insert(qsizetype(row));
            }
        }
        return table;
    }
    static void TearDownTestSuite()
    {
        delete hadiths_;
        delete sections_;
        delete db_;
        hadiths_ = sections_ = nullptr;
        db_ = nullptr;
    }
    void SetUp() override
    {
        if (!db_)
            GTEST_SKIP() << "no built library.db in " << defaultAssetsDir().toStdString();
    }

    // The rows whose words hold every query word in one of its forms: the
    // rows holding any of a word's forms, for each word, taken together.
    // Only those rows can hold the phrase, so only they are scanned for it.
    static QSet<qint64> expected(const LibraryTable& table, const QString& query, bool phrase)
    {
        const std::vector<QSet<QString>> words = typedPhrase(query);
        QSet<qsizetype> rows;
        for (std::size_t w = 0; w < words.size(); ++w) {
            QSet<qsizetype> withWord;
            for (const QString& form : words[w]) {
                const auto it = table.rowsByForm.constFind(form);
                if (it != table.rowsByForm.constEnd())
                    withWord.unite(*it);
            }
            rows = w == 0 ? withWord : rows.intersect(withWord);
        }
        QSet<qint64> ids;
        for (const qsizetype row : std::as_const(rows)) {
            const LibraryDoc& d = table.docs[std::size_t(row)];
            if (!phrase || containsPhrase(d.words, words))
                ids.insert(d.id);
        }
        return ids;
    }

    static QSet<qint64> found(const char* table, const FullTextQuery& query)
    {
        QSet<qint64> ids;
        for (const qint64 id :
             db_->query(QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ?1").arg(QLatin1String(table)), query.match)
                 .collect([](const Row& row) { return qint64(row.int64At(0)); }))
            ids.insert(id);
        return ids;
    }

    static inline Database* db_ = nullptr;
    static inline LibraryTable* hadiths_ = nullptr;
    static inline LibraryTable* sections_ = nullptr;
};

TEST_F(LibrarySearchQuality, TypedFormsFindTheHadithsAndSections)
{
    struct Form {
        const char* text;
        bool phrase;
    };
    const Form forms[] = {
        {"الصلاة", false},     {"الصلاه", false},      {"صلاة", false},         {"الزكاه", false},
        {"مومن", false},       {"المؤمنين", false},     {"شئ", false},           {"الصبر", false},
        {"صابرين", false},     {"رمضان", false},        {"الجنه", false},        {"النار", false},
        {"الملائكة", false},   {"موسي", false},         {"القرآن", false},       {"إسرائيل", false},
        {"يوم القيامة", true}, {"رسول الله", true},     {"الصلاة الزكاة", false}, {"صلى الله عليه وسلم", true},
    };
    for (const Form& f : forms) {
        const QString text = QString::fromUtf8(f.text);
        const FullTextQuery query = fullTextQuery(text, f.phrase);
        for (const auto& [table, docs] : {std::pair{"hadiths_fts", hadiths_}, std::pair{"sections_fts", sections_}}) {
            SCOPED_TRACE(std::string(f.text) + " in " + table);
            const QSet<qint64> want = expected(*docs, text, f.phrase);
            const QSet<qint64> got = found(table, query);
            const QSet<qint64> falseHits = got - want;
            std::cout << "search-quality\t" << table << '\t' << f.text << "\texpected=" << want.size()
                      << "\tfound=" << got.size() << "\tfalse=" << falseHits.size() << std::endl;
            if (want.isEmpty()) {
                EXPECT_TRUE(got.isEmpty());
                continue;
            }
            EXPECT_GE(double((got & want).size()) / double(want.size()), 0.95)
                << "found " << (got & want).size() << " of " << want.size();
            EXPECT_TRUE(falseHits.isEmpty()) << "e.g. row " << (falseHits.isEmpty() ? 0 : *falseHits.begin());
        }
    }
}

} // namespace
