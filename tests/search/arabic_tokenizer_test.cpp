/*
 * Runs the Arabic tokenizer inside an FTS5 table in memory and checks which rows a query finds and
 * which part of the stored text the snippet marks. Texts go in with a short ref, and a query gives
 * back the refs of its hits. FTS5 splits texts and queries with the same tokenizer, so a hit means
 * that both spellings were brought to a common term. SQL errors in table creation and in queries
 * come out as exceptions.
 */
#include <gtest/gtest.h>

#include "app/data/arabic_tokenizer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace kalimor {
namespace {

// A bare connection, so that the tokenizer is tested on its own, without the
// database layer that registers it on every connection it opens.
class FtsTable {
public:
    FtsTable()
    {
        sqlite3* raw = nullptr;
        if (sqlite3_open(":memory:", &raw) != SQLITE_OK)
            throw std::runtime_error("cannot open memory db");
        db_.reset(raw);
        // FTS5 looks the tokenizer up by its name when the table is created, so it has to be
        // registered on this connection first.
        registerArabicTokenizer(db_.get());
        // `ref` is UNINDEXED: it is stored and returned but not searched, so a query cannot hit a
        // label such as "de 1:2".
        exec("CREATE VIRTUAL TABLE t USING fts5(body, ref UNINDEXED, tokenize='kalimor_arabic')");
    }

    void exec(const char* sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &err) != SQLITE_OK) {
            // The text belongs to SQLite: it is copied before it is freed, and freed before the
            // throw leaves the function.
            const std::string msg = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(msg);
        }
    }

    // Returns nothing because ASSERT_EQ needs a void function. If preparing fails, it records the
    // failure and returns early, and the caller goes on without the row.
    void insert(const QString& body, const QString& ref)
    {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db_.get(), "INSERT INTO t(body, ref) VALUES (?1, ?2)", -1, &st, nullptr),
                  SQLITE_OK);
        const QByteArray b = body.toUtf8();
        const QByteArray r = ref.toUtf8();
        // The length counts UTF-8 bytes, not QString characters: an Arabic letter takes two.
        // SQLITE_TRANSIENT makes SQLite keep a copy of its own.
        sqlite3_bind_text(st, 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }

    // The refs of the matching rows, and their snippets, in rowid order.
    struct Hits {
        QStringList refs;
        QStringList snippets;
    };
    // The query is an FTS5 expression: quotes make a phrase, a trailing star a prefix, and words
    // side by side must all occur. No match gives empty lists, while a query that cannot run
    // throws.
    Hits match(const QString& query)
    {
        Hits hits;
        sqlite3_stmt* st = nullptr;
        // The snippet is taken from column 0, the body, and holds at most 14 tokens. Rowid order
        // is the order of insertion, so tests can compare the refs as a plain list.
        const int rc = sqlite3_prepare_v2(
            db_.get(),
            "SELECT ref, snippet(t, 0, '‹', '›', '…', 14) FROM t WHERE t MATCH ?1 ORDER BY rowid", -1, &st,
            nullptr);
        // A failed prepare leaves `st` null, so there is nothing to finalize before the throw.
        if (rc != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_.get()));
        const QByteArray q = query.toUtf8();
        sqlite3_bind_text(st, 1, q.constData(), static_cast<int>(q.size()), SQLITE_TRANSIENT);
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(st)) == SQLITE_ROW) {
            hits.refs.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
            hits.snippets.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        }
        // Finalized before the check, so that the statement is released on the error path too.
        sqlite3_finalize(st);
        // The query text is bound, so a mistake in its syntax shows up in the step and not in the
        // prepare. Without this check it would pass for an empty result.
        if (step != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_.get()));
        return hits;
    }

