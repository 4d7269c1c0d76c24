/*
 * Checks which stored texts the kalimor_arabic FTS5 tokenizer lets a query find, and which part of
 * a text a hit marks. FtsTable opens an in-memory SQLite database, registers the tokenizer and
 * creates one table that uses it; insert fills that table, and match returns the refs and snippets
 * of the rows found. A query word comes plain, behind the loose marker or behind the exact marker.
 * Plain and exact words keep a final ta marbuta apart from ha, loose words merge them, and both
 * marked forms also find words with joined particles.
 */
#include <gtest/gtest.h>

#include "app/data/arabic_tokenizer.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>
#include <stdexcept>

namespace kalimor {
namespace {

// A bare connection, so that the tokenizer is tested on its own, without the
// database layer that registers it on every connection it opens.
class FtsTable {
public:
    // The order matters: the tokenizer has to be registered on this connection before the table is
    // created, because FTS5 looks it up by name at that point. Failures throw, so a test never
    // goes on with a half-built table.
    FtsTable()
    {
        sqlite3* raw = nullptr;
        if (sqlite3_open(":memory:", &raw) != SQLITE_OK)
            throw std::runtime_error("cannot open memory db");
        // From here the handle is owned, so it is closed even if the registration or the CREATE
        // below throws out of the constructor.
        db_.reset(raw);
        registerArabicTokenizer(db_.get());
        // ref is stored but not indexed: it tells which row was hit, and a query can't match its
        // text.
        exec("CREATE VIRTUAL TABLE t USING fts5(body, ref UNINDEXED, tokenize='kalimor_arabic')");
    }

    // Runs a statement without results and turns a failure into an exception carrying SQLite's
    // message; the test of refused tokenizer options relies on that.
    void exec(const char* sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is copied before SQLite's buffer is freed, and the pointer may be null.
            const std::string msg = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(msg);
        }
    }

    // Has to return void, because ASSERT_EQ leaves the function with a bare return. A failed
    // prepare thus ends this call but not the calling test.
    void insert(const QString& body, const QString& ref)
    {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db_.get(), "INSERT INTO t(body, ref) VALUES (?1, ?2)", -1, &st, nullptr),
                  SQLITE_OK);
        const QByteArray b = body.toUtf8();
        const QByteArray r = ref.toUtf8();
        // Parameters count from 1, while the result columns in match count from 0.
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, and the explicit length
        // spares it from looking for a terminator.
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
    // The query is an FTS5 expression, not plain text: double quotes make a phrase, a trailing * a
    // prefix, and words side by side must all match. Throws when SQLite reports an error.
    Hits match(const QString& query)
    {
        Hits hits;
        sqlite3_stmt* st = nullptr;
        // snippet works on column 0, the body, puts the two angle quotes around a hit, and shows
        // at most 14 tokens with "…" where text is left out. Sorting by rowid returns the rows in
        // the order they were inserted.
        const int rc = sqlite3_prepare_v2(
            db_.get(),
            "SELECT ref, snippet(t, 0, '‹', '›', '…', 14) FROM t WHERE t MATCH ?1 ORDER BY rowid", -1, &st,
            nullptr);
        if (rc != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_.get()));
        const QByteArray q = query.toUtf8();
        sqlite3_bind_text(st, 1, q.constData(), static_cast<int>(q.size()), SQLITE_TRANSIENT);
        int step = SQLITE_ROW;
        // The loop ends on anything but a row; the check after it tells the regular end from an
        // error. A malformed expression shows up here and not at prepare, because the query is a
        // bound value.
        while ((step = sqlite3_step(st)) == SQLITE_ROW) {
            // The column pointers hold only until the next step, so the text is copied into a
            // QString at once.
            hits.refs.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
            hits.snippets.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        }
        // Finalized before the possible throw: a statement left open would keep sqlite3_close from
        // closing the connection.
        sqlite3_finalize(st);
        if (step != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_.get()));
        return hits;
    }

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

