// dict.db: Lane's Arabic-English Lexicon as the entries of source "korvel",
// looked up by the headword's bare letters as the application's own
// normalisation makes them. Lane enters verbs with their object pronoun
// (كَتَبَهُ), so the first entry of every root is also filed under the root's
// letters (كتب): a verb typed in its bare form then finds its article. An
// entry without a key is named by its <orth> (see laneHeadword).

#include "tools/content/builders.h"
#include "tools/content/lane_xml.h"

#include "app/data/arabic_normalize.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <iterator>
#include <stdexcept>

namespace kalimor::content {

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
        if (!isLaneCrossReference(e))
            ++articles[normalizeArabic(e.word)];
    }

    // The rows, written once all are known: a derived form may still add to
    // the row of its root's letters.
    struct OutRow {
        QString word, norm;
        std::optional<QString> pos;
        QString gloss;
    };
    std::vector<OutRow> rows;
    QHash<QString, QHash<QString, size_t>> rootLetterRows; // root -> bare form -> row holding its first article
    int entries = 0, rootRows = 0, pointers = 0, derived = 0;
    for (const LaneEntry& e : all) {
        const QString norm = normalizeArabic(e.word);
        if (norm.isEmpty())
            continue;
        // The lookup prefers the shortest gloss: a pointer to another entry
        // would hide the article of a word that has one.
        if (isLaneCrossReference(e) && articles.value(norm) > 0) {
            ++pointers;
            continue;
        }
        // A derived verb form can share its root's bare letters (كَتَّبَ, form 2,
        // is كتب without its shadda); as a row of its own it would hide, for a
        // verb typed bare, the root's first article, so it follows that article.
        const auto letterRows = rootLetterRows.constFind(e.root);
        if (letterRows != rootLetterRows.cend() && e.pos.toInt() >= 2 && letterRows->contains(norm)) {
            rows[letterRows->value(norm)].gloss += QLatin1Char('\n') + e.gloss;
            ++derived;
            ++entries;
            continue;
        }
        rows.push_back({e.word, norm, e.pos.isEmpty() ? std::nullopt : std::optional<QString>(e.pos), e.gloss});
        ++entries;
        if (e.root.isEmpty() || rootLetterRows.contains(e.root) || isLaneCrossReference(e))
            continue;
        QHash<QString, size_t>& filed = rootLetterRows[e.root];
        filed.insert(norm, rows.size() - 1);
        // A head may name two spellings or qualify its root ("شصو and شصى",
        // "Quasi شرنف"): each Arabic word of it is a root of its own.
        for (const QString& form : e.root.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const QString rootNorm = normalizeArabic(form);
            if (rootNorm.isEmpty() || filed.contains(rootNorm))
                continue;
            rows.push_back({form, rootNorm, QStringLiteral("root"), e.gloss});
            filed.insert(rootNorm, rows.size() - 1);
            ++rootRows;
        }
    }

    Database& db = out.db();
    Statement ins = db.prepare(
        QStringLiteral("INSERT INTO entries (word, word_norm, source, pos, gloss) VALUES (?, ?, 'korvel', ?, ?)"));
    for (const OutRow& r : rows)
        runWith(ins, r.word, r.norm, r.pos, r.gloss);
    ctx.log->info(QStringLiteral("   lexicon: %1 entries from %2 files (%3 derived verb forms after their root's "
                                 "article), %4 filed under their root as well, %5 pointers to another entry left out "
                                 "where the word has an article")
                      .arg(entries).arg(files.size()).arg(derived).arg(rootRows).arg(pointers));
}

} // namespace kalimor::content
