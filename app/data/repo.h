#pragma once

// Repo: the single data-access object. Every screen and service reads and
// writes the databases through it. All methods are synchronous, bind every
// outside value as a parameter, and let database and row-type errors reach the
// caller. The code is split by area: repo_quran.cpp, repo_library.cpp, ...

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/data/db.h"
#include "app/data/kalimor_db.h"
#include "app/data/models.h"
#include "app/data/search_match.h"
#include "app/data/word_tables.h"

namespace kalimor {

class Repo {
public:
    explicit Repo(std::shared_ptr<KalimorDb> db);
    Repo(const Repo&) = delete;
    Repo& operator=(const Repo&) = delete;

    // ---- Quran text, words, translations, pages and juz (quran.db) ----------

    // Every surah ordered by id; one query per call.
    std::vector<Surah> surahs();
    // The words of one verse in `pos` order.
    std::vector<QuranWord> words(int surah, int ayah);
    // One surah's words by verse, from a cache of the 8 most recently used
    // surahs. A hit runs no query and returns the same instance as before. A
    // surah outside 1..114 gives an empty map and is not cached.
    SurahWordsPtr wordsForSurah(int surah);
    std::optional<QString> ayahText(int surah, int ayah);
    // Verse -> Arabic text of every verse of the surah that has one; one query.
    std::map<int, QString> ayahTexts(int surah);
    // Every translation, all languages, ordered by `sort`.
    std::vector<TranslationInfo> translations();
    std::optional<QString> translationText(const QString& translationKey, int surah, int ayah);
    // The last page number; 604 when the page table is empty.
    int pageCount();

    enum class StartTable { pages, juz };
    // The verse with which that page or juz begins; (1, 1) when there is none.
    VerseRef startOf(StartTable table, int number);
    VerseRef pageStart(int page) { return startOf(StartTable::pages, page); }
    VerseRef juzStart(int juz) { return startOf(StartTable::juz, juz); }
    // The juz and page in which the verse lies; 1 for either when no start
    // lies at or before it.
    JuzPage locate(int surah, int ayah);

    // ---- Tafsir (tafsir.db) ---------------------------------------------------

    // A commentary that covers a group of verses holds its text once, on the
    // group's first verse; the reads below give any verse of the group that
    // text.
    std::vector<TafsirInfo> tafsirs();
    std::optional<QString> tafsirText(const QString& tafsirKey, int surah, int ayah);
    // The verse that holds the text tafsirText gives for this one: the verse
    // itself, or the first of its group; nothing when it has no commentary.
    // Markings on a commentary text are keyed by this verse, so that every
    // verse of a group shows the same ones.
    std::optional<int> tafsirTextVerse(const QString& tafsirKey, int surah, int ayah);
    // The verses of the surah that hold a text, in order: each group once, by
    // its first verse. What a page of the whole surah lists.
    std::vector<int> tafsirTextVerses(const QString& tafsirKey, int surah);
    // The structured blocks of a verse's commentary; nothing when the database
    // has no `text_struct` column (asked once per process), no row, or a NULL
    // or empty value. A malformed value throws DataFormatError.
    std::optional<QList<QJsonObject>> tafsirStruct(const QString& tafsirKey, int surah, int ayah);
    // The rows of a whole surah's commentary in verse order, one per verse
    // that holds a text (each group once, by its first verse), in one query.
    // The structured form comes undecoded (NULL, empty and a missing column
    // all give none), so that one malformed value costs its caller one verse
    // and not the whole surah; decodeBlocks reads it.
    struct TafsirVerseText {
        int ayah = 0;
        QString text;
        std::optional<QString> textStruct;
    };
    std::vector<TafsirVerseText> tafsirSurahTexts(const QString& tafsirKey, int surah);

    // ---- Library and hadith (library.db) -------------------------------------

