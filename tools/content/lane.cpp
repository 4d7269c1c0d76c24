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
#include <QSet>

namespace kalimor::content {

void buildDictDb(ContentDb& out, const BuildContext& ctx)
{
    const auto dir = ctx.source(QStringLiteral("lane/db/lexica/ara/lan"), QStringLiteral("the lexicon stays empty"));
    if (!dir)
        return;
    Database& db = out.db();
    Statement ins = db.prepare(
        QStringLiteral("INSERT INTO entries (word, word_norm, source, pos, gloss) VALUES (?, ?, 'korvel', ?, ?)"));
    const QStringList files = QDir(*dir).entryList({QStringLiteral("u*.xml")}, QDir::Files, QDir::Name);
    int entries = 0, rootRows = 0;
    for (const QString& name : files) {
        QFile file(QDir(*dir).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + file.fileName().toStdString());
        QSet<QString> rootsSeen;
        for (const LaneEntry& e : parseLaneXml(file, name)) {
            const QString norm = normalizeArabic(e.word);
            if (norm.isEmpty())
                continue;
            const std::optional<QString> pos = e.pos.isEmpty() ? std::nullopt : std::optional<QString>(e.pos);
            runWith(ins, e.word, norm, pos, e.gloss);
            ++entries;
            if (e.root.isEmpty() || rootsSeen.contains(e.root))
                continue;
            rootsSeen.insert(e.root);
            const QString rootNorm = normalizeArabic(e.root);
            if (!rootNorm.isEmpty() && rootNorm != norm) {
                runWith(ins, e.root, rootNorm, QStringLiteral("root"), e.gloss);
                ++rootRows;
            }
        }
    }
    ctx.log->info(QStringLiteral("   lexicon: %1 entries from %2 files, %3 filed under their root as well")
                      .arg(entries).arg(files.size()).arg(rootRows));
}

} // namespace kalimor::content