private:
    struct Closer {
        // `sqlite3_close` refuses while a statement is still open, which is why `insert` and
        // `match` finalize theirs.
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

// The Arabic texts carry vowels and Uthmani letters such as alef wasla and superscript alef, so
// the plainly typed queries below differ from what is stored.
const QString kFatiha2 = QStringLiteral("ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ");
const QString kBaqara2 = QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ ۛ فِيهِ ۛ هُدًى لِّلْمُتَّقِينَ");
const QString kAlaq1 = QStringLiteral("ٱقْرَأْ بِٱسْمِ رَبِّكَ ٱلَّذِى خَلَقَ");
const QString kGerman = QStringLiteral("Alles Lob gehört Allah, dem Herrn der Welten.");

class ArabicTokenizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This order fixes the rowids and so the order of expected refs: a query that hits both
        // 1:2 and 96:1 must list 1:2 first.
        table.insert(kFatiha2, QStringLiteral("1:2"));
        table.insert(kBaqara2, QStringLiteral("2:2"));
        table.insert(kAlaq1, QStringLiteral("96:1"));
        table.insert(kGerman, QStringLiteral("de 1:2"));
    }
    FtsTable table;
};

// `name` is printed when a case fails. `refs` must agree in content and order; an empty list means
// that nothing may be found.
struct QueryCase {
    const char* name;
    QString query;
    QStringList refs;
};

TEST_F(ArabicTokenizerTest, FindsTheTextHoweverTheQueryIsWritten)
{
    // The prefix case shows that vowels are dropped but letters stay: `رب*` finds رَبِّ in 1:2 and
    // رَبِّكَ in 96:1, but not رَيْبَ in 2:2, where a ya comes between.
    const QueryCase cases[] = {
        {"without vowels, plain alef for wasla", QStringLiteral("الحمد"), {QStringLiteral("1:2")}},
        {"with the stored vowels", QStringLiteral("ٱلْحَمْدُ"), {QStringLiteral("1:2")}},
        {"vowels typed differently from the text", QStringLiteral("الحَمدِ"), {QStringLiteral("1:2")}},
        {"hamza on the alef, unlike the text", QStringLiteral("أقرأ"), {QStringLiteral("96:1")}},
        {"alef maqsura typed as ya", QStringLiteral("هدي"), {QStringLiteral("2:2")}},
        {"ya typed as alef maqsura", QStringLiteral("الذى"), {QStringLiteral("96:1")}},
        {"superscript alef left out", QStringLiteral("الكتب"), {QStringLiteral("2:2")}},
        {"tatweel in the query", QStringLiteral("ربـــك"), {QStringLiteral("96:1")}},
        {"prefix query", QStringLiteral("رب*"), {QStringLiteral("1:2"), QStringLiteral("96:1")}},
        {"two words, both must match", QStringLiteral("لا ريب"), {QStringLiteral("2:2")}},
        {"phrase", QStringLiteral("\"رب العلمين\""), {QStringLiteral("1:2")}},
        {"Latin in any case", QStringLiteral("HERRN"), {QStringLiteral("de 1:2")}},
        {"Latin without the accent", QStringLiteral("gehort"), {QStringLiteral("de 1:2")}},
        {"no such word", QStringLiteral("سماء"), {}},
    };
    for (const QueryCase& c : cases)
        EXPECT_EQ(table.match(c.query).refs, c.refs) << c.name;
}

TEST_F(ArabicTokenizerTest, SnippetShowsTheStoredTextWithItsVowels)
{
    const auto hits = table.match(QStringLiteral("الحمد"));
    ASSERT_EQ(hits.snippets.size(), 1);
    // The marks wrap the whole stored word, its last vowel inside.
    EXPECT_EQ(hits.snippets.front(), QStringLiteral("‹ٱلْحَمْدُ› لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ"));

    const auto mid = table.match(QStringLiteral("ريب"));
    ASSERT_EQ(mid.snippets.size(), 1);
    EXPECT_TRUE(mid.snippets.front().contains(QStringLiteral("‹رَيْبَ›"))) << mid.snippets.front().toStdString();

    // The full stop is no part of the word, so it has to stay outside the closing mark.
    const auto latin = table.match(QStringLiteral("welten"));
    ASSERT_EQ(latin.snippets.size(), 1);
    EXPECT_TRUE(latin.snippets.front().contains(QStringLiteral("‹Welten›."))) << latin.snippets.front().toStdString();
}

