/*
 * Turns database rows into the plain records that Repo hands out, and decodes stored block bodies.
 * Each fromRow reads its columns by name, using the optional getters where NULL is allowed and
 * either keeping that absence or replacing it with a default. Surah numbers pass through one range
 * check that throws before a record is returned. The remaining methods work on finished records
 * and share one test for blank text, so whitespace counts as absent in each of them.
 */
#include "app/data/models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include "app/data/db.h"

namespace kalimor {

namespace {

// True for a null or empty string and for whitespace alone, such as " \n".
bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

int surahNumber(const Row& row, const char* column)
{
    // Kept at 64 bits until the range check has passed: cast first, a stored 4294967297 would wrap
    // to 1 and be taken for a valid surah.
    const std::int64_t value = row.int64(column);
    if (!isValidSurah(value))
        throw DbTypeError(QStringLiteral("column %1: surah %2 outside 1..114").arg(QString::fromUtf8(column)).arg(value));
    return int(value);
}

} // namespace

QString Surah::revelationDe() const
{
    // The comparison is case-sensitive, so "meccan" gives "medinensisch" too.
    return revelation == QLatin1String("Meccan") ? QStringLiteral("mekkanisch") : QStringLiteral("medinensisch");
}

Surah Surah::fromRow(const Row& row)
{
    Surah s;
    s.id = surahNumber(row, "id");
    s.nameAr = row.text("name_ar");
    s.nameTranslit = row.text("name_translit");
    s.nameDe = row.text("name_de");
    s.ayahCount = row.integer("ayah_count");
    s.revelation = row.text("revelation");
    // Read for their types only: the record keeps neither.
    (void)row.optionalText("name_tr");
    (void)row.text("name_en");
    return s;
}

QuranWord QuranWord::fromRow(const Row& row)
{
    QuranWord w;
    // Only the surah is range-checked; verse and position are taken as stored.
    w.surah = surahNumber(row, "surah");
    w.ayah = row.integer("ayah");
    w.pos = row.integer("pos");
    w.textAr = row.text("text_ar");
    w.textIndopak = row.optionalText("text_indopak");
    w.rootAr = row.optionalText("root_ar");
    w.rootBw = row.optionalText("root_bw");
    w.lemmaAr = row.optionalText("lemma_ar");
    w.posTag = row.optionalText("pos_tag");
    w.features = row.optionalText("features");
    w.glossDe = row.optionalText("gloss_de");
    w.glossEn = row.optionalText("gloss_en");
    w.translit = row.optionalText("translit");
    return w;
}

TranslationInfo TranslationInfo::fromRow(const Row& row)
{
    // The values fill the members in declaration order. All are QString, so reordering the
    // struct's fields would swap texts without a compile error.
    TranslationInfo t{row.text("key"), row.text("lang"), row.text("name")};
    (void)row.text("translator");
    return t;
}

TafsirInfo TafsirInfo::fromRow(const Row& row)
{
    return {row.text("key"), row.text("title"), row.text("author"), row.text("lang")};
}

QString shortTafsirTitle(const QString& title)
{
    // "Title (Author)" has its parenthesis at index 6, so left(6) gives "Title " and trimming
    // gives "Title". A title that starts with "(" becomes empty.
    const qsizetype paren = title.indexOf(u'(');
    return (paren < 0 ? title : title.left(paren)).trimmed();
}

Category Category::fromRow(const Row& row)
{
    Category c{row.text("slug"), row.text("name_de")};
    (void)row.text("name_en");
    (void)row.int64("sort");
    return c;
}

Book Book::fromRow(const Row& row)
{
    Book b;
    b.id = row.int64("id");
    b.slug = row.text("slug");
    b.category = row.text("category");
    b.title = row.text("title");
    b.titleAr = row.optionalText("title_ar");
    b.author = row.text("author");
    b.authorDates = row.optionalText("author_dates");
    b.lang = row.text("lang");
    b.source = row.text("source");
    // An empty optional never equals 1, so NULL gives false, as does any other number.
    b.isSample = row.optionalInt64("is_sample") == 1;
    // Only NULL is replaced; an empty stored text stays empty.
    b.kind = row.optionalText("kind").value_or(QStringLiteral("book"));
    (void)row.text("license");
    (void)row.optionalText("description_de");
    return b;
}

Chapter Chapter::fromRow(const Row& row)
{
    Chapter c{row.int64("id"), row.text("title")};
    (void)row.int64("sort");
    return c;
}

bool Section::isBilingual() const
{
    // The presence test must come first, as dereferencing an empty optional is undefined.
    return contentAr && !blank(*contentAr);
}

Section Section::fromRow(const Row& row)
{
    Section s;
    s.id = row.int64("id");
    s.bookId = row.int64("book_id");
    s.heading = row.optionalText("heading");
    s.content = row.text("content");
    s.contentAr = row.optionalText("content_ar");
    s.anchorKind = row.optionalText("anchor_kind");
    (void)row.optionalInt64("chapter_id");
    (void)row.int64("sort");
    (void)row.optionalText("anchor_ref");
    return s;
}

std::optional<LanguageText> Hadith::preferredTranslation() const
{
    if (german && !blank(*german))
        return LanguageText{*german, QStringLiteral("de")};
    // fromRow has turned a NULL English text into "", so this one test covers both absent and
    // blank.
    if (!blank(english))
        return LanguageText{english, QStringLiteral("en")};
    return std::nullopt;
}

Hadith Hadith::fromRow(const Row& row)
{
    Hadith h;
    h.id = row.int64("id");
    h.bookId = row.int64("book_id");
    // NULL and "" become the same here, matching Repo::hadiths, where the empty text selects the
    // NULL division.
    h.division = row.optionalText("division").value_or(QString());
    const auto number = row.optionalInt64("hadith_no");
    // A stored 0 cannot be told from NULL afterwards.
    h.hadithNo = number ? int(*number) : 0;
    h.arabic = row.optionalText("arabic").value_or(QString());
    h.english = row.optionalText("english").value_or(QString());
    h.german = row.optionalText("german");
    h.grade = row.optionalText("grade");
    (void)row.optionalText("reference");
    return h;
}

bool Annotation::hasNote() const
{
    return note && !blank(*note);
}

MarkingKind Annotation::markingKind() const
{
    // Two cases fall back to highlight: a name that gives no kind, and a known kind that is not a
    // line marking. The stored text in `kind` stays unchanged.
    const std::optional<MarkingKind> k = markingKindFromName(kind);
    return k && isLineMarking(*k) ? *k : MarkingKind::highlight;
}

Annotation Annotation::fromRow(const Row& row)
{
    Annotation a;
    a.id = row.int64("id");
    a.docKey = row.text("doc_key");
    a.kind = row.text("kind");
    a.color = row.text("color");
    a.snippet = row.text("snippet");
    a.note = row.optionalText("note");
    (void)row.optionalInt64("created_at");
    return a;
}

// Fields are chosen independently, so the result can mix both senses: with only rootBw set here
// and both rootBw and glossDe in `other`, it has this rootBw and the other's glossDe.
WordSense WordSense::merge(const WordSense& other) const
{
    WordSense m;
    m.rootBw = rootBw ? rootBw : other.rootBw;
    m.rootAr = rootAr ? rootAr : other.rootAr;
    m.lemma = lemma ? lemma : other.lemma;
    m.glossDe = glossDe ? glossDe : other.glossDe;
    m.glossEn = glossEn ? glossEn : other.glossEn;
    m.glossLexicon = glossLexicon ? glossLexicon : other.glossLexicon;
    m.headword = headword ? headword : other.headword;
    return m;
}

QList<QJsonObject> decodeBlocks(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Checked before the document's shape, because a failed parse leaves a null document that
    // would be reported as "not a JSON object", losing the parser's message.
    if (error.error != QJsonParseError::NoError)
        throw DataFormatError("structured body is not JSON: " + error.errorString().toStdString());
    if (!doc.isObject())
        throw DataFormatError("structured body is not a JSON object");
    // A missing member yields an undefined value, which isArray also rejects. An empty list passes
    // and gives an empty result.
    const QJsonValue blocks = doc.object().value(QLatin1String("blocks"));
    if (!blocks.isArray())
        throw DataFormatError("structured body has no list \"blocks\"");
    QList<QJsonObject> out;
    const QJsonArray array = blocks.toArray();
    out.reserve(array.size());
    for (const QJsonValue& block : array) {
        // One wrong element rejects the whole body; the blocks gathered so far are discarded with
        // the exception.
        if (!block.isObject())
            throw DataFormatError("structured body: a block is not a JSON object");
        out.append(block.toObject());
    }
    return out;
}

} // namespace kalimor
