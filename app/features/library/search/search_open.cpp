/*
 * Turns a search hit or a found word into an opened tab in the workspace. openSearchHit branches
 * on the hit's kind string: verses share openVerse with openWordHit, while hadiths and sections
 * are first resolved to a book through the repository. Each path checks its ids before it touches
 * the workspace, so a false return leaves tabs and providers as they were.
 */
#include "app/features/library/search/search_open.h"

#include <limits>
#include <optional>

#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

// The surah's German name as the Quran tab's title; its number when the
// content lacks the surah.
QString surahTitle(Repo& repo, int surah)
{
    for (const Surah& s : repo.surahs()) {
        if (s.id == surah)
            return s.nameDe;
    }
    return QString::number(surah);
}

// Narrows a 64-bit row id to the int that the tabs take. Absent, zero, negative and too large ids
// give nullopt, so with a 32-bit int 2147483648 is refused instead of being changed by the cast.
std::optional<int> tabId(const std::optional<qint64>& id)
{
    if (!id || *id < 1 || *id > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*id);
}

bool openVerse(int surah, int ayah, Repo& repo, WorkspaceProviders& workspace)
{
    if (!isPlausibleVerse(surah, ayah))
        return false;
    workspace.tabsProvider.openQuran(surah, surahTitle(repo, surah), ayah);
    workspace.contextAyahProvider.set(VerseRef{surah, ayah});
    return true;
}

} // namespace

bool openSearchHit(const SearchHit& hit, Repo& repo, WorkspaceProviders& workspace)
{
    if (hit.kind == QLatin1String("ayah") || hit.kind == QLatin1String("translation")) {
        if (!hit.surah || !hit.ayah)
            return false;
        return openVerse(*hit.surah, *hit.ayah, repo, workspace);
    }
    if (hit.kind == QLatin1String("hadith")) {
        const std::optional<int> hadithId = tabId(hit.hadithId);
        if (!hadithId)
            return false;
        const std::optional<Hadith> hadith = repo.hadithById(*hadithId);
        if (!hadith)
            return false;
        // The book comes from the hadith's own row, not from hit.bookId, so a hit without a book
        // id can still be opened.
        const std::optional<Book> book = repo.bookById(hadith->bookId);
        const std::optional<int> bookId = book ? tabId(book->id) : std::nullopt;
        if (!bookId)
            return false;
        workspace.tabsProvider.openBook(*bookId, book->title, true, hadithId);
        return true;
    }
    if (hit.kind == QLatin1String("section")) {
        const std::optional<int> sectionId = tabId(hit.sectionId);
        const std::optional<Book> book = hit.bookId ? repo.bookById(*hit.bookId) : std::nullopt;
        const std::optional<int> bookId = book ? tabId(book->id) : std::nullopt;
        if (!sectionId || !bookId)
            return false;
        workspace.tabsProvider.openBook(*bookId, book->title, false, std::nullopt, sectionId);
        return true;
    }
    return false;
}

bool openWordHit(const QuranWord& word, Repo& repo, WorkspaceProviders& workspace, QuranProviders& quran)
{
    if (!openVerse(word.surah, word.ayah, repo, workspace))
        return false;
    // Set only after openVerse succeeded, so a word with an implausible verse does not replace the
    // selected word.
    quran.selectedWordProvider.set(word);
    return true;
}

} // namespace kalimor
