#pragma once

// What the command palette lists for a query: a verse to jump to, surahs,
// books, tafsirs, full-text hits, Quran words by their gloss, and the entry
// that opens the full search. A pure function over Repo: it reads, never
// writes; only running a hit's action changes state. Name matching goes
// through `paletteFold`, so that "Bakara", "Baqara" and "Al-Baqara" meet.

#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/data/search_match.h"

namespace kalimor {

class QuranProviders;
class Repo;
class WorkspaceProviders;

// What running a hit does, as data, so that a test can read it and the same
// step runs whichever way the hit was chosen.
struct PaletteAction {
    enum class Kind {
        quran,  // open the surah; with `setContext`, also select the verse
        word,   // open the surah at the verse, select verse and word, show the first context tab
        book,   // open a book or hadith collection, optionally at a hadith or section
        tafsir, // open a tafsir at the surah the reader is on
        search, // open a full search for `text`
    };
    Kind kind = Kind::quran;
    int surah = 0;
    int ayah = 1;
    bool setContext = false;
    QString title;      // the tab's title
    qint64 bookId = 0;
    bool hadith = false;
    std::optional<int> hadithId;
    std::optional<int> sectionId;
    QString text;       // tafsir key or search query
    std::optional<QuranWord> word;
};

// One row of the palette; made by `paletteResults`, never changed.
struct PaletteHit {
    QString icon;   // a Material icon name
    QString title;
    QString caption;
    // The category slug whose colour tints the row; none means gold, and so
    // does a slug without a colour.
    std::optional<QString> tintSlug;
    QString group;
    PaletteAction action;
};

struct PaletteCaps {
    static constexpr int verseJumps = 7;
    static constexpr int suggestions = 7;
    static constexpr int surahs = 8;
    static constexpr int books = 6;
    static constexpr int tafsirs = 4;
    static constexpr int translations = 6;
    static constexpr int hadiths = 4;
    static constexpr int sections = 4;
    static constexpr int words = 6;
};

// The folded form of a name: lower case, diacritics and transliteration
// digraphs reduced, only a-z, 0-9 and the Arabic letters kept, runs of one
// letter collapsed. Arabic letters fold as full-text search folds them, so a
// name typed without vowels, with any alef form, finds the vowelled one.
QString paletteFold(const QString& text);

// The FTS5 query for the palette's full-text searches: every word quoted, all
// required; Latin and German words as typed and prefix-matched, Arabic words
// whole, with their joined particles and typing variants (search_match.h).
// Nothing when fewer than two characters are left.
std::optional<FullTextQuery> paletteFts(const QString& query);

// The names a query is matched against (surahs, books, tafsirs), each with its
// folded forms, read and folded once rather than at every keystroke: folding
// every name anew was a good part of a keystroke's cost. Made for one opening
// of the palette, so that new content shows at the next.
struct PaletteCatalog {
    struct SurahName {
        Surah surah;
        QString de, translit, ar; // folded
    };
    struct BookName {
        Book book;
        QString title, author, titleAr; // folded
        QString categoryLabel;          // the category's German name, else its slug
    };
    struct TafsirName {
        TafsirInfo tafsir;
        QString title, author; // folded
    };
    std::vector<SurahName> surahs;
    std::vector<BookName> books;
    std::vector<TafsirName> tafsirs;

    // Reads the lists from the content; throws as Repo throws.
    static PaletteCatalog read(Repo& repo);
};

// The ordered hits for a query; empty without a Repo. A full-text search that
// fails drops its own remaining rows and nothing else. The first form reads
// its catalog on each call.
QList<PaletteHit> paletteResults(Repo* repo, const QString& query);
QList<PaletteHit> paletteResults(Repo* repo, const PaletteCatalog& catalog, const QString& query);

// Runs a hit's action on the workspace beneath the palette.
void runPaletteAction(const PaletteAction& action, QuranProviders& quran, WorkspaceProviders& workspace);

} // namespace kalimor