    std::vector<Category> categories();
    // Ordered by `sort`, then `id`.
    std::vector<Book> books();
    std::optional<Book> bookBySlug(const QString& slug);
    std::vector<Chapter> chapters(qint64 bookId);
    std::vector<Section> sections(qint64 chapterId);
    std::optional<Book> bookById(qint64 bookId);
    // Every section of the book that belongs to one of its chapters, with
    // that chapter's id, in one query: grouped by chapter id, each group in
    // `sort` order (then id). A reader of a long book builds its whole list
    // from this and `chapters` instead of one query per chapter.
    struct ChapterSection {
        qint64 chapterId = 0;
        Section section;
    };
    std::vector<ChapterSection> bookSections(qint64 bookId);
    std::optional<Section> sectionById(qint64 sectionId);
    // At most 200 hadiths of the book in id order; with a division only those
    // of that division, where the empty text stands for the NULL division.
    std::vector<Hadith> hadiths(qint64 bookId, const std::optional<QString>& division = std::nullopt);
    // The same hadiths without their texts (`arabic` and `english` empty,
    // `german` unset), for a long list that reads the texts of the rows it
    // shows through `hadithById`.
    std::vector<Hadith> hadithHeads(qint64 bookId, const std::optional<QString>& division = std::nullopt);
    // The distinct divisions of the book in the order of their first hadith;
    // a NULL division is given as the empty text.
    std::vector<QString> hadithDivisions(qint64 bookId);
    std::optional<Hadith> hadithById(qint64 hadithId);
    // The commentary sections anchored to that hadith of the forty-hadith
    // collection, in `sort` order.
    std::vector<Section> sharhForHadith(int hadithNo);

    // The open databases (for the backup and export, and for tests).
    KalimorDb& db() { return *db_; }

    static constexpr int kWordCacheSize = 8;
    static constexpr int kHadithLimit = 200;
    static constexpr int kDefaultPageCount = 604;

    // Surahs in the word cache, least recently used first (for tests).
    std::vector<int> cachedSurahs() const;

private:
    // The handles, for the methods in every repo_*.cpp.
    Database& quranDb() { return db_->quran; }
    Database& libraryDb() { return db_->library; }
    Database& tafsirDb() { return db_->tafsir; }
    Database& dictDb() { return db_->dict; }
    Database& userDb() { return db_->user; }

    std::shared_ptr<KalimorDb> db_;
    // Least recently used first; at most kWordCacheSize entries.
    std::vector<std::pair<int, SurahWordsPtr>> wordCache_;
    std::optional<bool> hasTextStruct_;
    // Whether tafsir_ayahs has the text_struct column (asked once).
    bool hasTextStruct();
    std::optional<bool> hasWordArticles_;

public:
    // ---- Search, dictionary and user data ------------------------------------
    // (declared below by their areas; members they need go in a private block
    // after their declarations)

    // ---- Full-text, gloss and root searches (repo_search.cpp) -----------------

    // A full-text query that the search engine cannot parse (an unbalanced
    // quote, a stray operator, an unknown column filter). The search screens
    // catch this one type and say "Ungültige Suchanfrage."; every other
    // database error stays what it is.
    class SearchQueryError : public DbError {
    public:
        explicit SearchQueryError(const DbError& cause);
    };

    // A root with how many Quran words have it.
    struct RootHit {
        QString rootBw;
        QString rootAr;
        int count = 0;
    };
    // A lemma of a root with its glosses (from one of its words) and how many
    // words have it.
    struct LexiconLine {
        QString lemma;
        std::optional<QString> glossDe;
        std::optional<QString> glossEn;
        int count = 0;
    };

    // The marks that snippets put around each hit and where they cut the text.
    static constexpr const char* kHitOpen = "\u2039";
    static constexpr const char* kHitClose = "\u203A";
    static constexpr const char* kSnippetCut = "\u2026";

    static constexpr int kAyahSearchLimit = 40;
    static constexpr int kTranslationSearchLimit = 40;
    static constexpr int kGlossSearchLimit = 60;
    static constexpr int kRootSearchLimit = 30;
    static constexpr int kLexiconLimit = 40;

