// quran.db from the Quranic Arabic Corpus (Uthmani text, morphology, English
// word glosses, transliteration), the Tanzil metadata (surahs, pages, juz),
// the German word glosses and the IndoPak text; the npm package stands in for
// the text and the surah list when the archives are not there.

#include "app/data/word_tables.h"
#include "tools/content/builders.h"
#include "tools/content/morphology.h"
#include "tools/content/quran_build.h"
#include "tools/content/content_db.h"
#include "tools/content/surah_names.h"
#include "tools/content/word_alignment.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QXmlStreamReader>

#include <map>
#include <stdexcept>

namespace kalimor::content {

namespace {

// One verse as either text source gives it. The order in the vector carries meaning: the IndoPak
// lines and the corpus word files are matched to verses by position alone, so nothing may sort or
// filter the list after it is read.
struct Verse {
    int surah;
    int ayah;
    QString text;
};

// Filled in two passes, by readTanzilMetadata and then from the npm chapters. An empty string or a
// zero count stands for "not known yet", and the second pass tests for exactly that.
struct SurahInfo {
    QString nameAr;
    QString translit;
    QString nameEn;
    QString revelation; // "Meccan" or "Medinan"
    int ayahs = 0;
};

// File names are appended to this directly, so the closing slash has to stay.
const QString kCorpus = QStringLiteral("quran-corpus/src/main/resources/data/");

// An aya element carries only its own number, so the surah number is remembered from the last sura
// element that was opened. Verses come back in document order.
std::vector<Verse> readTanzilText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QXmlStreamReader xml(&file);
    std::vector<Verse> verses;
    int surah = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("sura")) {
            surah = xml.attributes().value(QLatin1String("index")).toInt();
        } else if (xml.name() == QLatin1String("aya")) {
            const int ayah = xml.attributes().value(QLatin1String("index")).toInt();
            verses.push_back({surah, ayah, xml.attributes().value(QLatin1String("text")).toString()});
        }
    }
    // The reader's atEnd() also turns true on a parse error, so a damaged or cut-off file leaves
    // the loop like a complete one. Without this test a partial text would pass for the whole
    // Quran.
    if (xml.hasError())
        throw std::runtime_error("bad XML in " + path.toStdString() + ": " + xml.errorString().toStdString());
    return verses;
}

// quran-json's chapter list: [{id, name, transliteration, translation?, type, verses: [{id, text}]}].
QJsonArray readNpmChapters(const QString& path)
{
    return readJsonFile(path).array();
}

// The same result as readTanzilText, but from nested JSON: the chapter's id becomes the surah of
// each verse inside it.
std::vector<Verse> npmVerses(const QJsonArray& chapters)
{
    std::vector<Verse> verses;
    for (const QJsonValue& ch : chapters) {
        const QJsonObject chapter = ch.toObject();
        const int surah = chapter.value(QLatin1String("id")).toInt();
        for (const QJsonValue& v : chapter.value(QLatin1String("verses")).toArray()) {
            const QJsonObject verse = v.toObject();
            verses.push_back({surah, verse.value(QLatin1String("id")).toInt(), verse.value(QLatin1String("text")).toString()});
        }
    }
    return verses;
}

// Brings the sources' spellings to the two words stored in the database, whatever their case:
// "makkah" and "Meccan" both give "Meccan". Anything else gives an empty string, which lets the
// npm value fill the field later, and a surah that still has none is not written.
QString revelationFrom(const QString& type)
{
    const QString t = type.trimmed().toLower();
    if (t == QLatin1String("meccan") || t == QLatin1String("makkah"))
        return QStringLiteral("Meccan");
    if (t == QLatin1String("medinan") || t == QLatin1String("madinah"))
        return QStringLiteral("Medinan");
    return {};
}

