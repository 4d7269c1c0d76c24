// Repo: word lookup through the Quran's words and the dictionary, and the
// dictionary's word articles.

#include "app/data/repo.h"

#include <QRegularExpression>

#include "app/data/arabic_normalize.h"
#include "app/data/arabic_tokenizer.h"

namespace kalimor {

// Looks a word up by its candidate spellings in the Quran's word index and in the dictionary, and
// joins what the two know into one WordSense. The index is read from tables in quran.db where they
// exist, otherwise from maps built in memory; the Repo keeps the outcome of that check. Word
// articles take the same kind of candidates to a table of their own, whose presence is also
// remembered. Both searches stop at the first form that yields something, so the order of the
// candidates decides which sense or article wins.
QString Repo::normalizeArabic(const QString& text)
{
    return kalimor::normalizeArabic(text);
}

QStringList Repo::_candidateForms(const QString& normalised)
{
    return kalimor::candidateForms(normalised);
}

// Each comparison counts as 1 or 0, so the sums count tables: forms needs both of its two names,
// while loose needs just one. The flags are separate because a database can hold the first pair
// without the loose table; then looseIndexedWord alone goes to memory.
const Repo::WordTables& Repo::wordTables()
{
    if (!wordTables_) {
        wordTables_ = quranDb()
                          .prepare(QStringLiteral("SELECT SUM(name IN ('root_counts', 'word_forms')) = 2 AS forms, "
                                                  "SUM(name = 'word_loose_forms') = 1 AS loose "
                                                  "FROM sqlite_master WHERE type = 'table'"))
                          .first([](const Row& row) {
                              return WordTables{row.int64("forms") == 1, row.int64("loose") == 1};
                          })
                          .value_or(WordTables{});
    }
    return *wordTables_;
}

// One read fills both the exact and the loose map, so whichever lookup falls back first pays for
// the two.
const WordIndexes& Repo::wordIndexInMemory()
{
    // An older quran.db: the index is built from the words, once.
    if (!wordIndex_)
        wordIndex_ = readWordIndexes(quranDb());
    return *wordIndex_;
}

namespace {

// Reads its columns by name, so both index queries must select all five of them.
WordSense senseOfRow(const Row& row)
{
    WordSense sense;
    sense.rootBw = row.text("root_bw");
    sense.rootAr = row.text("root_ar");
    sense.lemma = row.optionalText("lemma_ar");
    sense.glossDe = row.optionalText("gloss_de");
    sense.glossEn = row.optionalText("gloss_en");
    return sense;
}

// A missing form gives nullopt, just as a query without a row does, so callers need not know which
// source answered.
std::optional<WordSense> senseIn(const WordIndex& index, const QString& form)
{
    const auto it = index.constFind(form);
    if (it == index.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace

std::optional<WordSense> Repo::_indexedWord(const QString& form)
{
    if (!hasWordTables())
        return senseIn(wordIndexInMemory().forms, form);
    return quranDb()
        .query(QStringLiteral("SELECT root_bw, root_ar, lemma_ar, gloss_de, gloss_en FROM word_forms WHERE form = ?1"),
               form)
        .first(senseOfRow);
}

std::optional<WordSense> Repo::looseIndexedWord(const QString& form)
{
    if (!wordTables().looseForms)
        return senseIn(wordIndexInMemory().looseForms, form);
    return quranDb()
        .query(QStringLiteral("SELECT root_bw, root_ar, lemma_ar, gloss_de, gloss_en FROM word_loose_forms "
                              "WHERE form = ?1"),
               form)
        .first(senseOfRow);
}

// Fills at most one gloss for each of the two known sources. The sense it returns has no root,
// which is why lookupWord still asks the loose index after a hit here.
std::optional<WordSense> Repo::_dictLookup(const QString& normalised)
{
    std::optional<QString> germanGloss;
    std::optional<QString> lexiconGloss;
    std::optional<QString> headword;
    // Single-word headwords first, then the shortest gloss.
    Statement st = dictDb().query(QStringLiteral("SELECT word, source, pos, gloss FROM entries WHERE word_norm = ?1 "
                                                 "ORDER BY instr(word, ' ') > 0, length(gloss) LIMIT 20"),
                                  normalised);
    // The instr test is 0 for a single word and 1 for a phrase, so single words sort ahead. The
    // limit of 20 counts rows of every source, including those skipped below.
    st.forEach([&](const Row& row) {
        const QString source = row.text("source");
        (void)row.optionalText("pos");
        std::optional<QString>* gloss = nullptr;
        if (source == QLatin1String("wikt-de"))
            gloss = &germanGloss;
        else if (source == QLatin1String("korvel"))
            gloss = &lexiconGloss;
        else
            return;
        const QString word = row.text("word");
        const QString text = row.text("gloss");
        // Rows arrive best first, so the first one of a source wins and later ones are ignored.
        // The headword comes from the first accepted row of either source, so it may belong to
        // another row than the second gloss.
        if (!*gloss)
            *gloss = text;
        if (!headword)
            headword = word;
    });
    if (!germanGloss && !lexiconGloss)
        return std::nullopt;
    WordSense sense;
    sense.glossDe = germanGloss;
    sense.glossLexicon = lexiconGloss;
    sense.headword = headword;
    return sense;
}

std::optional<WordSense> Repo::lookupWord(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QString piece;
    QString key;
    // Only the first piece that survives normalising is looked up: for "12 كتاب" the digits leave
    // nothing and كتاب is taken. As key is overwritten on each pass, it ends empty when no piece
    // survives.
    for (const QString& p : text.split(whiteSpace, Qt::SkipEmptyParts)) {
        key = kalimor::normalizeArabic(p);
        if (!key.isEmpty()) {
            piece = p;
            break;
        }
    }
    if (key.isEmpty())
        return std::nullopt;

    // A stored Uthmani word normalises to its own spelling (ٱلْقِيَٰمَةِ ->
    // لقيمة), which nobody types; its loose keys, like the typed word's, are
    // today's spelling. In the index only: the dictionary's keys are
    // normalised ones, and a loose key there (صلاه for صلاة) finds another word.
    const auto looseIndexed = [&]() -> std::optional<WordSense> {
        // Starts from the piece as typed, not from key, because normalising has already dropped
        // the signs that today's spelling is derived from.
        for (const QString& spelling : looseSpellingsOfWord(piece)) {
            for (const QString& form : kalimor::candidateForms(spelling)) {
                if (std::optional<WordSense> indexed = looseIndexedWord(form))
                    return indexed;
            }
        }
        return std::nullopt;
    };
    // Both sources are asked for the same form before moving on, so an index hit can be joined
    // with the dictionary's glosses for exactly that spelling. A dictionary hit on an earlier form
    // beats an exact index hit on a later one.
    for (const QString& form : kalimor::candidateForms(key)) {
        const std::optional<WordSense> indexed = _indexedWord(form);
        const std::optional<WordSense> fromDict = _dictLookup(form);
        if (indexed)
            return fromDict ? indexed->merge(*fromDict) : *indexed;
        if (fromDict) {
            // The dictionary knows the word (صلاة) but gives no root; the
            // Quran word typed in today's spelling does, and comes first.
            if (const std::optional<WordSense> quranWord = looseIndexed())
                return quranWord->merge(*fromDict);
            return fromDict;
        }
    }
    // Reached when no candidate is in either source, so the loose index is the last resort.
    return looseIndexed();
}

// The lemma goes first: all of its forms are tried before those of the word as it stands in the
// text.
std::optional<WordArticle> Repo::wordArticle(const QuranWord& word)
{
    return _wordArticle({word.lemmaAr, word.textAr});
}

std::optional<WordArticle> Repo::wordArticleByText(const QString& text)
{
    return _wordArticle({text});
}

std::optional<WordArticle> Repo::_wordArticle(const std::vector<std::optional<QString>>& texts)
{
    if (!hasWordArticles_) {
        hasWordArticles_ = dictDb()
                               .query(QStringLiteral("SELECT EXISTS (SELECT 1 FROM sqlite_master "
                                                     "WHERE type = 'table' AND name = 'word_articles') AS present"))
                               .first([](const Row& row) { return row.int64("present") != 0; })
                               .value_or(false);
    }
    if (!*hasWordArticles_)
        return std::nullopt;

    // Keeps the first position of a repeated form: if the lemma gives A, B and the text B, C, the
    // queries run for A, B, C. Absent or blank texts add nothing, and with no forms left the
    // answer is nullopt.
    QStringList forms;
    for (const std::optional<QString>& text : texts) {
        if (!text || text->trimmed().isEmpty())
            continue;
        for (const QString& form : kalimor::candidateForms(kalimor::normalizeArabic(*text)))
            if (!forms.contains(form))
                forms.append(form);
    }
    for (const QString& form : forms) {
        Statement st = dictDb().query(QStringLiteral("SELECT title, subtitle, body FROM word_articles "
                                                     "WHERE word_norm = ?1 AND lang = 'de' LIMIT 1"),
                                      form);
        std::optional<WordArticle> article = st.first([](const Row& row) {
            (void)row.optionalText("subtitle");
            return WordArticle{row.optionalText("title"), decodeBlocks(row.text("body"))};
        });
        if (article)
            return article;
    }
    return std::nullopt;
}

} // namespace kalimor