const QString kFatiha2 = QStringLiteral("ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ");
const QString kBaqara2 = QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ ۛ فِيهِ ۛ هُدًى لِّلْمُتَّقِينَ");
const QString kAlaq1 = QStringLiteral("ٱقْرَأْ بِٱسْمِ رَبِّكَ ٱلَّذِى خَلَقَ");
const QString kGerman = QStringLiteral("Alles Lob gehört Allah, dem Herrn der Welten.");

// A query word behind one of the markers the match expressions write.
QString loose(const QString& word)
{
    // The quotes make marker and word one FTS5 string, which reaches the tokenizer together. The
    // marker belongs to the word it precedes, so the phrases of marked words below repeat it
    // before each one.
    return QLatin1Char('"') + QChar(char16_t(kLooseSearchMarker)) + word + QLatin1Char('"');
}
// The exact form keeps letters apart that the loose one merges, but unlike a plain word it still
// finds the word behind joined particles.
QString exact(const QString& word)
{
    return QLatin1Char('"') + QChar(char16_t(kExactSearchMarker)) + word + QLatin1Char('"');
}

class ArabicTokenizerTest : public ::testing::Test {
protected:
    // Each test gets a fresh database with these four rows; their order here is the order in which
    // match lists its refs.
    void SetUp() override
    {
        table.insert(kFatiha2, QStringLiteral("1:2"));
        table.insert(kBaqara2, QStringLiteral("2:2"));
        table.insert(kAlaq1, QStringLiteral("96:1"));
        table.insert(kGerman, QStringLiteral("de 1:2"));
    }
    FtsTable table;
};

// refs is compared as an ordered list, so several hits must be written in the order their rows
// were inserted. An empty list means that the query must find nothing.
struct QueryCase {
    const char* name;
    QString query;
    QStringList refs;
};

