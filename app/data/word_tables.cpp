#include "app/data/word_tables.h"

#include <algorithm>

#include "app/data/arabic_normalize.h"
#include "app/data/arabic_tokenizer.h"

namespace kalimor {

namespace {

void addSense(WordIndex& index, const QString& key, const WordSense& sense)
{
    if (key.isEmpty())
        return;
    auto it = index.find(key);
    if (it == index.end())
        index.insert(key, sense);
    else if (!it->glossDe && sense.glossDe)
        *it = sense;
}

void writeIndex(Database& quran, const WordIndex& index, const QString& insertSql)
{
    QStringList forms = index.keys();
    std::sort(forms.begin(), forms.end());
    Statement insert = quran.prepare(insertSql);
    for (const QString& form : forms) {
        const WordSense& s = index[form];
        insert.bindAll(form, s.rootBw, s.rootAr, s.lemma, s.glossDe, s.glossEn);
        insert.run();
        insert.reset();
    }
}

} // namespace

WordIndexes readWordIndexes(Database& quran)
{
    WordIndexes indexes;
    // The order the words were written in (Quran order, as the content builder
    // writes them) decides which word of a key wins.
    Statement st = quran.query(QStringLiteral("SELECT text_ar, lemma_ar, root_bw, root_ar, gloss_de, gloss_en "
                                              "FROM words WHERE root_bw IS NOT NULL ORDER BY rowid"));
    st.forEach([&](const Row& row) {
        WordSense sense;
        sense.rootBw = row.text("root_bw");
        sense.rootAr = row.optionalText("root_ar").value_or(*sense.rootBw);
        sense.lemma = row.optionalText("lemma_ar");
        sense.glossDe = row.optionalText("gloss_de");
        sense.glossEn = row.optionalText("gloss_en");

        const std::optional<QString> textAr = row.optionalText("text_ar");
        for (const std::optional<QString>& column : {textAr, sense.lemma}) {
            if (!column)
                continue;
            addSense(indexes.forms, normalizeArabic(*column), sense);
            for (const QString& key : looseSpellingsOfWord(*column))
                addSense(indexes.looseForms, key, sense);
        }
    });
    return indexes;
}

void writeWordTables(Database& quran)
{
    // One row per (Buckwalter root, Arabic root) pair: the root search groups
    // them by the Buckwalter root after matching, exactly as it grouped the
    // matching words, even where one root were spelt two ways in Arabic.
    quran.exec(QStringLiteral("DELETE FROM root_counts; DELETE FROM word_forms; DELETE FROM word_loose_forms;"));
    // The normalised spelling is made here, by the function the search
    // applies to what the user types, so that the two cannot disagree.
    Statement insertRoot = quran.prepare(
        QStringLiteral("INSERT INTO root_counts (root_bw, root_ar, root_norm, n) VALUES (?1, ?2, ?3, ?4)"));
    quran
        .query(QStringLiteral("SELECT root_bw, root_ar, COUNT(*) AS n FROM words WHERE root_bw IS NOT NULL "
                              "GROUP BY root_bw, root_ar ORDER BY root_bw, root_ar"))
        .forEach([&](const Row& row) {
            const std::optional<QString> rootAr = row.optionalText("root_ar");
            const std::optional<QString> rootNorm =
                rootAr ? std::optional<QString>(normalizeArabic(*rootAr)) : std::nullopt;
            insertRoot.bindAll(row.text("root_bw"), rootAr, rootNorm, row.integer("n"));
            insertRoot.run();
            insertRoot.reset();
        });

    const WordIndexes indexes = readWordIndexes(quran);
    writeIndex(quran, indexes.forms,
               QStringLiteral("INSERT INTO word_forms (form, root_bw, root_ar, lemma_ar, gloss_de, gloss_en) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    writeIndex(quran, indexes.looseForms,
               QStringLiteral("INSERT INTO word_loose_forms (form, root_bw, root_ar, lemma_ar, gloss_de, gloss_en) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
}

} // namespace kalimor
