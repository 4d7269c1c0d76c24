/*
 * Turns a choice in the navigator panel into one jump of the reader and feeds the panel's lists.
 * Juz and page numbers are first resolved to a start verse through the repository, then take the
 * same path as a chosen verse, through go(). refresh() copies the surah table and the page count
 * into members; names, verse counts and range checks read those copies, so it fills them before it
 * reloads the lists.
 */
#include "app/features/quran/navigator/quran_nav.h"

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/user_write.h"

namespace kalimor {

QHash<int, QByteArray> NavSurahList::roleNames() const
{
    // A role listed here also needs a case in roleData(), or it reads as an empty value.
    return {{NumberRole, "number"}, {NameRole, "name"}, {AyahCountRole, "ayahCount"}};
}

QVariant NavSurahList::roleData(const NavSurahEntry& entry, int role) const
{
    switch (role) {
    case NumberRole:
        return entry.number;
    case NameRole:
        return entry.name;
    case AyahCountRole:
        return entry.ayahCount;
    default:
        return {};
    }
}

QHash<int, QByteArray> NavVerseList::roleNames() const
{
    return {{SurahRole, "surah"}, {AyahRole, "ayah"}, {BadgeRole, "badge"}, {TitleRole, "title"},
            {SubtitleRole, "subtitle"}};
}

QVariant NavVerseList::roleData(const NavVerseRow& row, int role) const
{
    switch (role) {
    case SurahRole:
        return row.surah;
    case AyahRole:
        return row.ayah;
    case BadgeRole:
        // The badge and the row's key are one string, "2:255" for instance, so a change to one
        // changes the other.
        return keyOf(row);
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    default:
        return {};
    }
}

QuranNavState::QuranNavState(QObject* parent)
    : ScreenController(parent), surahList_(this), bookmarks_(this), history_(this)
{
    // The loader reads surahData_ when it runs, not a copy taken here, so a reload after refresh()
    // sees the new table.
    surahList_.setLoader([this] {
        QList<NavSurahEntry> entries;
        entries.reserve(static_cast<qsizetype>(surahData_.size()));
        for (const Surah& s : surahData_)
            entries.append({s.id, s.nameDe, s.ayahCount});
        return entries;
    });
    bookmarks_.setLoader([this] { return readBookmarks(); });
    history_.setLoader([this] { return readHistory(); });
}

void QuranNavState::setTab(NavTab tab)
{
    if (tab_ == tab)
        return;
    tab_ = tab;
    Q_EMIT tabChanged();
    // The verse tab reads the reader's surah each time it is shown (until a
    // surah is picked); it does not follow it while shown.
    if (tab_ == NavTab::verse)
        updateShownSurah();
}

void QuranNavState::setTabIndex(int index)
{
    // history is the last enumerator, so 0 to 4 pass and other values leave the tab as it was. A
    // tab added after it would be refused until this bound moves.
    if (index < 0 || index > static_cast<int>(NavTab::history))
        return;
    setTab(static_cast<NavTab>(index));
}

const Surah* QuranNavState::findSurah(int n) const
{
    // The result points into surahData_ and is valid only until refresh() assigns a new table: use
    // it at once, don't store it.
    const auto it = std::find_if(surahData_.begin(), surahData_.end(), [n](const Surah& s) { return s.id == n; });
    return it == surahData_.end() ? nullptr : &*it;
}

int QuranNavState::shownAyahCount() const
{
    const Surah* s = findSurah(shownSurah_);
    // A verse count beyond the longest surah's is no count.
    return s ? std::clamp(s->ayahCount, 0, kMaxAyahNumber) : 0;
}

QString QuranNavState::shownVerseCountLabel() const
{
    return QString::number(shownAyahCount()) + QLatin1Char(' ') + S::verses();
}

QString QuranNavState::pageLabel() const
{
    return S::navPageRange().arg(pageCount_);
}

void QuranNavState::reset()
{
    pickedSurah_ = 0;
    // Set directly, since setTab() would call updateShownSurah() itself and shownSurahChanged
    // would go out twice.
    if (tab_ != NavTab::verse) {
        tab_ = NavTab::verse;
        Q_EMIT tabChanged();
    }
    updateShownSurah();
}

void QuranNavState::pickSurah(int surah)
{
    // A number the loaded table lacks leaves the earlier pick in place.
    if (!findSurah(surah))
        return;
    pickedSurah_ = surah;
    updateShownSurah();
}

QString QuranNavState::surahName(int n) const
{
    if (const Surah* s = findSurah(n))
        return s->nameDe;
    return S::navSurahFallback().arg(n);
}

void QuranNavState::go(int surah, int ayah)
{
    if (!context() || !isPlausibleVerse(surah, ayah))
        return;
    goToAyah(context()->quran(), surah, ayah);
    Q_EMIT closeRequested();
}

void QuranNavState::goToJuz(int juz)
{
    if (!hasRepo() || juz < 1 || juz > kJuzCount)
        return;
    // The optional tells "no verse" from a real one; when it is empty there is no jump and the
    // panel stays open.
    const auto start = atEdge("QuranNavState::goToJuz",
                              [&] { return std::optional<VerseRef>(context()->repo().juzStart(juz)); });
    if (start)
        go(start->surah, start->ayah);
}

std::optional<int> QuranNavState::parsePage(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Also keeps signs and spaces inside out, which toInt would take.
    if (trimmed.isEmpty() || trimmed.size() > 6
        || !std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // At most six ASCII digits get here, so the value is 999999 at most and fits an int. " 12 "
    // gives 12 and "007" gives 7, while "0000007" was refused for its length.
    return trimmed.toInt();
}

bool QuranNavState::submitPage(const QString& text)
{
    const std::optional<int> page = parsePage(text);
    // pageCount_ is 0 until refresh() has read it, so before that no page passes. "000" parses to
    // 0 and is refused here.
    if (!page || !hasRepo() || *page < 1 || *page > pageCount_)
        return false;
    const auto start = atEdge("QuranNavState::submitPage",
                              [&] { return std::optional<VerseRef>(context()->repo().pageStart(*page)); });
    if (!start)
        return false;
    go(start->surah, start->ayah);
    return true;
}

void QuranNavState::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    // The host is not owned: toast_ is a QPointer and turns null when the host is deleted, without
    // a toastChanged.
    toast_ = toast;
    Q_EMIT toastChanged();
}

void QuranNavState::removeBookmark(int surah, int ayah)
{
    if (!hasRepo())
        return;
    // The bookmark counter moves in the writer, and the list reloads on it;
    // a refused removal moves none, and the row stays.
    writeOrReport("QuranNavState::removeBookmark", toast_, S::bookmarkNotSaved(),
                  [&] { context()->userData().removeAyahBookmark(surah, ayah); });
}

QString QuranNavState::digitsOnly(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    // Where parsePage() refuses mixed text, this keeps its digits: "12a 3" becomes "123". The
    // ASCII range also drops Arabic-Indic digits, which QChar::isDigit would accept.
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

void QuranNavState::refresh()
{
    // Without a repository the table and page count keep their earlier values, while the bookmark
    // list reloads to empty.
    if (hasRepo()) {
        Repo& repo = context()->repo();
        surahData_ = repo.surahs();
        const int pages = repo.pageCount();
        if (pages != pageCount_) {
            pageCount_ = pages;
            Q_EMIT pageCountChanged();
        }
    }
    surahList_.reload();
    bookmarks_.reload();
    history_.reload();
    // Needs the new table: the clamp uses its last id, and the shown name and verse count come
    // from it.
    updateShownSurah();
}

void QuranNavState::watchContext(ScreenContext& ctx)
{
    watch(ctx.workspace().bookmarkTickProvider, "QuranNavState bookmarks", [this] { bookmarks_.reload(); });
    watch(ctx.quran().navHistoryProvider.cell(), "QuranNavState history", [this] { history_.reload(); });
}

void QuranNavState::updateShownSurah()
{
    // A pick wins over the reader's surah. With neither a pick nor a context, the 0 is raised to 1
    // by the clamp below.
    int surah = pickedSurah_;
    if (surah == 0 && context())
        surah = context()->quran().currentSurahProvider.get();
    // The list is ordered by id: its last is the highest surah there is.
    const int last = surahData_.empty() ? 1 : std::max(1, surahData_.back().id);
    // With a last id of 114, 120 becomes 114. An empty table gives the range 1 to 1, so the bounds
    // never cross, which std::clamp requires.
    shownSurah_ = std::clamp(surah, 1, last);
    // Also a pick being cleared is news, when the surah stays.
    Q_EMIT shownSurahChanged();
}

QList<NavVerseRow> QuranNavState::readBookmarks()
{
    if (!hasRepo())
        return {};
    QList<NavVerseRow> rows;
    for (const Repo::VerseBookmark& b : context()->repo().ayahBookmarks()) {
        const bool labelled = b.label && !b.label->isEmpty();
        rows.append({b.surah, b.ayah, surahName(b.surah),
                     labelled ? *b.label : S::navVerseSubtitle().arg(b.ayah)});
    }
    return rows;
}

QList<NavVerseRow> QuranNavState::readHistory()
{
    // The history comes from a provider and needs only the context, so its rows load without a
    // repository too.
    if (!context())
        return {};
    QList<NavVerseRow> rows;
    for (const VerseRef& v : context()->quran().navHistoryProvider.get())
        rows.append({v.surah, v.ayah, surahName(v.surah), S::navVerseSubtitle().arg(v.ayah)});
    return rows;
}

} // namespace kalimor
