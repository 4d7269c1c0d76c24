#pragma once

// The library home's C++ side: the greeting, the Quran card, the verse of
// the day, the verse bookmarks, the works read last and one shelf of covers
// per category. Every card opens a tab through the tab model; the screen
// stores nothing but removes bookmarks through the user-data writer. What
// each card shows is built in library_cards.h; the view is LibraryScreen.qml
// beside this file.
//
// The home tab is kept alive and never built again, and saving a reading
// position moves no counter: the screen therefore reads everything afresh
// whenever its tab becomes the active one again, so that a work read since
// then stands on the continue shelf.

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/data/repo.h"
#include "app/core/record_list_model.h"
#include "app/features/library/home/library_cards.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

// ---- Pure rules ------------------------------------------------------------

// "Guten Morgen" before 11, "Guten Tag" from 11 to before 18, "Guten Abend"
// from 18; ", " and the name follow when it is present and not empty (as
// stored, not trimmed).
QString greetingFor(int hour, const std::optional<QString>& name);

// The verses the home shows in turn, one a day.
inline constexpr std::array<VerseRef, 18> kVersesOfTheDay = {{
    {2, 255}, {2, 286}, {13, 28}, {94, 5}, {94, 6}, {65, 3}, {39, 53}, {3, 139}, {2, 152},
    {16, 97}, {3, 173}, {40, 60}, {2, 186}, {93, 5}, {94, 8}, {2, 153}, {8, 46}, {29, 69},
}};
// Entry (day + 31 × month + 372 × year) mod 18 of the table.
VerseRef verseOfTheDay(const QDate& date);

// A surah number held to 1..114.
int clampSurah(int surah);

// ---- The lists ---------------------------------------------------------------

// Roles: surah, ayah, line, translation.
class BookmarkCardList : public RecordList<BookmarkCard> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bookmark cards come from the library home")
public:
    enum Role { SurahRole = Qt::UserRole + 1, AyahRole, LineRole, TranslationRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const BookmarkCard& card, int role) const override;
    QString keyOf(const BookmarkCard& card) const override;
};

// Roles: bookId, title, author, category (its slug, for the accent colour).
class ContinueCardList : public RecordList<Book> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The continue cards come from the library home")
public:
    enum Role { BookIdRole = Qt::UserRole + 1, TitleRole, AuthorRole, CategoryRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const Book& book, int role) const override;
    QString keyOf(const Book& book) const override { return QString::number(book.id); }
    bool sameContent(const Book& a, const Book& b) const override;
};

// Roles: kind ("book" or "tafsir"), bookId (0 for a tafsir), tafsirKey (""
// for a book), title, titleAr ("·" when the work has none), authorLine, badge.
class BookCoverList : public RecordList<BookCover> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The covers come from the library home")
public:
    enum Role { KindRole = Qt::UserRole + 1, BookIdRole, TafsirKeyRole, TitleRole, TitleArRole, AuthorLineRole, BadgeRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const BookCover& cover, int role) const override;
    QString keyOf(const BookCover& cover) const override;
};

// A shelf as its row shows it; the covers stay in one list per slug for the
// screen's life, so a shelf that stays keeps its row and its covers' delegates.
struct ShelfRow {
    QString slug;
    QString name;
    int count = 0;
    BookCoverList* covers = nullptr;

    bool operator==(const ShelfRow&) const = default;
};

// Roles: slug, name, count (the covers on the shelf), covers (a BookCoverList).
class ShelfList : public RecordList<ShelfRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shelves come from the library home")
public:
    enum Role { SlugRole = Qt::UserRole + 1, NameRole, CountRole, CoversRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const ShelfRow& shelf, int role) const override;
    QString keyOf(const ShelfRow& shelf) const override { return shelf.slug; }
};

// ---- The screen ----------------------------------------------------------------

class LibraryScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The home's tab; becoming the active tab again reads everything anew.
    Q_PROPERTY(QString tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

    Q_PROPERTY(QString greeting READ greeting NOTIFY headerChanged)
    Q_PROPERTY(QString worksLine READ worksLine NOTIFY headerChanged)

    // The current surah, clamped, and the Quran card's button label.
    Q_PROPERTY(int heroSurah READ heroSurah NOTIFY heroChanged)
    Q_PROPERTY(QString continueQuranLabel READ continueQuranLabel NOTIFY heroChanged)

    Q_PROPERTY(int dailySurah READ dailySurah NOTIFY dailyChanged)
    Q_PROPERTY(int dailyAyah READ dailyAyah NOTIFY dailyChanged)
    // "<German surah name> · s:a".
    Q_PROPERTY(QString dailyReference READ dailyReference NOTIFY dailyChanged)
    Q_PROPERTY(QString dailyArabic READ dailyArabic NOTIFY dailyChanged)
    Q_PROPERTY(QString dailyTranslation READ dailyTranslation NOTIFY dailyChanged)

    Q_PROPERTY(kalimor::BookmarkCardList* bookmarks READ bookmarks CONSTANT)
    Q_PROPERTY(kalimor::ContinueCardList* continueBooks READ continueBooks CONSTANT)
    Q_PROPERTY(kalimor::ShelfList* shelves READ shelves CONSTANT)

public:
    using Clock = std::function<QDateTime()>;

    explicit LibraryScreenState(QObject* parent = nullptr);

    // The local time the greeting and the verse of the day are taken from;
    // the system clock when empty.
    void setClock(Clock clock);

    QString tabId() const { return tabId_; }
    void setTabId(const QString& tabId);
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    QString greeting() const { return greeting_; }
    QString worksLine() const { return worksLine_; }
    int heroSurah() const { return heroSurah_; }
    QString continueQuranLabel() const;
    int dailySurah() const { return daily_.surah; }
    int dailyAyah() const { return daily_.ayah; }
    QString dailyReference() const;
    QString dailyArabic() const { return dailyArabic_; }
    QString dailyTranslation() const { return dailyTranslation_; }

    BookmarkCardList* bookmarks() { return &bookmarks_; }
    ContinueCardList* continueBooks() { return &continue_; }
    ShelfList* shelves() { return &shelves_; }

    // The Quran card: the current surah at its first verse.
    Q_INVOKABLE void openQuran();
    Q_INVOKABLE void openRoots();
    // The verse of the day in the reader, made the context verse.
    Q_INVOKABLE void openDailyVerse();
    Q_INVOKABLE void shareDailyVerse();
    // A bookmarked verse in the reader, made the context verse.
    Q_INVOKABLE void openVerse(int surah, int ayah);
    Q_INVOKABLE void removeBookmark(int surah, int ayah);
    // A work of the library: a hadith collection opens as a hadith tab.
    Q_INVOKABLE void openBook(int bookId);
    // A commentary at the start of surah 1.
    Q_INVOKABLE void openTafsir(const QString& tafsirKey);

Q_SIGNALS:
    void tabIdChanged();
    void toastChanged();
    void headerChanged();
    void heroChanged();
    void dailyChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    QDateTime now() const;
    const Surah* surah(int number) const;
    void loadHeader();
    void loadHero();
    void loadDaily();
    void loadBookmarks();
    void loadContinue();
    void loadShelves();
    BookCoverList* coversFor(const QString& slug);

    Clock clock_;
    QString tabId_;
    QPointer<ToastHost> toast_;

    std::vector<Surah> surahs_;
    std::vector<Book> books_;
    std::vector<TafsirInfo> tafsirs_;

    QString greeting_;
    QString worksLine_;
    int heroSurah_ = 1;
    VerseRef daily_{2, 255};
    QString dailyArabic_;
    QString dailyTranslation_;

    BookmarkCardList bookmarks_;
    ContinueCardList continue_;
    ShelfList shelves_;
    std::map<QString, std::unique_ptr<BookCoverList>> covers_;
};

} // namespace kalimor
