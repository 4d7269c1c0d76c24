#pragma once

// Turns a stored document key back into what the notes centre shows for a
// marking: a readable source label and the action that opens the passage.
// The action is a value, not a closure: resolving reads the databases and
// changes nothing, and `runOpenAction` carries the action out later against
// the workspace cells, so the resolver can be checked without a tab model.

#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "app/data/models.h"

namespace kalimor {

class Repo;
class WorkspaceProviders;

// The lists a label needs, read once for a whole list of keys rather than
// once per key. Sections and hadiths are looked up per key: a list of them
// would be the whole library.
struct DocKeyLookups {
    std::vector<Surah> surahs;
    std::vector<TafsirInfo> tafsirs;
    std::vector<TranslationInfo> translations;
    std::vector<Book> books;

    static DocKeyLookups read(Repo& repo);

    const Surah* surah(qint64 id) const;
    const Book* book(qint64 id) const;
};

// Opens the Quran tab at a verse and makes that verse the context verse.
// Without a title only the context verse is set (a verse note whose surah is
// not in the list has no name to title a tab with).
struct OpenVerseAction {
    int surah = 0;
    int ayah = 0;
    std::optional<QString> title;
    bool operator==(const OpenVerseAction&) const = default;
};

// Opens (or focuses) the tafsir tab of `tafsirKey` and jumps to the verse.
struct OpenTafsirAction {
    QString tafsirKey;
    QString title;
    int surah = 0;
    int ayah = 0;
    bool operator==(const OpenTafsirAction&) const = default;
};

// Opens (or focuses) a book or a hadith collection and jumps to the section
// or the hadith.
struct OpenBookAction {
    int bookId = 0;
    QString title;
    bool hadithCollection = false;
    std::optional<int> hadithId;
    std::optional<int> sectionId;
    bool operator==(const OpenBookAction&) const = default;
};

using OpenAction = std::variant<OpenVerseAction, OpenTafsirAction, OpenBookAction>;

struct ResolvedDocKey {
    QString label;
    OpenAction open;
    bool operator==(const ResolvedDocKey&) const = default;
};

// The label and open action of a marking's key: "tafsir:", "section:",
// "hadith:" and "trans:" keys whose numbers are decimal digits (leading
// zeros allowed) and whose surah and verse exist. Every other key, a key
// with too few parts, a number that is not one, a missing section, hadith
// or book, and any database failure give nothing. Numbers in the label are
// the parsed values, so "002" shows as 2.
std::optional<ResolvedDocKey> _resolveDocKey(const DocKeyLookups& lookups, Repo& repo, const QString& key);

// Carries out an open action through the tab model and the context verse.
void runOpenAction(WorkspaceProviders& workspace, const OpenAction& action);

} // namespace kalimor