    // What a full-text search found: the rows shown, at most the limit, and
    // how many rows answer in all, also per book for the library searches.
    struct SearchPage {
        std::vector<SearchHit> hits;
        int total = 0;
        std::map<qint64, int> totalByBook;
    };

    // The full-text searches give the rows that answer `query.preferred`
    // first, then the others, each in the order of the text (Quran order,
    // book order); an unparsable query throws SearchQueryError. The hadith
    // and section searches share the limit out among the books with hits, so
    // that no collection with hits is left out while the limit allows.
    SearchPage findAyahs(const FullTextQuery& query, int limit = kAyahSearchLimit);
    SearchPage findTranslations(const FullTextQuery& query, int limit = kTranslationSearchLimit);
    // Hits whose book is not in `books` are left out, and not counted.
    SearchPage findSections(const FullTextQuery& query, int limit);
    SearchPage findHadiths(const FullTextQuery& query, int limit);
    // The same, the rows shown only.
    std::vector<SearchHit> searchAyahs(const FullTextQuery& query);
    std::vector<SearchHit> searchTranslations(const FullTextQuery& query, int limit = kTranslationSearchLimit);
    std::vector<SearchHit> searchSections(const FullTextQuery& query, int limit);
    std::vector<SearchHit> searchHadiths(const FullTextQuery& query, int limit);
    // Words whose German gloss or transliteration contains the text; "%" and
    // "_" in it are wildcards, ASCII letters match in either case.
    std::vector<QuranWord> searchWordGlosses(const QString& text, int limit = kGlossSearchLimit);
    // Roots whose Arabic form contains the trimmed text, or whose Buckwalter
    // form contains it in any letter case; most frequent first, at most 30.
    std::vector<RootHit> searchRoots(const QString& text);
    int rootCount(const QString& rootBw);
    // The words of a root in Quran order.
    std::vector<QuranWord> wordsByRoot(const QString& rootBw, int limit);
    // The lemmas of a root, most frequent first, at most 40.
    std::vector<LexiconLine> lexiconForRoot(const QString& rootBw);

private:
    // The rows of one book in a library table, when every book's rows form
    // one run of ids: a search then tells each hit's book by its id alone.
    struct BookRun {
        qint64 first = 0;
        qint64 last = 0;
        qint64 bookId = 0;
    };
    // Read once per table; nullopt inside when the books' rows interleave.
    std::optional<std::optional<std::vector<BookRun>>> hadithRuns_;
    std::optional<std::optional<std::vector<BookRun>>> sectionRuns_;
    const std::optional<std::vector<BookRun>>& bookRuns(bool hadiths);
    SearchPage findInLibrary(const FullTextQuery& query, int limit, bool hadiths);

public:

    // ---- Word lookup, Arabic normalisation and dictionary (repo_dict.cpp) -----

    // The bare letter key of an Arabic text (see arabic_normalize.h).
    static QString normalizeArabic(const QString& text);
    // The form itself and the forms left after stripping attached particles.
    static QStringList _candidateForms(const QString& normalised);

    // The German gloss, the lexicon gloss and the headword of the dictionary's
    // entries for a normalised form; nothing when neither gloss was found.
    std::optional<WordSense> _dictLookup(const QString& normalised);
    // Root, lemma and meanings of the first word of `text`, found in the Quran's
    // words (through quran.db's word index, or, in a database built without
    // it, one built in memory on the first call) and in the dictionary, trying
    // the form and its prefix-stripped forms in turn. When none of them is
    // found, each loose spelling of the word and its prefix-stripped forms in
    // the loose index alone (word_tables.h): a word typed in today's spelling
    // (القيامة) finds the Uthmani one (ٱلْقِيَٰمَةِ), which never normalises to it.
    std::optional<WordSense> lookupWord(const QString& text);
    bool hasWordIndex() const { return wordIndex_.has_value(); }

    // The German word article of a Quran word: its lemma's article first, then
    // its own form's.
    std::optional<WordArticle> wordArticle(const QuranWord& word);
    std::optional<WordArticle> wordArticleByText(const QString& text);

