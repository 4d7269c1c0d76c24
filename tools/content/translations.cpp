// The translations of quran.db, grouped by language with German first: the
// German of Bubenheim and Elyas, the three English translations of the corpus
// archive, the Spanish and Turkish of the translations archive, then the
// languages of the npm package.

#include "tools/content/content_db.h"
#include "tools/content/quran_build.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>

namespace kalimor::content {

namespace {

// One possible source of one translation. Rows may share a key, in which case they are
// alternatives and the first one that yields verse text is used.
struct TranslationSpec {
    const char* key;
    const char* lang;
    const char* name;
    const char* translator;
    // Where the text comes from: an archive path (under the sources folder) or
    // an npm file (under node_modules), and its format.
    enum Format { corpusLines, surahAyahTextList, npmChapters } format;
    const char* path;
    // Used only when no translation before it in the table has this key: the
    // npm package's copy of a text an archive also gives.
    bool fallback = false;
    // Both defaulted fields are set by position, so a row that names its footnote marks must also
    // spell out the fallback value before them.
    FootnoteMarks footnotes = FootnoteMarks::none;
};

// The order of this table is the order of the translations menu.
const TranslationSpec kTranslations[] = {
    {"de_morvaken", "de", "Bubenheim & Elyas", "Abdullah Frank Bubenheim und Nadeem Elyas",
     TranslationSpec::surahAyahTextList, "translations/Tafaseer/de_bubenheim.json", false,
     FootnoteMarks::digitsAfterSentence},
    {"en_sahih", "en", "Saheeh International", "Saheeh International", TranslationSpec::corpusLines,
     "quran-corpus/src/main/resources/data/translation/sahih-international.txt"},
    {"en_sahih", "en", "Saheeh International", "Saheeh International", TranslationSpec::npmChapters,
     "quran-json/dist/quran_en.json", true},
    {"en_pickthall", "en", "Pickthall", "Mohammed Marmaduke Pickthall", TranslationSpec::corpusLines,
     "quran-corpus/src/main/resources/data/translation/pickthall.txt"},
    {"en_yusufali", "en", "Yusuf Ali", "Abdullah Yusuf Ali", TranslationSpec::corpusLines,
     "quran-corpus/src/main/resources/data/translation/yusuf-ali.txt"},
    {"es_navio", "es", "Abdel Ghani Navio", "Abdel Ghani Melara Navio", TranslationSpec::surahAyahTextList,
     "translations/Tafaseer/es_navio.json", false, FootnoteMarks::asterisks},
    {"es_garcia", "es", "Isa García", "Muhammad Isa García", TranslationSpec::npmChapters,
     "quran-json/dist/quran_es.json"},
    {"tr_diyanet", "tr", "Diyanet İşleri", "Diyanet İşleri Başkanlığı", TranslationSpec::surahAyahTextList,
     "translations/Tafaseer/tr_diyanet.json"},
    {"tr_diyanet", "tr", "Diyanet İşleri", "Diyanet İşleri Başkanlığı", TranslationSpec::npmChapters,
     "quran-json/dist/quran_tr.json", true},
    {"fr_hamidullah", "fr", "Hamidullah", "Muhammad Hamidullah", TranslationSpec::npmChapters,
     "quran-json/dist/quran_fr.json"},
    {"id_kemenag", "id", "Kementerian Agama", "Kementerian Agama Republik Indonesia", TranslationSpec::npmChapters,
     "quran-json/dist/quran_id.json", false, FootnoteMarks::digitsWithParenthesis},
    {"ru_kuliev", "ru", "Kuliev", "Elmir Kuliev", TranslationSpec::npmChapters, "quran-json/dist/quran_ru.json"},
    {"sv_bernstrom", "sv", "Bernström", "Knut Bernström", TranslationSpec::npmChapters,
     "quran-json/dist/quran_sv.json"},
    {"bn_muhiuddin", "bn", "Muhiuddin Khan", "Muhiuddin Khan", TranslationSpec::npmChapters,
     "quran-json/dist/quran_bn.json"},
    {"ur_maududi", "ur", "Maududi", "Abul A'la Maududi", TranslationSpec::npmChapters,
     "quran-json/dist/quran_ur.json"},
    {"zh_makin", "zh", "Muhammad Makin", "Muhammad Makin", TranslationSpec::npmChapters,
     "quran-json/dist/quran_zh.json"},
};

using VerseTexts = QHash<quint32, QString>; // (surah << 16 | ayah) -> text

// Packs a verse into one hash key: 2:255 becomes 2 * 65536 + 255 = 131327. The ayah must fit into
// the lower 16 bits, or it would run into the surah.
quint32 verseKey(int surah, int ayah)
{
    return (quint32(surah) << 16) | quint32(ayah);
}

// Lines carry no verse numbers here, so text and verse are paired by position alone: line i
// belongs to verses[i]. The verse list must therefore be in the same order as the file.
VerseTexts readCorpusLines(const QString& path, const std::vector<VerseRef>& verses)
{
    // One verse per line in Quran order; a licence block follows the last verse.
    const QStringList lines = readLines(path);
    VerseTexts out;
    // A file with fewer lines than verses cannot be paired reliably. The empty result makes
    // writeTranslations count no text and leave this source out.
    if (lines.size() < qsizetype(verses.size()))
        return out;
    // The loop is bounded by the verses, not the lines, which keeps whatever follows the last
    // verse out of the result.
    for (size_t i = 0; i < verses.size(); ++i)
        out.insert(verseKey(verses[i].surah, verses[i].ayah), lines[qsizetype(i)].trimmed());
    return out;
}

// Each entry names its own surah and ayah, so the order of the array does not matter. If a verse
// occurs twice, the later entry replaces the earlier one.
VerseTexts readSurahAyahList(const QString& path)
{
    VerseTexts out;
    for (const QJsonValue& v : readJsonFile(path).array()) {
        const QJsonObject o = v.toObject();
        // toInt() gives 0 for a missing value and also for a number written as a string, so both
        // fields have to be JSON numbers to reach the right key.
        out.insert(verseKey(o.value(QLatin1String("sura")).toInt(), o.value(QLatin1String("aya")).toInt()),
                   o.value(QLatin1String("text")).toString().trimmed());
    }
    return out;
}

// Chapters hold their verses as a nested array. The surah comes from the chapter's id and the ayah
// from the verse's id, which therefore has to count from 1 within each chapter.
VerseTexts readNpm(const QString& path)
{
    VerseTexts out;
    for (const QJsonValue& c : readJsonFile(path).array()) {
        const QJsonObject chapter = c.toObject();
        const int surah = chapter.value(QLatin1String("id")).toInt();
        for (const QJsonValue& v : chapter.value(QLatin1String("verses")).toArray()) {
            const QJsonObject verse = v.toObject();
            out.insert(verseKey(surah, verse.value(QLatin1String("id")).toInt()),
                       verse.value(QLatin1String("translation")).toString().trimmed());
        }
    }
    return out;
}

} // namespace

// Removes only the kind of mark the caller names, because digits or asterisks may belong to the
// text in another translation. With none the text comes back unchanged.
QString withoutFootnoteMarks(const QString& text, FootnoteMarks marks)
{
    // Two cases: digits between a sentence sign and a closing quote, so that `Herr.12"` becomes
    // `Herr."`, and digits attached to a letter at the very end of the text. Numbers set off by
    // blanks stay.
    static const QRegularExpression afterSentence(QStringLiteral("(?<=[.?!])\\d+(?=[\"”])|(?<=\\p{L})\\d+$"));
    // Attached to the word or sign before it ("kafir,8)"), or after a blank
    // with that blank ("ejekan?\" 34) Dia"); never right after "(", so "(2)"
    // stays.
    static const QRegularExpression withParenthesis(QStringLiteral("(?<![(\\d\\s])\\d+\\)|(?<=[^(\\s]) \\d+\\)"));
    // In the parenthesis pattern, the \d inside the first lookbehind keeps a match from starting
    // in the middle of a number. Without it "(12)" would lose its "2)", since the 2 follows a
    // digit and not the bracket.
    QString out = text;
    switch (marks) {
    case FootnoteMarks::none: return out;
    case FootnoteMarks::digitsAfterSentence: out.remove(afterSentence); break;
    case FootnoteMarks::digitsWithParenthesis: out.remove(withParenthesis); break;
    case FootnoteMarks::asterisks: out.remove(QLatin1Char('*')); break;
    }
    return out;
}

// Cuts a heading that trails a verse: "text 12. SURA Name" becomes "text". The number, its full
// stop and the capitals SURA must all be there, so a plain number in a verse does not trigger the
// cut.
QString withoutNextSurahHeading(const QString& text)
{
    static const QRegularExpression heading(QStringLiteral("\\s+\\d{1,3}\\.\\s+SURA\\s.*$"));
    QString out = text;
    out.remove(heading);
    return out;
}

// Takes the table row by row: find the file, read it into a map by verse, count the usable texts,
// then write one translations row and its verse rows. The verse list decides what is looked up, so
// texts for verses outside it are ignored.
void writeTranslations(Database& db, const BuildContext& ctx, const std::vector<VerseRef>& verses)
{
    BuildLog& log = *ctx.log;
    // With no verses every source would count as empty and be warned about below, so a single
    // message replaces them all.
    if (verses.empty()) {
        log.info(QStringLiteral("   translations: no verse list, so none written"));
        return;
    }
    Statement insInfo = db.prepare(
        QStringLiteral("INSERT INTO translations (key, lang, name, translator, sort) VALUES (?, ?, ?, ?, ?)"));
    Statement insText =
        db.prepare(QStringLiteral("INSERT INTO ayah_translations (trans_key, surah, ayah, text) VALUES (?, ?, ?, ?)"));
    // Holds the keys that were really stored, not those tried. A source that is missing or empty
    // leaves its key out, which lets a later row with the same key take its place.
    QStringList written;
    int sort = 0;
    for (const TranslationSpec& spec : kTranslations) {
        const QString key = QString::fromUtf8(spec.key);
        if (written.contains(key))
            continue;
        const QString rel = QString::fromUtf8(spec.path);
        // A fallback that is not there is no loss; only say so for a first choice.
        BuildContext quiet = ctx;
        // Collects the messages of a fallback's path search and is dropped at the end of this
        // pass. Only the copied context points to it, so the warnings further down still reach the
        // real log.
        BuildLog scratch;
        if (spec.fallback)
            quiet.log = &scratch;
        // The format also decides which root folder the path is resolved against.
        const bool npm = spec.format == TranslationSpec::npmChapters;
        const auto path = npm ? quiet.npm(rel, QStringLiteral("translation %1 not taken from this source").arg(key))
                              : quiet.source(rel, QStringLiteral("translation %1 not taken from this source").arg(key));
        if (!path)
            continue;
        VerseTexts texts;
        switch (spec.format) {
        case TranslationSpec::corpusLines: texts = readCorpusLines(*path, verses); break;
        case TranslationSpec::surahAyahTextList: texts = readSurahAyahList(*path); break;
        case TranslationSpec::npmChapters: texts = readNpm(*path); break;
        }
        int count = 0;
        // Counted before anything is inserted, so that a source without verse text leaves no
        // translations row behind. A verse absent from the map gives an empty string and is
        // treated like a blank one.
        for (const VerseRef& v : verses) {
            const QString text = texts.value(verseKey(v.surah, v.ayah));
            if (!text.isEmpty())
                ++count;
        }
        if (count == 0) {
            log.warn(QStringLiteral("translation %1 in %2 holds no verse text; left out").arg(key, rel));
            continue;
        }
        // The number rises only for translations that are written, so the menu order has no gaps:
        // if the first row's file is missing, the next one stored gets 1.
        runWith(insInfo, key, QString::fromUtf8(spec.lang), QString::fromUtf8(spec.name),
                QString::fromUtf8(spec.translator), ++sort);
        for (const VerseRef& v : verses) {
            const QString text =
                withoutNextSurahHeading(withoutFootnoteMarks(texts.value(verseKey(v.surah, v.ayah)), spec.footnotes));
            // A verse without text gets no row at all, not an empty one.
            if (!text.isEmpty())
                runWith(insText, key, v.surah, v.ayah, text);
        }
        if (count != int(verses.size()))
            log.warn(QStringLiteral("translation %1 covers %2 of %3 verses").arg(key).arg(count).arg(verses.size()));
        // Reached even when verses are missing: an incomplete translation is kept with a warning,
        // and its fallback is then skipped instead of filling the gaps.
        written << key;
    }
    log.info(QStringLiteral("   translations: %1").arg(written.join(QStringLiteral(", "))));
}

} // namespace kalimor::content