TEST_F(ArabicTokenizerTest, FindsTheTextHoweverTheQueryIsWritten)
{
    // The stored rows keep their vowels and Uthmani letters. "رب*" reaches both رَبِّ in 1:2 and
    // رَبِّكَ in 96:1, while the full word "ربك" finds 96:1 alone. The two words "لا ريب" are
    // joined by an implicit AND.
    const QueryCase cases[] = {
        {"without vowels, plain alef for wasla", QStringLiteral("الحمد"), {QStringLiteral("1:2")}},
        {"with the stored vowels", QStringLiteral("ٱلْحَمْدُ"), {QStringLiteral("1:2")}},
        {"vowels typed differently from the text", QStringLiteral("الحَمدِ"), {QStringLiteral("1:2")}},
        {"hamza on the alef, unlike the text", QStringLiteral("أقرأ"), {QStringLiteral("96:1")}},
        {"alef maqsura as stored", QStringLiteral("هدى"), {QStringLiteral("2:2")}},
        {"ya typed as alef maqsura, as stored", QStringLiteral("الذى"), {QStringLiteral("96:1")}},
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
    // 1:2 has four words, fewer than the 14 tokens of a snippet, so the whole verse comes back
    // without an ellipsis.
    const auto hits = table.match(QStringLiteral("الحمد"));
    ASSERT_EQ(hits.snippets.size(), 1);
    // The marks wrap the whole stored word, its last vowel inside.
    EXPECT_EQ(hits.snippets.front(), QStringLiteral("‹ٱلْحَمْدُ› لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ"));

    const auto mid = table.match(QStringLiteral("ريب"));
    ASSERT_EQ(mid.snippets.size(), 1);
    EXPECT_TRUE(mid.snippets.front().contains(QStringLiteral("‹رَيْبَ›"))) << mid.snippets.front().toStdString();

    const auto latin = table.match(QStringLiteral("welten"));
    ASSERT_EQ(latin.snippets.size(), 1);
    // The full stop stays outside the marks, because punctuation is not part of the token.
    EXPECT_TRUE(latin.snippets.front().contains(QStringLiteral("‹Welten›."))) << latin.snippets.front().toStdString();
}

TEST(ArabicTokenizer, SuperscriptAlefIsFoundInEitherSpelling)
{
    FtsTable table;
    table.insert(QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ"), QStringLiteral("book"));
    table.insert(QStringLiteral("وَأَقِيمُوا۟ ٱلصَّلَوٰةَ وَءَاتُوا۟ ٱلزَّكَوٰةَ"), QStringLiteral("prayer"));
    table.insert(QStringLiteral("خَلَقَ ٱلسَّمَٰوَٰتِ"), QStringLiteral("heavens"));
    table.insert(QStringLiteral("عَلَىٰ كُلِّ شَىْءٍ"), QStringLiteral("upon"));
    // A superscript alef may be typed as a full alef or left out, so both "الكتاب" and "الكتب"
    // find ٱلْكِتَٰبُ. Over a waw, the typed alef can also take the waw's place: "الصلاة" and
    // "الصلوة" both find ٱلصَّلَوٰةَ. In ٱلسَّمَٰوَٰتِ the waw is a real letter, so "السماوات"
    // keeps it next to both alefs. Over alef maqsura no alef is added, or "علىا" would find
    // عَلَىٰ.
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
        {"so no false alef after it", QStringLiteral("علىا"), {}},
        {"nor in the loose form", loose(QStringLiteral("عليا")), {}},
        {"pasted Uthmani query", QStringLiteral("ٱلْكِتَٰبُ"), {QStringLiteral("book")}},
    };
    for (const QueryCase& c : cases)
        EXPECT_EQ(table.match(c.query).refs, c.refs) << c.name;
    // One marked hit, on the stored word.
    const auto hits = table.match(QStringLiteral("الكتاب"));
    ASSERT_EQ(hits.snippets.size(), 1);
    EXPECT_EQ(hits.snippets.front(), QStringLiteral("ذَٰلِكَ ‹ٱلْكِتَٰبُ›"));
}

// Verses as stored in quran.db, each found by the words a reader types in
// today's spelling.
TEST(ArabicTokenizer, UthmaniSpellingsAreFoundInTodaysSpelling)
{
    FtsTable table;
    const std::pair<const char*, QString> verses[] = {
        {"2:21", QStringLiteral("يَٰٓأَيُّهَا ٱلنَّاسُ ٱعْبُدُوا۟ رَبَّكُمُ ٱلَّذِى خَلَقَكُمْ وَٱلَّذِينَ مِن قَبْلِكُمْ لَعَلَّكُمْ تَتَّقُونَ")},
        {"2:40", QStringLiteral("يَٰبَنِىٓ إِسْرَٰٓءِيلَ ٱذْكُرُوا۟ نِعْمَتِىَ ٱلَّتِىٓ أَنْعَمْتُ عَلَيْكُمْ وَأَوْفُوا۟ بِعَهْدِىٓ أُوفِ بِعَهْدِكُمْ وَإِيَّٰىَ فَٱرْهَبُونِ")},
        {"2:54", QStringLiteral("وَإِذْ قَالَ مُوسَىٰ لِقَوْمِهِۦ يَٰقَوْمِ إِنَّكُمْ ظَلَمْتُمْ أَنفُسَكُم بِٱتِّخَاذِكُمُ ٱلْعِجْلَ فَتُوبُوٓا۟ إِلَىٰ بَارِئِكُمْ فَٱقْتُلُوٓا۟ أَنفُسَكُمْ ذَٰلِكُمْ خَيْرٌ لَّكُمْ عِندَ بَارِئِكُمْ فَتَابَ عَلَيْكُمْ إِنَّهُۥ هُوَ ٱلتَّوَّابُ ٱلرَّحِيمُ")},
        {"2:62", QStringLiteral("إِنَّ ٱلَّذِينَ ءَامَنُوا۟ وَٱلَّذِينَ هَادُوا۟ وَٱلنَّصَٰرَىٰ وَٱلصَّٰبِـِٔينَ مَنْ ءَامَنَ بِٱللَّهِ وَٱلْيَوْمِ ٱلْءَاخِرِ وَعَمِلَ صَٰلِحًا فَلَهُمْ أَجْرُهُمْ عِندَ رَبِّهِمْ وَلَا خَوْفٌ عَلَيْهِمْ وَلَا هُمْ يَحْزَنُونَ")},
        {"2:85", QStringLiteral("ثُمَّ أَنتُمْ هَٰٓؤُلَآءِ تَقْتُلُونَ أَنفُسَكُمْ وَتُخْرِجُونَ فَرِيقًا مِّنكُم مِّن دِيَٰرِهِمْ تَظَٰهَرُونَ عَلَيْهِم بِٱلْإِثْمِ وَٱلْعُدْوَٰنِ وَإِن يَأْتُوكُمْ أُسَٰرَىٰ تُفَٰدُوهُمْ وَهُوَ مُحَرَّمٌ عَلَيْكُمْ إِخْرَاجُهُمْ أَفَتُؤْمِنُونَ بِبَعْضِ ٱلْكِتَٰبِ وَتَكْفُرُونَ بِبَعْضٍ فَمَا جَزَآءُ مَن يَفْعَلُ ذَٰلِكَ مِنكُمْ إِلَّا خِزْىٌ فِى ٱلْحَيَوٰةِ ٱلدُّنْيَا وَيَوْمَ ٱلْقِيَٰمَةِ يُرَدُّونَ إِلَىٰٓ أَشَدِّ ٱلْعَذَابِ وَمَا ٱللَّهُ بِغَٰفِلٍ عَمَّا تَعْمَلُونَ")},
        {"2:99", QStringLiteral("وَلَقَدْ أَنزَلْنَآ إِلَيْكَ ءَايَٰتٍۭ بَيِّنَٰتٍ وَمَا يَكْفُرُ بِهَآ إِلَّا ٱلْفَٰسِقُونَ")},
        {"2:102", QStringLiteral("وَٱتَّبَعُوا۟ مَا تَتْلُوا۟ ٱلشَّيَٰطِينُ عَلَىٰ مُلْكِ سُلَيْمَٰنَ وَمَا كَفَرَ سُلَيْمَٰنُ وَلَٰكِنَّ ٱلشَّيَٰطِينَ كَفَرُوا۟ يُعَلِّمُونَ ٱلنَّاسَ ٱلسِّحْرَ وَمَآ أُنزِلَ عَلَى ٱلْمَلَكَيْنِ بِبَابِلَ هَٰرُوتَ وَمَٰرُوتَ وَمَا يُعَلِّمَانِ مِنْ أَحَدٍ حَتَّىٰ يَقُولَآ إِنَّمَا نَحْنُ فِتْنَةٌ فَلَا تَكْفُرْ فَيَتَعَلَّمُونَ مِنْهُمَا مَا يُفَرِّقُونَ بِهِۦ بَيْنَ ٱلْمَرْءِ وَزَوْجِهِۦ وَمَا هُم بِضَآرِّينَ بِهِۦ مِنْ أَحَدٍ إِلَّا بِإِذْنِ ٱللَّهِ وَيَتَعَلَّمُونَ مَا يَضُرُّهُمْ وَلَا يَنفَعُهُمْ وَلَقَدْ عَلِمُوا۟ لَمَنِ ٱشْتَرَىٰهُ مَا لَهُۥ فِى ٱلْءَاخِرَةِ مِنْ خَلَٰقٍ وَلَبِئْسَ مَا شَرَوْا۟ بِهِۦٓ أَنفُسَهُمْ لَوْ كَانُوا۟ يَعْلَمُونَ")},
        {"2:124", QStringLiteral("وَإِذِ ٱبْتَلَىٰٓ إِبْرَٰهِۦمَ رَبُّهُۥ بِكَلِمَٰتٍ فَأَتَمَّهُنَّ قَالَ إِنِّى جَاعِلُكَ لِلنَّاسِ إِمَامًا قَالَ وَمِن ذُرِّيَّتِى قَالَ لَا يَنَالُ عَهْدِى ٱلظَّٰلِمِينَ")},
        {"2:185", QStringLiteral("شَهْرُ رَمَضَانَ ٱلَّذِىٓ أُنزِلَ فِيهِ ٱلْقُرْءَانُ هُدًى لِّلنَّاسِ وَبَيِّنَٰتٍ مِّنَ ٱلْهُدَىٰ وَٱلْفُرْقَانِ فَمَن شَهِدَ مِنكُمُ ٱلشَّهْرَ فَلْيَصُمْهُ وَمَن كَانَ مَرِيضًا أَوْ عَلَىٰ سَفَرٍ فَعِدَّةٌ مِّنْ أَيَّامٍ أُخَرَ يُرِيدُ ٱللَّهُ بِكُمُ ٱلْيُسْرَ وَلَا يُرِيدُ بِكُمُ ٱلْعُسْرَ وَلِتُكْمِلُوا۟ ٱلْعِدَّةَ وَلِتُكَبِّرُوا۟ ٱللَّهَ عَلَىٰ مَا هَدَىٰكُمْ وَلَعَلَّكُمْ تَشْكُرُونَ")},
        {"2:189", QStringLiteral("يَسْـَٔلُونَكَ عَنِ ٱلْأَهِلَّةِ قُلْ هِىَ مَوَٰقِيتُ لِلنَّاسِ وَٱلْحَجِّ وَلَيْسَ ٱلْبِرُّ بِأَن تَأْتُوا۟ ٱلْبُيُوتَ مِن ظُهُورِهَا وَلَٰكِنَّ ٱلْبِرَّ مَنِ ٱتَّقَىٰ وَأْتُوا۟ ٱلْبُيُوتَ مِنْ أَبْوَٰبِهَا وَٱتَّقُوا۟ ٱللَّهَ لَعَلَّكُمْ تُفْلِحُونَ")},
        {"75:1", QStringLiteral("لَآ أُقْسِمُ بِيَوْمِ ٱلْقِيَٰمَةِ")},
    };
    // Inserted in verse order, so a word found in several verses lists them that way, such as 2:85
    // before 75:1.
    for (const auto& [ref, text] : verses)
        table.insert(text, QString::fromLatin1(ref));
    const auto refs = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* r : list)
            out.append(QString::fromLatin1(r));
        return out;
    };
    // Stored ءَا counts as the single letter آ, so "آمنوا" finds ءَامَنُوا۟. The vocative is
    // written joined to its noun, as in يَٰقَوْمِ, yet is found as two neighbouring words: the
    // phrase "يا قوم" matches it, and "أيها" alone finds يَٰٓأَيُّهَا. Most queries here are
    // plain; the one typed with the ya of "بني" for the stored ى needs the loose marker on each of
    // its words.
    const QueryCase cases[] = {
        {"ya + superscript alef keeps the alef", QStringLiteral("القيامة"), refs({"2:85", "75:1"})},
        {"ya + superscript alef, two of them", QStringLiteral("الشياطين"), refs({"2:102"})},
        {"hamza + alef is the madda alef", QStringLiteral("آمنوا"), refs({"2:62"})},
        {"the same, after the article", QStringLiteral("الآخر"), refs({"2:62"})},
        {"the same, inside the word", QStringLiteral("القرآن"), refs({"2:185"})},
        {"madda alef and superscript alef", QStringLiteral("آيات"), refs({"2:99"})},
        {"two words", QStringLiteral("الذين آمنوا"), refs({"2:62"})},
        {"hamza above tatweel with fatha", QStringLiteral("يسألونك"), refs({"2:189"})},
        {"hamza above tatweel with kasra", QStringLiteral("والصابئين"), refs({"2:62"})},
        {"hamza on the line before ya", QStringLiteral("إسرائيل"), refs({"2:40"})},
        {"hamza seated on ya in the text too", QStringLiteral("بارئكم"), refs({"2:54"})},
        {"small ya inside the word", QStringLiteral("إبراهيم"), refs({"2:124"})},
        {"small waw at the end is dropped", QStringLiteral("ربه"), refs({"2:124"})},
        {"joined vocative as a phrase", QStringLiteral("\"يا أيها\""), refs({"2:21"})},
        {"the word after the vocative", QStringLiteral("أيها"), refs({"2:21"})},
        {"vocative before a noun", QStringLiteral("\"يا قوم\""), refs({"2:54"})},
        {"vocative before a construct noun, its ى as stored", QStringLiteral("\"يا بنى إسرائيل\""), refs({"2:40"})},
        {"the same typed with ya, loosely",
         QLatin1Char('"') + QChar(char16_t(kLooseSearchMarker)) + QStringLiteral("يا ") + QChar(char16_t(kLooseSearchMarker))
             + QStringLiteral("بني ") + QChar(char16_t(kLooseSearchMarker)) + QStringLiteral("إسرائيل\""),
         refs({"2:40"})},
        {"the stored word pasted", QStringLiteral("يَٰقَوْمِ"), refs({"2:54"})},
    };
    for (const QueryCase& c : cases)
        EXPECT_EQ(table.match(c.query).refs, c.refs) << c.name;
    // The vocative and its noun are two hits inside the one stored word.
    const auto hits = table.match(QStringLiteral("\"يا قوم\""));
    ASSERT_EQ(hits.snippets.size(), 1);
    // FTS5 marks a phrase from its first token to its last, so the two hits get one pair of marks
    // around the stored word.
    EXPECT_TRUE(hits.snippets.front().contains(QStringLiteral("‹يَٰقَوْمِ›"))) << hits.snippets.front().toStdString();
}