TEST(ArabicTokenizer, SuperscriptAlefIsFoundInEitherSpelling)
{
    FtsTable table;
    table.insert(QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ"), QStringLiteral("book"));
    table.insert(QStringLiteral("وَأَقِيمُوا۟ ٱلصَّلَوٰةَ وَءَاتُوا۟ ٱلزَّكَوٰةَ"), QStringLiteral("prayer"));
    table.insert(QStringLiteral("خَلَقَ ٱلسَّمَٰوَٰتِ"), QStringLiteral("heavens"));
    table.insert(QStringLiteral("عَلَىٰ كُلِّ شَىْءٍ"), QStringLiteral("upon"));
    // In "prayer" the query may put an alef in place of the waw (الصلاة) or keep the waw alone
    // (الصلوة); in "heavens" the waw stays and alefs may be added around it. Alef maqsura and ya
    // count as one letter, so an alef added after the one in عَلَىٰ would make the stored word
    // match عليا; the empty case rules that out.
    const QueryCase cases[] = {
        {"today's spelling with alef", QStringLiteral("الكتاب"), {QStringLiteral("book")}},
        {"the letters alone", QStringLiteral("الكتب"), {QStringLiteral("book")}},
        {"no alef in today's spelling either", QStringLiteral("ذلك"), {QStringLiteral("book")}},
        {"waw carrying the alef", QStringLiteral("الصلاة"), {QStringLiteral("prayer")}},
        {"waw carrying the alef, second word", QStringLiteral("الزكاة"), {QStringLiteral("prayer")}},
        {"the Uthmani letters", QStringLiteral("الصلوة"), {QStringLiteral("prayer")}},
        {"two superscript alefs, waw kept", QStringLiteral("السماوات"), {QStringLiteral("heavens")}},
        {"two superscript alefs, letters alone", QStringLiteral("السموت"), {QStringLiteral("heavens")}},
        {"over alef maqsura nothing is added", QStringLiteral("على"), {QStringLiteral("upon")}},
        {"so no false alef after it", QStringLiteral("عليا"), {}},
        {"pasted Uthmani query", QStringLiteral("ٱلْكِتَٰبُ"), {QStringLiteral("book")}},
    };
    for (const QueryCase& c : cases)
        EXPECT_EQ(table.match(c.query).refs, c.refs) << c.name;
    // One marked hit, on the stored word.
    const auto hits = table.match(QStringLiteral("الكتاب"));
    ASSERT_EQ(hits.snippets.size(), 1);
    EXPECT_EQ(hits.snippets.front(), QStringLiteral("ذَٰلِكَ ‹ٱلْكِتَٰبُ›"));
}

TEST(ArabicTokenizer, LongTextIsCutWithTheEllipsis)
{
    FtsTable table;
    // Forty words on each side of the hit make 81, far more than the 14 tokens a snippet may hold,
    // so it must be cut at both ends.
    QString body;
    for (int i = 0; i < 40; ++i)
        body += QStringLiteral("كَلِمَةٌ ");
    body += QStringLiteral("سَمَاءٌ");
    for (int i = 0; i < 40; ++i)
        body += QStringLiteral(" كَلِمَةٌ");
    table.insert(body, QStringLiteral("x"));
    const auto hits = table.match(QStringLiteral("سماء"));
    ASSERT_EQ(hits.snippets.size(), 1);
    const QString& s = hits.snippets.front();
    EXPECT_TRUE(s.startsWith(QStringLiteral("…"))) << s.toStdString();
    EXPECT_TRUE(s.endsWith(QStringLiteral("…"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("‹سَمَاءٌ›"))) << s.toStdString();
}

TEST(ArabicTokenizer, MalformedUtf8NeitherCrashesNorJoinsWords)
{
    FtsTable table;
    table.insert(QString::fromUtf8("abc \xff\xfe def"), QStringLiteral("x"));
    EXPECT_EQ(table.match(QStringLiteral("def")).refs, QStringList{QStringLiteral("x")});
}

TEST(ArabicTokenizer, RefusesOptionsItDoesNotHave)
{
    FtsTable table;
    // The constructor has already created a table with the bare tokenizer name, and `u` is a new
    // table name, so it is the extra words that make this statement fail. FTS5 passes them to the
    // tokenizer as arguments.
    EXPECT_THROW(table.exec("CREATE VIRTUAL TABLE u USING fts5(body, tokenize='kalimor_arabic remove_diacritics 0')"),
                 std::runtime_error);
}

} // namespace
} // namespace kalimor