// Does two jobs in one pass: surah elements are collected in the map, to be completed and inserted
// later by writeQuranText, while page and juz elements go straight into their tables.
void readTanzilMetadata(const QString& path, std::map<int, SurahInfo>& surahs, Database& db)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QXmlStreamReader xml(&file);
    Statement page = db.prepare(QStringLiteral("INSERT INTO page_starts (idx, surah, ayah) VALUES (?, ?, ?)"));
    Statement juz = db.prepare(QStringLiteral("INSERT INTO juz_starts (idx, surah, ayah) VALUES (?, ?, ?)"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // A missing or non-numeric attribute reads as 0. A sura element without an index thus
        // lands under key 0, which the range check before the insert rejects.
        const auto num = [&](const char* name) { return a.value(QLatin1String(name)).toInt(); };
        if (xml.name() == QLatin1String("sura")) {
            SurahInfo& s = surahs[num("index")];
            s.nameAr = a.value(QLatin1String("name")).toString();
            s.translit = a.value(QLatin1String("tname")).toString();
            s.nameEn = a.value(QLatin1String("ename")).toString();
            s.revelation = revelationFrom(a.value(QLatin1String("type")).toString());
            s.ayahs = num("ayas");
        } else if (xml.name() == QLatin1String("page")) {
            runWith(page, num("index"), num("sura"), num("aya"));
        } else if (xml.name() == QLatin1String("juz")) {
            runWith(juz, num("index"), num("sura"), num("aya"));
        }
    }
    if (xml.hasError())
        throw std::runtime_error("bad XML in " + path.toStdString() + ": " + xml.errorString().toStdString());
}

// Whether `c`, at an end of `text`, is a bracket or quote with no partner in it.
bool unpairedAtEnd(const QString& text, QChar c, bool front)
{
    static const std::pair<char16_t, char16_t> pairs[] = {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}, {u'„', u'“'}};
    for (const auto& [open, close] : pairs) {
        // Counts decide, not nesting. In "(ist) das Buch" there is one of each, so the front
        // bracket stays; in "(ist" it is one against none, so it goes.
        if (c == QChar(open))
            return text.count(QChar(open)) > text.count(QChar(close));
        if (c == QChar(close))
            return text.count(QChar(close)) > text.count(QChar(open));
    }
    // Open and close look alike here, so counting cannot tell them apart and position is used
    // instead. For a text that is only one quote, the start position at the back is 1 - 2 = -1,
    // which Qt takes as the last character: the quote finds itself and counts as paired. The front
    // test, searching from 1, finds nothing and reports it.
    if (c == QLatin1Char('"')) {
        // The partner of a straight quote is the next one after it (at the
        // front) or the one before it (at the back).
        const qsizetype partner = front ? text.indexOf(c, 1) : text.lastIndexOf(c, text.size() - 2);
        return partner < 0;
    }
    return false;
}

// The German word glosses: one JSON object per surah, verse number -> glosses.
std::optional<QStringList> germanGlosses(const QString& wbwDir, int surah, int ayah, QHash<int, QJsonObject>& cache)
{
    if (wbwDir.isEmpty())
        return std::nullopt;
    // Each surah's file is read once and serves all its verses. A file that does not exist is
    // cached as an empty object, so it is not looked for again at every verse.
    auto it = cache.find(surah);
    if (it == cache.end()) {
        const QString path = QStringLiteral("%1/api/surah/%2/language/de.json").arg(wbwDir).arg(surah);
        QJsonObject obj = QFile::exists(path) ? readJsonFile(path).object() : QJsonObject();
        it = cache.insert(surah, obj);
    }
    // Verses are keyed by their number as text. A verse that is not there yields a value that is
    // no array, and so no glosses and no warning, unlike a list of the wrong length, which the
    // caller reports.
    const QJsonValue v = it->value(QString::number(ayah));
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    // A gloss that is empty after cleaning still takes its place in the list, because the caller
    // compares the count with the verse's words and then matches by position.
    for (const QJsonValue& g : v.toArray())
        out << wordGlossWithoutPunctuation(g.toString());
    return out;
}

// Turns blank text into "no value", so that a column is left unset instead of holding an empty
// string.
std::optional<QString> nonEmpty(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

} // namespace

