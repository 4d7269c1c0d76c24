/*
 * Splits a key into parts, branches on the first one, parses the numbers, looks the target up in
 * the preloaded lists or in the repo, and answers with a label and an action value.
 * `_resolveDocKey` wraps the internal `resolve` so that a standard exception ends as an empty
 * result. `runOpenAction` takes such a value later and dispatches on its type to the tabs or the
 * context verse. Surahs and books travel as pointers into the lookups' vectors, so those must stay
 * unchanged during a call; the result itself holds only copies.
 */
#include "app/features/reading/notes/doc_key_resolver.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

const QString kSeparator = QStringLiteral(" · ");

// A linear scan. The pointer leads into `list` and holds only as long as that vector is neither
// changed nor destroyed; an id that is not there gives null.
template <typename T>
const T* findById(const std::vector<T>& list, qint64 id)
{
    const auto it = std::find_if(list.begin(), list.end(), [id](const T& item) { return item.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// A key part as an id the tab model takes; nothing for anything else.
std::optional<int> intPart(const QString& part)
{
    const auto n = docKey::number(part);
    // Checked before the cast: 2147483648 is a valid number but does not fit an int, so it gives
    // nothing instead of some other id.
    if (!n || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

// The surah and verse of a key's last two parts, when both are numbers and
// the verse exists.
struct Verse {
    // Points into the lookups' surahs, and is not null in a value that `versePart` returns.
    const Surah* surah;
    int ayah;
};
std::optional<Verse> versePart(const DocKeyLookups& lookups, const QString& surahPart, const QString& ayahPart)
{
    const auto surahNo = intPart(surahPart);
    const auto ayah = intPart(ayahPart);
    if (!surahNo || !ayah)
        return std::nullopt;
    const Surah* surah = lookups.surah(*surahNo);
    // With an ayahCount of 286, verse 286 passes while 0 and 287 give nothing. A count of 0
    // switches the upper bound off, so then each number from 1 on is accepted.
    if (!surah || *ayah < 1 || (surah->ayahCount > 0 && *ayah > surah->ayahCount))
        return std::nullopt;
    return Verse{surah, *ayah};
}

QString verseLabel(const Verse& v)
{
    return v.surah->nameDe + QLatin1Char(' ') + QString::number(v.surah->id) + QLatin1Char(':')
           + QString::number(v.ayah);
}

std::optional<ResolvedDocKey> resolve(const DocKeyLookups& lookups, Repo& repo, const QString& key)
{
    const QStringList p = docKey::parts(key);
    const QString& kind = p.front();

    // The size test protects the `at()` calls below. A key with too few parts matches no branch
    // and reaches the empty result at the end; parts beyond the fourth are ignored.
    if (kind == docKey::kTafsir && p.size() >= 4) {
        const auto verse = versePart(lookups, p.at(2), p.at(3));
        if (!verse)
            return std::nullopt;
        // A tafsir missing from the list still resolves: its raw key part then stands in for the
        // title.
        QString title = p.at(1);
        for (const TafsirInfo& t : lookups.tafsirs) {
            if (t.key == p.at(1)) {
                title = shortTafsirTitle(t.title);
                break;
            }
        }
        // The label names the exact verse, the tab title only the surah: "T · Die Kuh 2:255"
        // against "T · Die Kuh" for a tafsir titled T.
        return ResolvedDocKey{title + kSeparator + verseLabel(*verse),
                              OpenTafsirAction{p.at(1), title + kSeparator + verse->surah->nameDe,
                                               verse->surah->id, verse->ayah}};
    }
    if (kind == docKey::kSection && p.size() >= 2) {
        // A third part (the Arabic half of a bilingual section) names the
        // same place.
        const auto id = intPart(p.at(1));
        if (!id)
            return std::nullopt;
        const auto section = repo.sectionById(*id);
        if (!section)
            return std::nullopt;
        const Book* book = lookups.book(section->bookId);
        // Book ids are wider than the action's int, so the range is tested before the cast below.
        if (!book || book->id > std::numeric_limits<int>::max())
            return std::nullopt;
        // A missing heading and one of blanks alone both end up empty, and the label is then the
        // book title without a trailing separator.
        const QString heading = section->heading.value_or(QString()).trimmed();
        return ResolvedDocKey{heading.isEmpty() ? book->title : book->title + kSeparator + heading,
                              OpenBookAction{static_cast<int>(book->id), book->title, false, std::nullopt, *id}};
    }
    if (kind == docKey::kHadith && p.size() >= 2) {
        // The language part only says which text of the hadith was marked.
        const auto id = intPart(p.at(1));
        if (!id)
            return std::nullopt;
        const auto hadith = repo.hadithById(*id);
        if (!hadith)
            return std::nullopt;
        const Book* book = lookups.book(hadith->bookId);
        if (!book || book->id > std::numeric_limits<int>::max())
            return std::nullopt;
        // Two different numbers are in play: the label shows the hadith's number in its book,
        // while the action carries the database id from the key.
        return ResolvedDocKey{book->title + QStringLiteral(" · No. ") + QString::number(hadith->hadithNo),
                              OpenBookAction{static_cast<int>(book->id), book->title, true, *id, std::nullopt}};
    }
    if (kind == docKey::kTranslation && p.size() >= 4) {
        const auto verse = versePart(lookups, p.at(2), p.at(3));
        if (!verse)
            return std::nullopt;
        QString name = p.at(1);
        for (const TranslationInfo& t : lookups.translations) {
            if (t.key == p.at(1)) {
                name = t.name;
                break;
            }
        }
        // The translation's name appears only in the label. The action is titled with the surah's
        // name, so running it opens the Quran tab as well as setting the context verse.
        return ResolvedDocKey{name + kSeparator + verseLabel(*verse),
                              OpenVerseAction{verse->surah->id, verse->ayah, verse->surah->nameDe}};
    }
    // Commentary paragraphs, encyclopedia sections, the verse texts of tafsir
    // entries and reading positions name no place that a tab opens at.
    return std::nullopt;
}

// One overload for each alternative of `OpenAction`: `std::visit` does not compile if a new
// alternative has none here.
struct ActionRunner {
    WorkspaceProviders& w;

    void operator()(const OpenVerseAction& a) const
    {
        if (a.title)
            w.tabsProvider.openQuran(a.surah, *a.title, a.ayah);
        w.contextAyahProvider.set(VerseRef{a.surah, a.ayah});
    }
    void operator()(const OpenTafsirAction& a) const
    {
        w.tabsProvider.openTafsir(a.tafsirKey, a.title, a.surah, a.ayah);
    }
    void operator()(const OpenBookAction& a) const
    {
        w.tabsProvider.openBook(a.bookId, a.title, a.hadithCollection, a.hadithId, a.sectionId);
    }
};

} // namespace

DocKeyLookups DocKeyLookups::read(Repo& repo)
{
    return DocKeyLookups{repo.surahs(), repo.tafsirs(), repo.translations(), repo.books()};
}

const Surah* DocKeyLookups::surah(qint64 id) const
{
    return findById(surahs, id);
}

const Book* DocKeyLookups::book(qint64 id) const
{
    return findById(books, id);
}

std::optional<ResolvedDocKey> _resolveDocKey(const DocKeyLookups& lookups, Repo& repo, const QString& key)
{
    // A broken key or a failing lookup is not an error here: the card shows
    // a dash for its source and stays deletable.
    try {
        return resolve(lookups, repo, key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void runOpenAction(WorkspaceProviders& workspace, const OpenAction& action)
{
    std::visit(ActionRunner{workspace}, action);
}

} // namespace kalimor