    // ---- User data (repo_user.cpp) --------------------------------------------

    struct VerseNote {
        qint64 id = 0;
        int surah = 0;
        int ayah = 0;
        QString text;
    };
    struct VerseBookmark {
        int surah = 0;
        int ayah = 0;
        std::optional<QString> label;
    };

    // A limit for the list reads that means "every row" (the export's).
    static constexpr int kAllRows = -1;
    static constexpr int kNotesLimit = 200;
    static constexpr int kAnnotationsLimit = 500;
    static constexpr int kRecentReadingDocs = 6;

    // Verse notes, newest first; the notes centre lists the 200 newest.
    std::vector<VerseNote> notes(int limit = kNotesLimit);
    qint64 addNote(int surah, int ayah, const QString& text);
    void deleteNote(qint64 id);

    // Verse -> colour of every highlighted verse of the surah ("emerald" for
    // rows from before colours were stored).
    std::map<int, QString> highlightColorsForSurah(int surah);
    std::set<int> highlightsForSurah(int surah);
    // Highlights the verse in emerald, or removes an emerald highlight; a
    // highlight of another colour turns emerald. Whether it is highlighted after.
    bool toggleHighlight(int surah, int ayah);

    bool isAyahBookmarked(int surah, int ayah);
    // Whether the verse is bookmarked afterwards.
    bool toggleAyahBookmark(int surah, int ayah, const std::optional<QString>& label);
    // Newest first. Rows whose stored reference is not a verse are left out.
    std::vector<VerseBookmark> ayahBookmarks();
    void removeAyahBookmark(int surah, int ayah);

    // The markings of one passage in order of creation.
    std::vector<Annotation> annotationsFor(const QString& docKey);
    // The markings of every passage, newest first.
    std::vector<Annotation> allAnnotations(int limit = kAnnotationsLimit);
    // Stores a marking of the trimmed snippet; -1 and nothing stored when the
    // snippet is blank. The note is stored as given. Note the order: colour
    // before kind.
    qint64 addAnnotation(const QString& docKey, const QString& snippet, const QString& color, const QString& kind,
                         const std::optional<QString>& note = std::nullopt);
    // The trimmed note, or none when it is blank.
    void setAnnotationNote(qint64 id, const QString& note);
    void removeAnnotation(qint64 id);
    // Removes the passage's markings whose text contains the trimmed selection
    // or lies within it (exact, case-sensitive). A blank selection removes none.
    void removeAnnotationsIntersecting(const QString& docKey, const QString& selection);

    std::optional<int> readingPosition(const QString& docKey);
    void saveReadingPosition(const QString& docKey, int position);
    // The document keys of the six most recently saved positions, newest first.
    std::vector<QString> recentReadingDocs();

    // Writes a complete, compacted copy of user.db into a new database file at
    // `path`. SQLite refuses a file that exists and is not empty.
    void backupUserDbTo(const QString& path);

    // The clock of the stored times (ms since the epoch); tests set their own.
    void setClock(std::function<qint64()> nowMs) { clock_ = std::move(nowMs); }

private:
    qint64 nowMs() const;

    // The fallback for a quran.db without the word tables (word_tables.h).
    std::optional<WordIndexes> wordIndex_;
    struct WordTables {
        bool rootsAndForms = false; // root_counts and word_forms
        bool looseForms = false;    // word_loose_forms, missing in a quran.db built before it
    };
    std::optional<WordTables> wordTables_;
    // Which word tables quran.db has (asked once, in one query).
    const WordTables& wordTables();
    bool hasWordTables() { return wordTables().rootsAndForms; }
    const WordIndexes& wordIndexInMemory();
    std::optional<WordSense> _indexedWord(const QString& form);
    // The article of the first of these texts that has one.
    std::optional<WordArticle> _wordArticle(const std::vector<std::optional<QString>>& texts);
    std::optional<WordSense> looseIndexedWord(const QString& form);
    std::function<qint64()> clock_;
};

} // namespace kalimor