QString wordGlossWithoutPunctuation(const QString& gloss)
{
    static const QString sentenceMarks = QStringLiteral(",.;:!?");
    QString t = gloss.trimmed();
    // Each round takes off one mark, or one enclosing pair, and looks again, since removing one
    // can expose the next. For "Buch". with its quotes, the point goes first, then the quotes are
    // found to be a pair around the whole and go together, leaving Buch. Every change shortens the
    // text, so the loop ends.
    for (bool changed = true; changed && !t.isEmpty();) {
        changed = false;
        if (sentenceMarks.contains(t.back()) || unpairedAtEnd(t, t.back(), false)) {
            t.chop(1);
            changed = true;
        } else if (sentenceMarks.contains(t.front()) || unpairedAtEnd(t, t.front(), true)) {
            t.remove(0, 1);
            changed = true;
        } else if (t.size() >= 2 && t.front() == QLatin1Char('"') && t.back() == QLatin1Char('"')
                   && t.count(QLatin1Char('"')) == 2) {
            // The count of exactly two matters: in "A" und "B" the outer quotes belong to
            // different pairs, and taking them off would leave A" und "B.
            t = t.mid(1, t.size() - 2);
            changed = true;
        }
        // A blank left bare by the removal would hide the next mark from the tests at either end.
        t = t.trimmed();
    }
    return t;
}