// What a reader types differs from the stored text in letters that
// keyboards blur; the loose form finds them, the exact form keeps them apart.
TEST(ArabicTokenizer, LooseFormFoldsTheTypingVariants)
{
    FtsTable table;
    // The rows mix today's spelling with the Uthmani one, such as عَلَى in "ala" and عَلَىٰ in
    // "uthmani", so that one query has to reach both.
    table.insert(QStringLiteral("وَأَقِيمُوا ٱلصَّلَاةَ"), QStringLiteral("salat"));
    table.insert(QStringLiteral("قَالَ عَلِيٌّ"), QStringLiteral("ali"));
    table.insert(QStringLiteral("عَلَى كُلِّ شَيْءٍ"), QStringLiteral("ala"));
    table.insert(QStringLiteral("إِنَّ ٱللَّهَ عَلَىٰ كُلِّ شَىْءٍ قَدِيرٌ"), QStringLiteral("uthmani"));
    table.insert(QStringLiteral("ٱلْمُؤْمِنُ مِرْآةُ أَخِيهِ"), QStringLiteral("mumin"));
    table.insert(QStringLiteral("يَٰبَنِىٓ إِسْرَٰٓءِيلَ"), QStringLiteral("israil"));
    table.insert(QStringLiteral("Er sagte, daß es wahr sei"), QStringLiteral("de"));
    // Loose "علي" finds the name and both spellings of the preposition, three rows; the exact form
    // splits them into "ali" for علي and the other two for على. Loose "شئ" and "شي" both reach
    // شَيْءٍ and شَىْءٍ, so neither the hamza nor its seat decides a loose match. Sharp s and ss
    // meet without a marker, whichever of them is typed.
    const QueryCase cases[] = {
        {"ha for a final ta marbuta", loose(QStringLiteral("الصلاه")), {QStringLiteral("salat")}},
        {"but not in the exact form", exact(QStringLiteral("الصلاه")), {}},
        {"ya for alef maqsura", loose(QStringLiteral("علي")), {QStringLiteral("ali"), QStringLiteral("ala"), QStringLiteral("uthmani")}},
        {"the name alone in the exact form", exact(QStringLiteral("علي")), {QStringLiteral("ali")}},
        {"alef maqsura alone in the exact form", exact(QStringLiteral("على")), {QStringLiteral("ala"), QStringLiteral("uthmani")}},
        {"hamza on ya typed for ya + hamza", loose(QStringLiteral("شئ")), {QStringLiteral("ala"), QStringLiteral("uthmani")}},
        {"hamza left out", loose(QStringLiteral("شي")), {QStringLiteral("ala"), QStringLiteral("uthmani")}},
        {"waw without its hamza", loose(QStringLiteral("المومن")), {QStringLiteral("mumin")}},
        {"waw with its hamza, exact", exact(QStringLiteral("المؤمن")), {QStringLiteral("mumin")}},
        {"seated hamza for the Uthmani one on the line", loose(QStringLiteral("اسرائيل")), {QStringLiteral("israil")}},
        {"no hamza at all", loose(QStringLiteral("اسرايل")), {QStringLiteral("israil")}},
        {"ss for sharp s", QStringLiteral("dass"), {QStringLiteral("de")}},
        {"sharp s typed", QStringLiteral("daß"), {QStringLiteral("de")}},
        // A plain word keeps its letters: the loose key sits behind the marker.
        {"plain query stays exact", QStringLiteral("الصلاه"), {}},
    };
    for (const QueryCase& c : cases)
        EXPECT_EQ(table.match(c.query).refs, c.refs) << c.name;
}

