/*
 * Checks how record types read a database row and what they derive from it, then how block JSON is
 * decoded and how a title is shortened. The column helpers build the select list of a query that
 * has no table, so a case can set a column to NULL, a blank or the wrong type without a fixture
 * database. readRow runs that query in a fresh in-memory database and hands the single row to a
 * reader such as Surah::fromRow. The cases sit in tables, and a loop runs them one after another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/data/db.h"
#include "app/data/models.h"
#include "app/data/repo.h"

using namespace kalimor;

namespace {

// One row of literal columns, read by `reader`.
template <typename F>
auto readRow(const QString& columns, F reader)
{
    // The database and statement are locals that end with this call, so the reader has to return a
    // value that doesn't point back into the row.
    Database db = Database::openMemory();
    Statement st = db.prepare(QStringLiteral("SELECT ") + columns);
    // A SELECT without FROM yields exactly one row, so a missing row means the test's own SQL is
    // at fault, not the reader.
    if (!st.step())
        throw std::logic_error("no row");
    return reader(st.row());
}

// Arguments are SQL fragments, not values: text brings its own quotes ("'Meccan'"), while NULL and
// numbers stand bare. The id comes last, so a case that changes it must also pass a valid name.
QString surahColumns(const QString& revelation, const QString& nameDe = QStringLiteral("'Die Kuh'"),
                     const QString& id = QStringLiteral("2"))
{
    // Placeholders follow the argument order, not their place in the text: %1 is the revelation
    // although %3 comes first. The three-argument arg() replaces them in one pass, so a percent
    // sign inside a fragment isn't expanded again.
    return QStringLiteral("%3 AS id, 'البقرة' AS name_ar, 'Al-Baqara' AS name_translit, %2 AS name_de, "
                          "NULL AS name_tr, 'The Cow' AS name_en, 286 AS ayah_count, %1 AS revelation")
        .arg(revelation, nameDe, id);
}

QString bookColumns(const QString& isSample, const QString& kind, const QString& title = QStringLiteral("'T'"))
{
    return QStringLiteral("1 AS id, 's' AS slug, 'fiqh' AS category, %3 AS title, NULL AS title_ar, 'A' AS author, "
                          "NULL AS author_dates, 'de' AS lang, 'src' AS source, 'CC0' AS license, "
                          "NULL AS description_de, %1 AS is_sample, %2 AS kind, 1 AS sort")
        .arg(isSample, kind, title);
}

QString hadithColumns(const QString& division, const QString& number, const QString& arabic, const QString& english,
                      const QString& german)
{
    return QStringLiteral("7 AS id, 2 AS book_id, %1 AS division, %2 AS hadith_no, %3 AS arabic, %4 AS english, "
                          "%5 AS german, NULL AS grade, NULL AS reference")
        .arg(division, number, arabic, english, german);
}

QString sectionColumns(const QString& contentAr)
{
    return QStringLiteral("1 AS id, 1 AS book_id, NULL AS chapter_id, 1 AS sort, NULL AS heading, 'Text' AS content, "
                          "%1 AS content_ar, NULL AS anchor_kind, NULL AS anchor_ref")
        .arg(contentAr);
}

QString annotationColumns(const QString& note)
{
    return QStringLiteral("1 AS id, 'section:1' AS doc_key, 'highlight' AS kind, 'gold' AS color, 'x' AS snippet, "
                          "%1 AS note, NULL AS created_at")
        .arg(note);
}

// Only the two translations vary. The result is nullopt when neither has text other than blanks.
std::optional<LanguageText> preferred(const QString& english, const QString& german)
{
    return readRow(hadithColumns(QStringLiteral("NULL"), QStringLiteral("1"), QStringLiteral("'ع'"), english, german),
                   &Hadith::fromRow)
        .preferredTranslation();
}

} // namespace

TEST(Records, DerivedValuesAndNullReads)
{
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"revelation Meccan", [] { EXPECT_EQ(readRow(surahColumns("'Meccan'"), &Surah::fromRow).revelationDe(), "mekkanisch"); }},
        {"revelation in other case", [] { EXPECT_EQ(readRow(surahColumns("'meccan'"), &Surah::fromRow).revelationDe(), "medinensisch"); }},
        {"revelation Medinan", [] { EXPECT_EQ(readRow(surahColumns("'Medinan'"), &Surah::fromRow).revelationDe(), "medinensisch"); }},
        {"revelation with a blank", [] { EXPECT_EQ(readRow(surahColumns("'Meccan '"), &Surah::fromRow).revelationDe(), "medinensisch"); }},
        {"isSample 1", [] { EXPECT_TRUE(readRow(bookColumns("1", "NULL"), &Book::fromRow).isSample); }},
        {"isSample 2", [] { EXPECT_FALSE(readRow(bookColumns("2", "NULL"), &Book::fromRow).isSample); }},
        {"isSample NULL", [] { EXPECT_FALSE(readRow(bookColumns("NULL", "NULL"), &Book::fromRow).isSample); }},
        {"kind NULL", [] { EXPECT_EQ(readRow(bookColumns("NULL", "NULL"), &Book::fromRow).kind, "book"); }},
        {"kind hadith", [] { EXPECT_TRUE(readRow(bookColumns("NULL", "'hadith'"), &Book::fromRow).isHadithCollection()); }},
        {"German preferred", [] { EXPECT_EQ(preferred("'Eng'", "'Deu'"), (LanguageText{"Deu", "de"})); }},
        {"blank German gives English", [] { EXPECT_EQ(preferred("'Eng'", "'   '"), (LanguageText{"Eng", "en"})); }},
        {"English kept untrimmed", [] { EXPECT_EQ(preferred("' Eng '", "NULL"), (LanguageText{" Eng ", "en"})); }},
        {"both blank", [] { EXPECT_EQ(preferred("'  '", "''"), std::nullopt); }},
        {"NULL hadith fields",
         [] {
             // NULL reads as an empty string or 0 in these plain fields, but German stays absent,
             // so a missing translation can be told from an empty one.
             const Hadith h = readRow(hadithColumns("NULL", "NULL", "NULL", "NULL", "NULL"), &Hadith::fromRow);
             EXPECT_EQ(h.division, "");
             EXPECT_EQ(h.hadithNo, 0);
             EXPECT_EQ(h.arabic, "");
             EXPECT_EQ(h.english, "");
             EXPECT_EQ(h.german, std::nullopt);
             EXPECT_EQ(h.preferredTranslation(), std::nullopt);
         }},
        {"isBilingual empty", [] { EXPECT_FALSE(readRow(sectionColumns("''"), &Section::fromRow).isBilingual()); }},
        {"isBilingual blanks", [] { EXPECT_FALSE(readRow(sectionColumns("' \n\t'"), &Section::fromRow).isBilingual()); }},
        {"isBilingual NULL", [] { EXPECT_FALSE(readRow(sectionColumns("NULL"), &Section::fromRow).isBilingual()); }},
        {"isBilingual Arabic", [] { EXPECT_TRUE(readRow(sectionColumns("'نص'"), &Section::fromRow).isBilingual()); }},
        {"hasNote blanks", [] { EXPECT_FALSE(readRow(annotationColumns("'   '"), &Annotation::fromRow).hasNote()); }},
        {"hasNote NULL", [] { EXPECT_FALSE(readRow(annotationColumns("NULL"), &Annotation::fromRow).hasNote()); }},
        {"hasNote text", [] { EXPECT_TRUE(readRow(annotationColumns("' Notiz '"), &Annotation::fromRow).hasNote()); }},
        {"merge keeps an empty text",
         [] {
             WordSense a;
             // Assigning QString() makes the optional present with an empty text. Leaving it unset
             // would let the merge take "Buch" from b.
             a.glossDe = QString();
             a.lemma = QStringLiteral("كتاب");
             WordSense b;
             b.glossDe = QStringLiteral("Buch");
             b.rootBw = QStringLiteral("ktb");
             b.lemma = QStringLiteral("other");
             b.headword = QStringLiteral("كتاب");
             const WordSense m = a.merge(b);
             // An absent optional never equals a value, so this passes only if the gloss is still
             // present and empty. The fields after it show the rest of the rule: a's lemma beats
             // "other", b fills the root a lacks, and a gloss missing from both stays absent.
             EXPECT_EQ(m.glossDe, QString());
             EXPECT_EQ(m.lemma, QStringLiteral("كتاب"));
             EXPECT_EQ(m.rootBw, QStringLiteral("ktb"));
             EXPECT_EQ(m.headword, QStringLiteral("كتاب"));
             EXPECT_EQ(m.glossEn, std::nullopt);
         }},
        {"NULL required surah name", [] { EXPECT_THROW(readRow(surahColumns("'Meccan'", "NULL"), &Surah::fromRow), DbTypeError); }},
        {"surah number out of range", [] { EXPECT_THROW(readRow(surahColumns("'Meccan'", "'x'", "115"), &Surah::fromRow), DbTypeError); }},
        {"NULL required book title", [] { EXPECT_THROW(readRow(bookColumns("1", "NULL", "NULL"), &Book::fromRow), DbTypeError); }},
        {"text where a number is required", [] { EXPECT_THROW(readRow(bookColumns("'1'", "NULL"), &Book::fromRow), DbTypeError); }},
        {"NULL required section content",
         [] {
             // sectionColumns fixes the content, so the finished SQL is edited. The search text
             // includes 'Text', which keeps content_ar out of the match; if that literal changes
             // in the helper, nothing is replaced and no exception comes.
             EXPECT_THROW(readRow(QString(sectionColumns("NULL")).replace("'Text' AS content", "NULL AS content"),
                                  &Section::fromRow),
                          DbTypeError);
         }},
    };
    for (const Case& c : cases) {
        // The trace lasts for one pass of the loop, so a failure inside a lambda is reported with
        // its case name.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST(Records, StructuredBlocks)
{
    const auto blocks = decodeBlocks(QStringLiteral(R"({"blocks":[{"type":"p"},{"type":"h","n":2}]})"));
    // ASSERT rather than EXPECT, because the next line indexes the second block and must not run
    // on a shorter list.
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[1].value("n").toInt(), 2);
    // In order: empty text, an array at the top, blocks as an object, no blocks key, an entry that
    // isn't an object, and JSON cut off midway. Each must throw rather than pass for an article
    // with no blocks.
    for (const char* bad : {"", "[1]", "{\"blocks\":{}}", "{\"other\":[]}", "{\"blocks\":[1]}", "{\"blocks\":["}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(decodeBlocks(QString::fromUtf8(bad)), DataFormatError);
    }
}

TEST(ShortTafsirTitle, CutBeforeTheFirstParenthesisAndTrimmed)
{
    struct Case {
        QString title;
        QString shortTitle;
    };
    // The cut comes before the trim: "Zwei (a) (b)" becomes "Zwei " and then "Zwei". A closing
    // parenthesis alone cuts nothing, and a title that opens with a parenthesis leaves an empty
    // string. Qt compares null and empty strings as equal, so QString() accepts either.
    const Case cases[] = {
        {QStringLiteral("  Kurzer Titel (Verfasser, gest. 1000)"), QStringLiteral("Kurzer Titel")},
        {QStringLiteral("Sundrel"), QStringLiteral("Sundrel")},
        {QStringLiteral("  Nur Leerraum  "), QStringLiteral("Nur Leerraum")},
        {QStringLiteral("Zwei (a) (b)"), QStringLiteral("Zwei")},
        {QStringLiteral("Ohne) Öffnung"), QStringLiteral("Ohne) Öffnung")},
        {QStringLiteral("(Nur Klammer)"), QString()},
        {QStringLiteral("  Früh (Auszug) (2. Aufl.)"), QStringLiteral("Früh")},
        {QStringLiteral("Tafsir Ibn Kathir (Ibn Kathir)"), QStringLiteral("Tafsir Ibn Kathir")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortTafsirTitle(c.title), c.shortTitle) << c.title.toStdString();
}