// Sources that are absent only leave their columns or tables empty. The order of the steps counts:
// the verses fix the surah counts and the word total, and the word total decides which of the
// line-by-line files can be used.
std::vector<VerseRef> writeQuranText(Database& db, const BuildContext& ctx)
{
    BuildLog& log = *ctx.log;

    // The text: Tanzil's Uthmani text of the corpus, else the npm package's.
    std::vector<Verse> verses;
    // The morphology, English gloss and transliteration files are numbered by the words of the
    // corpus text, so they are loaded only when the verses came from there.
    bool corpusText = false;
    QJsonArray npmChapters;
    if (auto npmPath = ctx.npm(QStringLiteral("quran-json/dist/quran_en.json"), QStringLiteral("surah transliterations from the npm package are not used")))
        npmChapters = readNpmChapters(*npmPath);
    if (auto path = ctx.source(kCorpus + QStringLiteral("quran-uthmani.xml"), QStringLiteral("the verse text comes from the npm package, words carry no morphology"))) {
        verses = readTanzilText(*path);
        corpusText = true;
    } else if (auto npmText = ctx.npm(QStringLiteral("quran-json/dist/quran.json"), QStringLiteral("no verse text: ayahs and words stay empty"))) {
        verses = npmVerses(readNpmChapters(*npmText));
    }

    // Surahs: Tanzil's metadata, filled in from the npm package.
    std::map<int, SurahInfo> surahs;
    // Has to run before the npm loop, which for most fields fills only what is still empty.
    if (auto meta = ctx.source(QStringLiteral("quran-metadata/sources/1.0/quran-data.xml"), QStringLiteral("page_starts and juz_starts stay empty")))
        readTanzilMetadata(*meta, surahs, db);
    for (const QJsonValue& ch : npmChapters) {
        const QJsonObject c = ch.toObject();
        // Creates the entry when the metadata did not have it, so the surah list can also come
        // from the npm package alone.
        SurahInfo& s = surahs[c.value(QLatin1String("id")).toInt()];
        // The npm package spells the names plainly ("Al-Fatihah"); Tanzil's
        // spelling ("Al-Faatiha") is kept only where the package has none.
        if (const QString t = c.value(QLatin1String("transliteration")).toString(); !t.isEmpty())
            s.translit = t;
        if (s.nameAr.isEmpty())
            s.nameAr = c.value(QLatin1String("name")).toString();
        if (s.nameEn.isEmpty())
            s.nameEn = c.value(QLatin1String("translation")).toString();
        if (s.revelation.isEmpty())
            s.revelation = revelationFrom(c.value(QLatin1String("type")).toString());
        if (s.ayahs == 0)
            s.ayahs = c.value(QLatin1String("total_verses")).toInt();
    }
    // The highest verse number of each surah, which the surah's row uses in preference to the
    // count the metadata states.
    std::map<int, int> versesPerSurah;
    for (const Verse& v : verses)
        versesPerSurah[v.surah] = std::max(versesPerSurah[v.surah], v.ayah);

    Statement insSurah = db.prepare(QStringLiteral(
        "INSERT INTO surahs (id, name_ar, name_translit, name_de, name_tr, name_en, ayah_count, revelation) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto& [id, s] : surahs) {
        const int count = versesPerSurah.count(id) ? versesPerSurah[id] : s.ayahs;
        if (id < 1 || id > 114 || s.nameAr.isEmpty() || s.revelation.isEmpty() || count <= 0) {
            log.warn(QStringLiteral("surah %1 lacks its name, verse count or place of revelation; left out").arg(id));
            continue;
        }
        runWith(insSurah, id, s.nameAr, s.translit.isEmpty() ? s.nameAr : s.translit, surahNameDe(id),
                surahNameTr(id), s.nameEn.isEmpty() ? s.translit : s.nameEn, count, s.revelation);
    }

    Statement insAyah = db.prepare(QStringLiteral("INSERT INTO ayahs (surah, ayah, text_ar) VALUES (?, ?, ?)"));
    for (const Verse& v : verses)
        runWith(insAyah, v.surah, v.ayah, v.text);

    // Words: line i of the corpus files is word i of the Quran.
    QStringList morphology, glossEn, translit, indopak;
    if (corpusText) {
        if (auto p = ctx.source(kCorpus + QStringLiteral("morphology.txt"), QStringLiteral("words carry no root, lemma or tags")))
            morphology = readLines(*p);
        if (auto p = ctx.source(kCorpus + QStringLiteral("translation/word-by-word.txt"), QStringLiteral("words carry no English gloss")))
            glossEn = readLines(*p);
        if (auto p = ctx.source(QStringLiteral("quran-corpus/regression/phonetic.txt"), QStringLiteral("words carry no transliteration")))
            translit = readLines(*p);
    }
    if (auto p = ctx.source(QStringLiteral("indopak/Data/Madinah Version v.9.6.1/Ayah by Ayah/Indopak.v.9.6-Madinah-Ayah by Ayah.txt"),
                            QStringLiteral("words carry no IndoPak text"))) {
        indopak = readLines(*p);
        // One line per verse is expected. With a different count there is no telling where the
        // lines shift, so the whole file is dropped.
        if (indopak.size() != qsizetype(verses.size())) {
            log.warn(QStringLiteral("the IndoPak text has %1 lines for %2 verses; not used").arg(indopak.size()).arg(verses.size()));
            indopak.clear();
        }
    }
    QString wbwDir;
    if (auto p = ctx.source(QStringLiteral("wbw-de"), QStringLiteral("words carry no German gloss")))
        wbwDir = *p;

    // All verses are split before any word is written, because the files below can only be checked
    // against the total. Entry i belongs to verses[i].
    std::vector<QStringList> verseWords;
    qsizetype totalWords = 0;
    for (const Verse& v : verses) {
        verseWords.push_back(uthmaniWords(v.surah, v.ayah, v.text));
        totalWords += verseWords.back().size();
    }
    // A single missing line would give every later word its neighbour's data, so a file with the
    // wrong count is dropped whole. The check also keeps the indexing by line in the insert loop
    // within range. An empty list was not loaded and needs no warning.
    const auto usable = [&](QStringList& lines, const char* what) {
        if (!lines.isEmpty() && lines.size() != totalWords) {
            log.warn(QStringLiteral("%1 has %2 lines for %3 words; not used").arg(QLatin1String(what)).arg(lines.size()).arg(totalWords));
            lines.clear();
        }
    };
    usable(morphology, "morphology.txt");
    usable(glossEn, "word-by-word.txt");
    usable(translit, "phonetic.txt");

    // A lemma is spelt alike for all its words: it loses the article's shadda
    // when any of them carries the article, the words without it too.
    std::vector<MorphWord> morph;
    morph.reserve(size_t(morphology.size()));
    // Has to be complete before the first word is inserted: the word that shows a lemma with the
    // article may come long after one without it.
    QSet<QString> articleLemmas;
    for (const QString& morphLine : morphology) {
        morph.push_back(parseMorphologyLine(morphLine));
        if (morph.back().article && morph.back().lemmaBw)
            articleLemmas.insert(*morph.back().lemmaBw);
    }

    Statement insWord = db.prepare(QStringLiteral(
        "INSERT INTO words (surah, ayah, pos, text_ar, text_indopak, root_ar, root_bw, lemma_ar, pos_tag, features, "
        "gloss_de, gloss_en, translit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QHash<int, QJsonObject> wbwCache;
    int indopakVerses = 0, germanVerses = 0;
    qsizetype line = 0;
    for (size_t vi = 0; vi < verses.size(); ++vi) {
        const Verse& v = verses[vi];
        const QStringList& words = verseWords[vi];
        std::optional<QStringList> ip;
        if (!indopak.isEmpty()) {
            // A verse that cannot be aligned loses only its IndoPak words; its other columns are
            // still written. A result that is given is indexed by word position below, so it must
            // have an entry for each word.
            ip = alignIndopak(v.surah, v.ayah, indopakTokens(indopak[qsizetype(vi)]), int(words.size()));
            if (ip)
                ++indopakVerses;
            else
                log.warn(QStringLiteral("IndoPak words of %1:%2 do not align; left empty").arg(v.surah).arg(v.ayah));
        }
        std::optional<QStringList> de = germanGlosses(wbwDir, v.surah, v.ayah, wbwCache);
        // These glosses are stored by verse, so a wrong count affects this verse alone and the
        // rest of the source stays in use.
        if (de && de->size() != words.size()) {
            log.warn(QStringLiteral("German glosses of %1:%2 do not align; left empty").arg(v.surah).arg(v.ayah));
            de.reset();
        }
        if (de)
            ++germanVerses;
        // Positions are stored from 1, while the lists are indexed from 0.
        for (int p = 0; p < words.size(); ++p, ++line) {
            std::optional<QString> rootAr, rootBw, lemmaAr, posTag, features;
            if (!morph.empty()) {
                const MorphWord& m = morph[size_t(line)];
                rootBw = m.rootBw;
                if (m.rootBw)
                    rootAr = buckwalterRootToArabic(*m.rootBw);
                // The set is keyed by the Buckwalter spelling as parsed, so the lookup comes
                // before the shadda is taken off and before the conversion to Arabic.
                if (m.lemmaBw)
                    lemmaAr = buckwalterToArabic(articleLemmas.contains(*m.lemmaBw) ? withoutArticleShadda(*m.lemmaBw)
                                                                                    : *m.lemmaBw);
                posTag = m.posTag;
                features = nonEmpty(m.features);
            }
            std::optional<QString> indopakWord;
            if (ip)
                indopakWord = nonEmpty((*ip)[p]);
            runWith(insWord, v.surah, v.ayah, p + 1, words[p], indopakWord, rootAr, rootBw, lemmaAr, posTag, features,
                    de ? nonEmpty((*de)[p]) : std::nullopt,
                    glossEn.isEmpty() ? std::nullopt : nonEmpty(glossEn[line]),
                    translit.isEmpty() ? std::nullopt : nonEmpty(translit[line]));
        }
    }
    log.info(QStringLiteral("   quran: %1 verses, %2 words, IndoPak words in %3 verses, German glosses in %4 verses")
                 .arg(verses.size()).arg(totalWords).arg(indopakVerses).arg(germanVerses));

    std::vector<VerseRef> refs;
    refs.reserve(verses.size());
    for (const Verse& v : verses)
        refs.push_back({v.surah, v.ayah});
    return refs;
}

} // namespace kalimor::content

namespace kalimor::content {

// The text comes first: the translations are written for the verses it returns, and the word
// tables are given nothing but the database, so the words have to be in it by then.
void buildQuranDb(ContentDb& out, const BuildContext& ctx)
{
    const std::vector<VerseRef> verses = writeQuranText(out.db(), ctx);
    writeWordTables(out.db());
    writeTranslations(out.db(), ctx, verses);
}

} // namespace kalimor::content