TEST(ArabicTokenizer, MarkedWordsFindTheirJoinedParticles)
{
    FtsTable table;
    table.insert(QStringLiteral("وَٱسْتَعِينُوا۟ بِٱلصَّبْرِ وَٱلصَّلَوٰةِ"), QStringLiteral("bi-s-sabr"));
    table.insert(QStringLiteral("إِنَّ ٱللَّهَ مَعَ ٱلصَّٰبِرِينَ"), QStringLiteral("as-sabirin"));
    table.insert(QStringLiteral("وَٱلصَّٰبِرِينَ فِى ٱلْبَأْسَآءِ"), QStringLiteral("wa-s-sabirin"));
    table.insert(QStringLiteral("فَٱصْبِرْ صَبْرًا جَمِيلًا"), QStringLiteral("sabr"));
    table.insert(QStringLiteral("هُدًى لِّلْمُتَّقِينَ"), QStringLiteral("lil"));
    table.insert(QStringLiteral("هَٰذَا كِتَابٌ"), QStringLiteral("kitab"));
    table.insert(QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ"), QStringLiteral("al-kitab"));
    table.insert(QStringLiteral("وَكِتَٰبٍ مُّبِينٍ"), QStringLiteral("wa-kitab"));
    // A marked word is also found behind particles and the article: "صابرين" finds ٱلصَّٰبِرِينَ
    // and وَٱلصَّٰبِرِينَ, but not صَبْرًا, which is another word. With لِ the article loses its
    // alef, so "المتقين" has to match لِّلْمُتَّقِينَ. In the phrase each word has its own marker,
    // and the two must still be neighbours in the text.
    const QueryCase cases[] = {
        {"article word, with bi", loose(QStringLiteral("الصبر")), {QStringLiteral("bi-s-sabr")}},
        {"a word without the article finds it with one and with wa", loose(QStringLiteral("صابرين")),
         {QStringLiteral("as-sabirin"), QStringLiteral("wa-s-sabirin")}},
        {"li-l for the article", loose(QStringLiteral("المتقين")), {QStringLiteral("lil")}},
        {"bare word finds wa + word and al + word", loose(QStringLiteral("كتاب")),
         {QStringLiteral("kitab"), QStringLiteral("al-kitab"), QStringLiteral("wa-kitab")}},
        {"exact form takes the particles too", exact(QStringLiteral("الصبر")), {QStringLiteral("bi-s-sabr")}},
        {"a plain word takes none", QStringLiteral("صابرين"), {}},
        {"two marked words as a phrase", QLatin1Char('"') + QChar(char16_t(kLooseSearchMarker)) + QStringLiteral("الصبر ")
             + QChar(char16_t(kLooseSearchMarker)) + QStringLiteral("والصلاة\""),
         {QStringLiteral("bi-s-sabr")}},
    };
    for (const QueryCase& c : cases)
        EXPECT_EQ(table.match(c.query).refs, c.refs) << c.name;
    // The hit is marked on the stored word, particle and all.
    const auto hits = table.match(loose(QStringLiteral("الصبر")));
    ASSERT_EQ(hits.snippets.size(), 1);
    // The particle is inside the marks because a hit covers the stored word as written, not just
    // the part that was typed.
    EXPECT_TRUE(hits.snippets.front().contains(QStringLiteral("‹بِٱلصَّبْرِ›"))) << hits.snippets.front().toStdString();
}

TEST(ArabicTokenizer, MarkersInStoredTextAreSeparators)
{
    FtsTable table;
    // In stored text the marker must not turn قلم into a marked word; it ends كتاب and starts a
    // new word.
    table.insert(QStringLiteral("كتاب") + QChar(char16_t(kLooseSearchMarker)) + QStringLiteral("قلم"), QStringLiteral("x"));
    EXPECT_EQ(table.match(QStringLiteral("قلم")).refs, QStringList{QStringLiteral("x")});
    // The phrase proves that the marker leaves no token of its own between the two words, which
    // would keep them from being neighbours.
    EXPECT_EQ(table.match(QStringLiteral("\"كتاب قلم\"")).refs, QStringList{QStringLiteral("x")});
}

TEST(ArabicTokenizer, LooseSpellingsOfAnUthmaniWord)
{
    // The order counts: the spelling without the superscript alef comes first, then the one with a
    // full alef. ٱلْقِيَٰمَةِ gives "القيمه" and "القيامه", its ta marbuta turned into ha. A word
    // without a superscript alef, such as ءَامَنُوٓا۟, has one spelling. Leading blanks are
    // skipped and only the first word is taken; empty input gives an empty list.
    const struct {
        QString word;
        QStringList spellings;
    } cases[] = {
        {QStringLiteral("ءَامَنُوٓا۟"), {QStringLiteral("امنوا")}},
        {QStringLiteral("ٱلْقِيَٰمَةِ"), {QStringLiteral("القيمه"), QStringLiteral("القيامه")}},
        {QStringLiteral("إِبْرَٰهِۦمَ"), {QStringLiteral("ابرهيم"), QStringLiteral("ابراهيم")}},
        {QStringLiteral("ٱلْمَلَٰٓئِكَةُ"), {QStringLiteral("المليكه"), QStringLiteral("الملايكه")}},
        {QStringLiteral("  مِنْ قَبْلِ"), {QStringLiteral("من")}},
        {QStringLiteral("123"), {QStringLiteral("123")}},
        {QString(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looseSpellingsOfWord(c.word), c.spellings) << c.word.toStdString();
}

TEST(ArabicTokenizer, LongTextIsCutWithTheEllipsis)
{
    FtsTable table;
    QString body;
    // 40 words on either side of the one searched for make 81, far more than the 14 tokens of a
    // snippet, so text must be left out at both ends and each end needs its ellipsis.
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
    // The constructor has already created a table with the bare tokenizer name, so it is the added
    // option that makes this statement fail.
    EXPECT_THROW(table.exec("CREATE VIRTUAL TABLE u USING fts5(body, tokenize='kalimor_arabic remove_diacritics 0')"),
                 std::runtime_error);
}

} // namespace
} // namespace kalimor
