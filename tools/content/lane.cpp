// dict.db: Lane's Arabic-English Lexicon as the entries of source "korvel",
// looked up by the headword's bare letters as the application's own
// normalisation makes them. Lane enters verbs with their object pronoun
// (كَتَبَهُ), so the first entry of every root is also filed under the root's
// letters (كتب): a verb typed in its bare form then finds its article.

#include "tools/content/builders.h"
#include "tools/content/lane_xml.h"

#include "app/data/arabic_normalize.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <iterator>
#include <stdexcept>

namespace kalimor::content {

namespace {

// An entry that only points to another ("كُتَّابٌ, see مَكْتَبٌ"): the lookup
// prefers the shortest gloss, so such a pointer would hide the article itself
// wherever the same word has one.
bool isCrossReference(const LaneEntry& e)
{
    static const QRegularExpression pointer(QStringLiteral("^\\S+\\s*[,:;]?\\s*(?:and\\s+\\S+\\s*[,:;]?\\s*)?see\\s+[^\\s]+(?:\\s+(?:and|or)\\s+\\S+)?\\s*[.,;:]?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return e.gloss.size() < 120 && pointer.match(e.gloss).hasMatch();
}

} // namespace

void buildDictDb(ContentDb& out, const BuildContext& ctx)
{
    const auto dir = ctx.source(QStringLiteral("lane/db/lexica/ara/lan"), QStringLiteral("the lexicon stays empty"));
    if (!dir)
        return;
    const QStringList files = QDir(*dir).entryList({QStringLiteral("u*.xml")}, QDir::Files, QDir::Name);
    std::vector<LaneEntry> all;
    for (const QString& name : files) {
        QFile file(QDir(*dir).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + file.fileName().toStdString());
        std::vector<LaneEntry> entries = parseLaneXml(file, name);
        std::move(entries.begin(), entries.end(), std::back_inserter(all));
    }
    QHash<QString, int> articles; // word_norm -> entries that are more than a pointer
    for (const LaneEntry& e : all) {
        if (!isCrossReference(e))
            ++articles[normalizeArabic(e.word)];
    }

    Database& db = out.db();
    Statement ins = db.prepare(
        QStringLiteral("INSERT INTO entries (word, word_norm, source, pos, gloss) VALUES (?, ?, 'korvel', ?, ?)"));
    int entries = 0, rootRows = 0, pointers = 0;
    QSet<QString> rootsSeen;
    for (const LaneEntry& e : all) {
        const QString norm = normalizeArabic(e.word);
        if (norm.isEmpty())
            continue;
        if (isCrossReference(e) && articles.value(norm) > 0) {
            ++pointers;
            continue;
        }
        const std::optional<QString> pos = e.pos.isEmpty() ? std::nullopt : std::optional<QString>(e.pos);
        runWith(ins, e.word, norm, pos, e.gloss);
        ++entries;
        if (e.root.isEmpty() || rootsSeen.contains(e.root) || isCrossReference(e))
            continue;
        rootsSeen.insert(e.root);
        // A head may name two spellings or qualify its root ("شصو and شصى",
        // "Quasi شرنف"): each Arabic word of it is a root of its own.
        QSet<QString> filed{norm};
        for (const QString& form : e.root.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const QString rootNorm = normalizeArabic(form);
            if (rootNorm.isEmpty() || filed.contains(rootNorm))
                continue;
            filed.insert(rootNorm);
            runWith(ins, form, rootNorm, QStringLiteral("root"), e.gloss);
            ++rootRows;
        }
    }
    ctx.log->info(QStringLiteral("   lexicon: %1 entries from %2 files, %3 filed under their root as well, %4 pointers "
                                 "to another entry left out where the word has an article")
                      .arg(entries).arg(files.size()).arg(rootRows).arg(pointers));
}

} // namespace kalimor::content
