// tafsir.db: six commentaries from the tafsir archive, one JSON file per
// edition and surah. A commentary that covers a group of verses repeats its
// text on every verse of the group; it is stored once, on the group's first
// verse, and each other verse of the group names that verse in
// tafsir_group_verses, so that a reader of any verse finds the text.

#include "tools/content/builders.h"
#include "tools/content/tafsir_struct.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <map>

namespace kalimor::content {

namespace {

struct TafsirSpec {
    const char* key;
    const char* edition; // folder under tafsir/tafsir/
    const char* title;
    const char* author;
    const char* lang;
    bool structured;     // lines of Arabic quotation and headings can be told apart
    bool quotesEscaped;  // the source escaped its text twice: its quotes read \"
};

const TafsirSpec kTafsirs[] = {
    {"sundrel_en", "en-tafisr-ibn-kathir", "Tafsir Ibn Kathir (abridged)", "Ibn Kathir", "en", true, false},
    {"jalalayn_en", "en-al-jalalayn", "Tafsir al-Jalalayn", "Jalal ad-Din al-Mahalli, Jalal ad-Din as-Suyuti", "en", false, false},
    {"ibnabbas_en", "en-tafsir-ibn-abbas", "Tanwir al-Miqbas min Tafsir Ibn 'Abbas", "al-Fayruzabadi (attributed to Ibn 'Abbas)", "en", false, false},
    {"sundrel_ar", "ar-tafsir-ibn-kathir", "Tafsir Ibn Kathir", "Ibn Kathir", "ar", false, false},
    {"saadi_ar", "ar-tafseer-al-saddi", "Taysir al-Karim ar-Rahman (Tafsir as-Sa'di)", "'Abd ar-Rahman as-Sa'di", "ar", false, true},
    {"muyassar_ar", "ar-tafsir-muyassar", "at-Tafsir al-Muyassar", "King Fahd Complex", "ar", false, false},
};

} // namespace

void buildTafsirDb(ContentDb& out, const BuildContext& ctx)
{
    Database& db = out.db();
    BuildLog& log = *ctx.log;
    Statement insInfo = db.prepare(QStringLiteral("INSERT INTO tafsirs (key, title, author, lang, sort) VALUES (?, ?, ?, ?, ?)"));
    Statement insText = db.prepare(
        QStringLiteral("INSERT INTO tafsir_ayahs (tafsir_key, surah, ayah, text, text_struct) VALUES (?, ?, ?, ?, ?)"));
    Statement insGroupVerse = db.prepare(
        QStringLiteral("INSERT INTO tafsir_group_verses (tafsir_key, surah, ayah, text_ayah) VALUES (?, ?, ?, ?)"));
    int sort = 0;
    for (const TafsirSpec& spec : kTafsirs) {
        const QString key = QString::fromUtf8(spec.key);
        const auto dir = ctx.source(QStringLiteral("tafsir/tafsir/%1").arg(QLatin1String(spec.edition)),
                                    QStringLiteral("commentary %1 not written").arg(key));
        if (!dir)
            continue;
        runWith(insInfo, key, QString::fromUtf8(spec.title), QString::fromUtf8(spec.author), QString::fromUtf8(spec.lang), ++sort);
        int rows = 0, repeats = 0, structured = 0, missingSurahs = 0;
        for (int surah = 1; surah <= 114; ++surah) {
            const QString path = QStringLiteral("%1/%2.json").arg(*dir).arg(surah);
            if (!QFile::exists(path)) {
                ++missingSurahs;
                continue;
            }
            // The files list the verses in text order of their numbers (1, 10, 100, 101, ...).
            std::map<int, QString> byAyah;
            for (const QJsonValue& v : readJsonFile(path).object().value(QLatin1String("ayahs")).toArray()) {
                const QJsonObject o = v.toObject();
                const int ayah = o.value(QLatin1String("ayah")).toInt();
                if (ayah < 1)
                    continue;
                QString text = o.value(QLatin1String("text")).toString();
                if (spec.quotesEscaped)
                    text = withoutQuoteEscapes(text);
                byAyah[ayah] = withoutPageMarkers(text).trimmed();
            }
            QString previous;
            int previousAyah = 0;
            for (const auto& [ayah, text] : byAyah) {
                if (text.isEmpty())
                    continue;
                if (text == previous) {
                    runWith(insGroupVerse, key, surah, ayah, previousAyah);
                    ++repeats;
                    continue;
                }
                previous = text;
                previousAyah = ayah;
                std::optional<QString> blocks;
                if (spec.structured)
                    blocks = tafsirStructJson(text);
                if (blocks)
                    ++structured;
                runWith(insText, key, surah, ayah, text, blocks);
                ++rows;
            }
        }
        if (missingSurahs)
            log.warn(QStringLiteral("commentary %1 lacks %2 surah files").arg(key).arg(missingSurahs));
        log.info(QStringLiteral("   tafsir %1: %2 texts, %3 later verses of a group pointed to their group's text, %4 with structure")
                     .arg(key).arg(rows).arg(repeats).arg(structured));
    }
}

} // namespace kalimor::content
