/*
 * Drives the library home: it reads records from the repository and fills the greeting, the
 * current surah, the verse of the day and the lists of bookmarks, recent books and shelves. A
 * refresh stores the surah, book and commentary records first and then runs the loaders, which
 * work from those members. Between refreshes, watched providers rerun single loaders, and a return
 * to this tab asks for a whole refresh. Clicks are resolved against the stored records and passed
 * on to the tabs provider, so a book, commentary or verse whose record is not loaded opens
 * nothing.
 */
#include "app/features/library/home/library_screen.h"

#include <QQmlEngine>

#include <algorithm>

#include "app/core/edge.h"
#include "app/features/quran/reader/verse_share.h"
#include "app/l10n/strings.h"
#include "app/state/account/account.h"
#include "app/state/quran_providers.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/user_write.h"

namespace kalimor {

// ---- Pure rules ------------------------------------------------------------

QString greetingFor(int hour, const std::optional<QString>& name)
{
    // Each limit belongs to the later greeting: hour 10 is still morning, 11 is already day and 18
    // is evening. The hours after midnight count as morning.
    QString greeting = hour < 11   ? QStringLiteral("Guten Morgen")
                       : hour < 18 ? QStringLiteral("Guten Tag")
                                   : QStringLiteral("Guten Abend");
    if (name && !name->isEmpty())
        greeting += QStringLiteral(", ") + *name;
    return greeting;
}

VerseRef verseOfTheDay(const QDate& date)
{
    // 372 is 12 times 31, so each date has its own number and the verse depends on the date alone.
    // Neighbouring days of a month differ by one. From 30 April to 1 May the day and month part
    // goes from 154 to 156, which passes over one entry.
    const qint64 n = qint64(date.day()) + 31 * qint64(date.month()) + 372 * qint64(date.year());
    const qint64 size = qint64(kVersesOfTheDay.size());
    // A year before the common era would give a negative remainder.
    const qint64 i = ((n % size) + size) % size;
    return kVersesOfTheDay[std::size_t(i)];
}

int clampSurah(int surah)
{
    // Out-of-range numbers move to the nearest end: 0 becomes 1, and a number above kSurahCount
    // becomes kSurahCount.
    return std::clamp(surah, 1, kSurahCount);
}

// ---- The lists ---------------------------------------------------------------

QHash<int, QByteArray> BookmarkCardList::roleNames() const
{
    return {{SurahRole, "surah"}, {AyahRole, "ayah"}, {LineRole, "line"}, {TranslationRole, "translation"}};
}

QVariant BookmarkCardList::roleData(const BookmarkCard& card, int role) const
{
    switch (role) {
    case SurahRole: return card.surah;
    case AyahRole: return card.ayah;
    case LineRole: return card.line;
    case TranslationRole: return card.translation;
    default: return {};
    }
}

QString BookmarkCardList::keyOf(const BookmarkCard& card) const
{
    // The verse alone identifies a card, for example "2:255", so a changed label or translation
    // leaves the key as it was.
    return verseNumbers(card.surah, card.ayah);
}

QHash<int, QByteArray> ContinueCardList::roleNames() const
{
    return {{BookIdRole, "bookId"}, {TitleRole, "title"}, {AuthorRole, "author"}, {CategoryRole, "category"}};
}

QVariant ContinueCardList::roleData(const Book& book, int role) const
{
    switch (role) {
    case BookIdRole: return book.id;
    case TitleRole: return book.title;
    case AuthorRole: return book.author;
    case CategoryRole: return book.category;
    default: return {};
    }
}

bool ContinueCardList::sameContent(const Book& a, const Book& b) const
{
    // Compares just the fields that roleData hands out. A new role needs its field added here too,
    // or a change in it would not count as a difference.
    return a.id == b.id && a.title == b.title && a.author == b.author && a.category == b.category;
}

QHash<int, QByteArray> BookCoverList::roleNames() const
{
    return {{KindRole, "kind"},           {BookIdRole, "bookId"}, {TafsirKeyRole, "tafsirKey"},
            {TitleRole, "title"},         {TitleArRole, "titleAr"}, {AuthorLineRole, "authorLine"},
            {BadgeRole, "badge"}};
}

QVariant BookCoverList::roleData(const BookCover& cover, int role) const
{
    switch (role) {
    case KindRole:
        return cover.kind == BookCover::Kind::tafsir ? QStringLiteral("tafsir") : QStringLiteral("book");
    case BookIdRole: return cover.bookId;
    case TafsirKeyRole: return cover.tafsirKey;
    case TitleRole: return cover.title;
    // A work without an Arabic title shows a middle dot; the record itself keeps the empty string.
    case TitleArRole: return cover.titleAr.isEmpty() ? QStringLiteral("·") : cover.titleAr;
    case AuthorLineRole: return cover.authorLine;
    case BadgeRole: return cover.badge;
    default: return {};
    }
}

QString BookCoverList::keyOf(const BookCover& cover) const
{
    // The prefix keeps the two kinds apart, since a commentary's key could otherwise equal a
    // book's number.
    return cover.kind == BookCover::Kind::tafsir ? QStringLiteral("tafsir:") + cover.tafsirKey
                                                 : QStringLiteral("book:") + QString::number(cover.bookId);
}

QHash<int, QByteArray> ShelfList::roleNames() const
{
    return {{SlugRole, "slug"}, {NameRole, "name"}, {CountRole, "count"}, {CoversRole, "covers"}};
}

QVariant ShelfList::roleData(const ShelfRow& shelf, int role) const
{
    switch (role) {
    case SlugRole: return shelf.slug;
    case NameRole: return shelf.name;
    case CountRole: return shelf.count;
    case CoversRole: return QVariant::fromValue(shelf.covers);
    default: return {};
    }
}

// ---- The screen ----------------------------------------------------------------

LibraryScreenState::LibraryScreenState(QObject* parent)
    : ScreenController(parent), bookmarks_(this), continue_(this), shelves_(this)
{
}

void LibraryScreenState::setClock(Clock clock)
{
    clock_ = std::move(clock);
    // The greeting and the verse of the day are derived from the clock, so both have to be worked
    // out again.
    requestRefresh();
}

void LibraryScreenState::setTabId(const QString& tabId)
{
    if (tabId_ == tabId)
        return;
    tabId_ = tabId;
    Q_EMIT tabIdChanged();
}

void LibraryScreenState::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

QDateTime LibraryScreenState::now() const
{
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

const Surah* LibraryScreenState::surah(int number) const
{
    // With the records ordered by id from 1, surah 2 sits at index 1 and is found without a
    // search. The id check catches a list with gaps, which falls through to the linear search. The
    // pointer leads into surahs_ and must not be kept across a refresh, which replaces that
    // vector.
    if (number >= 1 && std::size_t(number) <= surahs_.size() && surahs_[std::size_t(number) - 1].id == number)
        return &surahs_[std::size_t(number) - 1];
    const auto it = std::find_if(surahs_.begin(), surahs_.end(), [&](const Surah& s) { return s.id == number; });
    return it == surahs_.end() ? nullptr : &*it;
}

QString LibraryScreenState::continueQuranLabel() const
{
    const Surah* s = surah(heroSurah_);
    // Until the surah's record is loaded, its number stands in for the name.
    return QStringLiteral("Weiterlesen · ") + (s ? s->nameDe : QString::number(heroSurah_));
}

QString LibraryScreenState::dailyReference() const
{
    const Surah* s = surah(daily_.surah);
    return (s ? s->nameDe : QString()) + QStringLiteral(" · ") + verseNumbers(daily_.surah, daily_.ayah);
}

void LibraryScreenState::watchContext(ScreenContext& ctx)
{
    // Nothing is read while the databases are closed.
    const auto reading = [this](void (LibraryScreenState::*load)()) {
        // hasRepo is asked at every call, not once when the watch is set up, so the databases may
        // open or close later.
        return [this, load] {
            if (hasRepo())
                (this->*load)();
        };
    };
    QuranProviders& quran = ctx.quran();
    WorkspaceProviders& workspace = ctx.workspace();
    watch(quran.currentSurahProvider, "LibraryScreenState: hero", reading(&LibraryScreenState::loadHero));
    // The daily verse and the bookmark cards both show a translation picked by
    // shareTranslationKey, so both are read again; the other parts of the screen show no verse
    // translation.
    watch(quran.selectedTranslationsProvider, "LibraryScreenState: translations", [this] {
        if (!hasRepo())
            return;
        loadDaily();
        loadBookmarks();
    });
    watch(workspace.bookmarkTickProvider, "LibraryScreenState: bookmarks", reading(&LibraryScreenState::loadBookmarks));
    if (AccountNotifier* account = ctx.account())
        watch(account->state, "LibraryScreenState: greeting", reading(&LibraryScreenState::loadHeader));
    // The tab kept alive and shown again: what was read meanwhile, and the
    // hour and the day, may have moved on.
    watch(workspace.tabsProvider.cell(), "LibraryScreenState: shown again",
          [this](const TabsState& previous, const TabsState& next) {
              // Only the step from another tab to this one passes. A change in the tab model while
              // this tab stays active, or one between two other tabs, causes no refresh, and
              // neither does an unset tab id.
              if (tabId_.isEmpty() || previous.active().id == tabId_ || next.active().id != tabId_)
                  return;
              // After this turn of the event loop: a reader whose tab was
              // closed to get here writes its pending position when its view
              // goes, which is after the tab model has changed.
              QMetaObject::invokeMethod(this, [this] { requestRefresh(); }, Qt::QueuedConnection);
          });
}

void LibraryScreenState::refresh()
{
    if (!hasRepo())
        return;
    Repo& repo = context()->repo();
    // These three members come before the loaders: the header counts books_, the bookmark cards
    // check verses against surahs_, and the recent books and the shelves pick from books_ and
    // tafsirs_. Loading them later would build the cards from the previous records.
    surahs_ = repo.surahs();
    books_ = repo.books();
    tafsirs_ = repo.tafsirs();
    loadHeader();
    loadHero();
    loadDaily();
    loadBookmarks();
    loadContinue();
    loadShelves();
}

void LibraryScreenState::loadHeader()
{
    std::optional<QString> name;
    if (AccountNotifier* account = context()->account())
        name = account->current().name;
    greeting_ = greetingFor(now().time().hour(), name);
    // The line counts one work more than there are book records, so an empty library still gives
    // 1.
    worksLine_ = S::worksIn(int(books_.size()) + 1);
    Q_EMIT headerChanged();
}

void LibraryScreenState::loadHero()
{
    // The clamped value is stored, so the label and openQuran work with a surah number in range
    // whatever the provider holds.
    heroSurah_ = clampSurah(context()->quran().currentSurahProvider.get());
    Q_EMIT heroChanged();
}

void LibraryScreenState::loadDaily()
{
    Repo& repo = context()->repo();
    // The verse is kept in daily_, and opening and sharing use that member instead of the clock.
    // After midnight they still act on the verse shown, until the next load.
    daily_ = verseOfTheDay(now().date());
    dailyArabic_ = repo.ayahText(daily_.surah, daily_.ayah).value_or(QString());
    dailyTranslation_ =
        repo.translationText(shareTranslationKey(context()->quran()), daily_.surah, daily_.ayah).value_or(QString());
    Q_EMIT dailyChanged();
}

void LibraryScreenState::loadBookmarks()
{
    Repo& repo = context()->repo();
    const QString key = shareTranslationKey(context()->quran());
    // The lambda may capture key and repo by reference because bookmarkCards calls it only while
    // it runs and does not keep it.
    bookmarks_.setRecords(bookmarkCards(repo.ayahBookmarks(), surahs_,
                                        [&](int s, int a) { return repo.translationText(key, s, a); }));
}

void LibraryScreenState::loadContinue()
{
    // Recent documents can include things other than books; continueReading drops them, and also
    // books that are no longer in books_.
    const std::vector<Book> read = continueReading(context()->repo().recentReadingDocs(), books_);
    continue_.setRecords(QList<Book>(read.begin(), read.end()));
}

BookCoverList* LibraryScreenState::coversFor(const QString& slug)
{
    // The lookup creates an empty slot for a new slug, filled just below. Later loads get the same
    // list object back, so a view bound to a shelf's covers keeps its model and only the records
    // change.
    std::unique_ptr<BookCoverList>& list = covers_[slug];
    if (!list) {
        list = std::make_unique<BookCoverList>();
        // Handed to QML through a model role; the screen keeps it.
        QQmlEngine::setObjectOwnership(list.get(), QQmlEngine::CppOwnership);
    }
    return list.get();
}

void LibraryScreenState::loadShelves()
{
    QList<ShelfRow> rows;
    for (const Shelf& shelf : buildShelves(context()->repo().categories(), books_, tafsirs_)) {
        BookCoverList* covers = coversFor(shelf.slug);
        // The covers are filled before the rows are published, so a new shelf row arrives with its
        // list complete and its count matching.
        covers->setRecords(shelf.covers);
        rows.append({shelf.slug, shelf.name, int(shelf.covers.size()), covers});
    }
    shelves_.setRecords(rows);
}

void LibraryScreenState::openQuran()
{
    if (!hasRepo())
        return;
    atEdgeVoid("LibraryScreenState::openQuran", [&] {
        const Surah* s = surah(heroSurah_);
        context()->workspace().tabsProvider.openQuran(heroSurah_, s ? s->nameDe : QString::number(heroSurah_));
    });
}

void LibraryScreenState::openRoots()
{
    // Opening the roots needs no record from the databases, so a context is enough here, unlike in
    // openQuran.
    if (!context())
        return;
    atEdgeVoid("LibraryScreenState::openRoots", [&] { context()->workspace().tabsProvider.openRoots(); });
}

void LibraryScreenState::openDailyVerse()
{
    openVerse(daily_.surah, daily_.ayah);
}

void LibraryScreenState::shareDailyVerse()
{
    if (!hasRepo())
        return;
    atEdgeVoid("LibraryScreenState::shareDailyVerse",
               [&] { shareVerse(context()->repo(), context()->quran(), toast_, daily_.surah, daily_.ayah); });
}

void LibraryScreenState::openVerse(int surahNumber, int ayah)
{
    // hasRepo comes first, so a closed database leaves s null and ends the call. The daily verse
    // takes this path too.
    const Surah* s = hasRepo() ? surah(surahNumber) : nullptr;
    if (!s || ayah < 1)
        return;
    atEdgeVoid("LibraryScreenState::openVerse", [&] {
        WorkspaceProviders& workspace = context()->workspace();
        workspace.tabsProvider.openQuran(surahNumber, s->nameDe, ayah);
        // The same verse goes to the tab as its target and to contextAyahProvider, so that the two
        // agree.
        workspace.contextAyahProvider.set(VerseRef{surahNumber, ayah});
    });
}

void LibraryScreenState::removeBookmark(int surahNumber, int ayah)
{
    if (!hasRepo())
        return;
    // The card is not taken out here; the list is read again when bookmarkTickProvider changes.
    writeOrReport("LibraryScreenState::removeBookmark", toast_, S::bookmarkNotSaved(),
                  [&] { context()->userData().removeAyahBookmark(surahNumber, ayah); });
}

void LibraryScreenState::openBook(int bookId)
{
    const auto it = std::find_if(books_.begin(), books_.end(), [&](const Book& b) { return b.id == bookId; });
    // The iterator is compared with the end before the lambda reads from it; an id that is not in
    // books_ does nothing.
    if (!context() || it == books_.end())
        return;
    atEdgeVoid("LibraryScreenState::openBook", [&] {
        context()->workspace().tabsProvider.openBook(int(it->id), it->title, it->isHadithCollection());
    });
}

void LibraryScreenState::openTafsir(const QString& tafsirKey)
{
    const auto it =
        std::find_if(tafsirs_.begin(), tafsirs_.end(), [&](const TafsirInfo& t) { return t.key == tafsirKey; });
    if (!hasRepo() || it == tafsirs_.end())
        return;
    atEdgeVoid("LibraryScreenState::openTafsir", [&] {
        // The tab opens at surah 1, and the first record supplies the name for its title. Without
        // surah records the title is just the short name of the commentary.
        const Surah* first = surahs_.empty() ? nullptr : &surahs_.front();
        QString title = shortTafsirTitle(it->title);
        if (first)
            title += QStringLiteral(" · ") + first->nameDe;
        context()->workspace().tabsProvider.openTafsir(it->key, title, 1);
    });
}

} // namespace kalimor
