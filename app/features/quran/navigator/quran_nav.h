#pragma once

// The Quran navigator's C++ side: the five ways of jumping (verse, juz, page,
// bookmark, history), what each tab shows, and the one jump step that asks
// the reader to scroll, records the visit and then asks the panel to close.
// The view is QuranNavigator.qml beside this file; each opening starts afresh
// (`reset`).

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/data/models.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

// One surah as the surah menu lists it.
struct NavSurahEntry {
    int number = 0;
    QString name;
    int ayahCount = 0;
    bool operator==(const NavSurahEntry&) const = default;
};

// Roles: number, name (German), ayahCount.
class NavSurahList : public RecordList<NavSurahEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The surah menu comes from the navigator")
public:
    enum Role { NumberRole = Qt::UserRole + 1, NameRole, AyahCountRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const NavSurahEntry& entry, int role) const override;
    QString keyOf(const NavSurahEntry& entry) const override { return QString::number(entry.number); }
};

// One row of the bookmark or history list.
struct NavVerseRow {
    int surah = 0;
    int ayah = 0;
    // The surah's German name, or "Sure <n>" outside the list.
    QString title;
    // The bookmark's label, or "Vers <ayah>".
    QString subtitle;
    bool operator==(const NavVerseRow&) const = default;
};

// Roles: surah, ayah, badge ("<surah>:<ayah>"), title, subtitle.
class NavVerseList : public RecordList<NavVerseRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The verse rows come from the navigator")
public:
    enum Role { SurahRole = Qt::UserRole + 1, AyahRole, BadgeRole, TitleRole, SubtitleRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const NavVerseRow& row, int role) const override;
    // A verse is in each list once.
    QString keyOf(const NavVerseRow& row) const override
    {
        return QString::number(row.surah) + QLatin1Char(':') + QString::number(row.ayah);
    }
};

class QuranNavState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The selected tab, a NavTab.
    Q_PROPERTY(int tab READ tabIndex WRITE setTabIndex NOTIFY tabChanged)
    // The surah picked in the verse tab; 0 until one is picked.
    Q_PROPERTY(int pickedSurah READ pickedSurah NOTIFY shownSurahChanged)
    // The surah whose verses the verse tab shows, with its name and count.
    Q_PROPERTY(int shownSurah READ shownSurah NOTIFY shownSurahChanged)
    Q_PROPERTY(QString shownSurahName READ shownSurahName NOTIFY shownSurahChanged)
    Q_PROPERTY(int shownAyahCount READ shownAyahCount NOTIFY shownSurahChanged)
    // "<n> Verse"
    Q_PROPERTY(QString shownVerseCountLabel READ shownVerseCountLabel NOTIFY shownSurahChanged)
    Q_PROPERTY(kalimor::NavSurahList* surahs READ surahs CONSTANT)
    Q_PROPERTY(int juzCount READ juzCount CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    // "Seitenzahl (1–<pageCount>)"
    Q_PROPERTY(QString pageLabel READ pageLabel NOTIFY pageCountChanged)
    Q_PROPERTY(kalimor::NavVerseList* bookmarks READ bookmarks CONSTANT)
    Q_PROPERTY(kalimor::NavVerseList* history READ history CONSTANT)
    // Where a refused removal of a bookmark is explained; none shows nothing.
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

public:
    enum class NavTab { verse, juz, page, bookmarks, history };
    Q_ENUM(NavTab)
    static constexpr int kJuzCount = 30;

    explicit QuranNavState(QObject* parent = nullptr);

    NavTab tab() const { return tab_; }
    void setTab(NavTab tab);
    int tabIndex() const { return static_cast<int>(tab_); }
    void setTabIndex(int index);

    int pickedSurah() const { return pickedSurah_; }
    int shownSurah() const { return shownSurah_; }
    QString shownSurahName() const { return surahName(shownSurah_); }
    int shownAyahCount() const;
    QString shownVerseCountLabel() const;
    NavSurahList* surahs() { return &surahList_; }
    int juzCount() const { return kJuzCount; }
    int pageCount() const { return pageCount_; }
    QString pageLabel() const;
    NavVerseList* bookmarks() { return &bookmarks_; }
    NavVerseList* history() { return &history_; }
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    // A fresh panel: the verse tab, no picked surah, the reader's surah read
    // again. The view calls it each time it opens.
    Q_INVOKABLE void reset();
    // Shows that surah's verses in the verse tab; the panel stays open.
    Q_INVOKABLE void pickSurah(int surah);
    // The German name of surah `n`, or "Sure <n>" when the list has no such surah.
    Q_INVOKABLE QString surahName(int n) const;

    // The one jump of every tab: a jump request and a history entry for the
    // verse, then `closeRequested`. A number that names no verse does nothing.
    Q_INVOKABLE void go(int surah, int ayah);
    Q_INVOKABLE void goToJuz(int juz);
    // Jumps to the start of the page typed; whether it did. Text that is not
    // a whole number of digits, or a page outside 1..pageCount, is ignored.
    Q_INVOKABLE bool submitPage(const QString& text);
    Q_INVOKABLE void removeBookmark(int surah, int ayah);

    // `text` with every character that is not an ASCII digit dropped; what
    // the page field keeps of anything typed or pasted.
    Q_INVOKABLE static QString digitsOnly(const QString& text);
    // The page number in `text` (trimmed, digits only), none otherwise.
    static std::optional<int> parsePage(const QString& text);

Q_SIGNALS:
    void tabChanged();
    void shownSurahChanged();
    void pageCountChanged();
    void toastChanged();
    // After a jump has been written: the panel closes.
    void closeRequested();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    const Surah* findSurah(int n) const;
    // The verse tab's surah from the pick or the reader's surah, in range.
    void updateShownSurah();
    QList<NavVerseRow> readBookmarks();
    QList<NavVerseRow> readHistory();

    NavTab tab_ = NavTab::verse;
    int pickedSurah_ = 0;
    int shownSurah_ = 1;
    int pageCount_ = 0;
    std::vector<Surah> surahData_;
    NavSurahList surahList_;
    NavVerseList bookmarks_;
    NavVerseList history_;
    QPointer<ToastHost> toast_;
};

} // namespace kalimor
