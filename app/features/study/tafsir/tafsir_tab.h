#pragma once

// The tafsir tab's C++ side: one commentary for one whole surah, loaded at
// once; the filter over it; the jumps asked for through the jump-request
// cells, the selected verse and the reader's position; the switch of surah
// or commentary, which rewrites the tab (in the strip or in its split
// column); and the header's and the entries' actions. Every tafsir tab
// reacts to the cells whether it is shown or not. The entries, their
// loading and their list are in tafsir_entries.h. The view is
// TafsirTabScreen.qml beside this file.

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/features/study/tafsir/tafsir_entries.h"
#include "app/state/quran_providers.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

class TafsirTabScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(QString tafsirKey READ tafsirKey WRITE setTafsirKey NOTIFY tafsirKeyChanged)
    Q_PROPERTY(int surah READ surah WRITE setSurah NOTIFY surahChanged)
    // The list's controller; item 0 is the page header, item i the visible entry i - 1.
    Q_PROPERTY(kalimor::IndexScrollController* scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)
    // Where a refused highlight is explained; none shows nothing.
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

    Q_PROPERTY(kalimor::TafsirEntryList* entries READ entries CONSTANT)
    // All entries of the surah, not only the visible ones.
    Q_PROPERTY(int entryCount READ entryCount NOTIFY changed)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed)
    // What the page says without visible entries; "" while it has some.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool isArabicPage READ isArabicPage NOTIFY changed)
    // The commentary shown: `tafsirKey`'s, or the first of the list when the
    // key is unknown. Its key is the one of the document keys.
    Q_PROPERTY(QString shownKey READ shownKey NOTIFY changed)
    Q_PROPERTY(QString tafsirTitle READ tafsirTitle NOTIFY changed)
    Q_PROPERTY(QString tafsirAuthor READ tafsirAuthor NOTIFY changed)
    Q_PROPERTY(bool machineTranslated READ machineTranslated NOTIFY changed)
    Q_PROPERTY(QString surahNameDe READ surahNameDe NOTIFY changed)
    Q_PROPERTY(QString surahNameAr READ surahNameAr NOTIFY changed)
    Q_PROPERTY(int ayahCount READ ayahCount NOTIFY changed)
    Q_PROPERTY(bool follow READ follow NOTIFY changed)
    // The filter field's text as typed; the filter in force is it trimmed.
    Q_PROPERTY(QString filterText READ filterText NOTIFY changed)
    // {key, title, shortTitle, current} per commentary, in list order.
    Q_PROPERTY(QVariantList tafsirs READ tafsirs NOTIFY changed)
    // {number, nameDe} per surah of the list.
    Q_PROPERTY(QVariantList surahList READ surahList NOTIFY changed)
    Q_PROPERTY(double fontScale READ fontScale NOTIFY changed)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY changed)

public:
    static constexpr int kJumpScrollMs = 380;
    static constexpr double kJumpAlignment = 0.06;
    static constexpr int kHighlightMs = 1800;
    static constexpr double kFontStep = 0.1;

    explicit TafsirTabScreenState(QObject* parent = nullptr);
    ~TafsirTabScreenState() override;

    QString tabId() const { return tabId_; }
    void setTabId(const QString& tabId);
    QString tafsirKey() const { return tafsirKey_; }
    void setTafsirKey(const QString& key);
    int surah() const { return surah_; }
    // Surahs outside 1..114 are ignored.
    void setSurah(int surah);
    IndexScrollController* scroller() const { return scroller_; }
    void setScroller(IndexScrollController* scroller);
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    TafsirEntryList* entries() { return &rows_; }
    int entryCount() const { return static_cast<int>(loaded_.size()); }
    int visibleCount() const { return rows_.count(); }
    QString emptyText() const;
    bool isArabicPage() const { return shown_.lang == QLatin1String("ar"); }
    QString shownKey() const { return shown_.key; }
    QString tafsirTitle() const { return shown_.title; }
    QString tafsirAuthor() const { return shown_.author; }
    bool machineTranslated() const { return shown_.key.endsWith(QLatin1String("_mt")); }
    QString surahNameDe() const { return surahRecord_ ? surahRecord_->nameDe : QString(); }
    QString surahNameAr() const { return surahRecord_ ? surahRecord_->nameAr : QString(); }
    int ayahCount() const { return surahRecord_ ? surahRecord_->ayahCount : 0; }
    bool follow() const { return follow_; }
    QString filterText() const { return filterText_; }
    QVariantList tafsirs() const;
    QVariantList surahList() const;
    double fontScale() const;
    bool canGoPrevious() const { return surah_ > 1; }
    bool canGoNext() const { return surah_ < kSurahCount; }

    // The verse whose entry is highlighted after a jump.
    std::optional<int> highlightAyah() const { return highlightAyah_; }

    Q_INVOKABLE void setFilterText(const QString& text);
    Q_INVOKABLE void toggleFollow();
    Q_INVOKABLE void chooseSurah(int surah);
    Q_INVOKABLE void chooseTafsir(const QString& key);
    // Opens the commentary beside this one, at the selected verse when it
    // lies in this surah, else at verse 1.
    Q_INVOKABLE void compareWith(const QString& key);
    // The shared font scale by one step, held to 0.8 .. 2.0, not rounded.
    Q_INVOKABLE void fontSmaller();
    Q_INVOKABLE void fontLarger();
    // The verse chip: the verse becomes the selected one, then every tafsir
    // tab is asked to go there.
    Q_INVOKABLE void chipTapped(int ayah);
    // "mushaf", "translation", "recite", "highlight", "copy", "copyTafsir"
    // on the entry of `ayah`; other values do nothing.
    Q_INVOKABLE void entryAction(const QString& value, int ayah);
    // Scrolls to the entry of the group that holds the verse (else the next
    // entry after it, else the last) and highlights it; clears the filter first.
    Q_INVOKABLE void jumpTo(int ayah);

Q_SIGNALS:
    void tabIdChanged();
    void tafsirKeyChanged();
    void surahChanged();
    void scrollerChanged();
    void toastChanged();
    void changed();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;
    bool watchesWaitForRepo() const override { return true; }

private:
    void readLists();
    void load();
    void rebuildRows();
    // Verse `ayah` of surah `surah`: here at once, else after the switch.
    void goTo(int surah, int ayah);
    void doJumpTo(int ayah);
    void scrollToItem(int index);
    void setTab(std::optional<int> surah, std::optional<QString> tafsirKey);
    void setInputs(const QString& key, int surah);
    void afterSwitch();
    void actOnOpeningRequest();
    const TafsirInfo* tafsirByKey(const QString& key) const;
    const Surah* surahById(int id) const;
    const TafsirEntry* entryFor(int ayah) const;

    QString tabId_;
    QString tafsirKey_;
    int surah_ = 1;
    QPointer<IndexScrollController> scroller_;
    QPointer<ToastHost> toast_;

    std::vector<Surah> surahs_;
    std::vector<TafsirInfo> tafsirList_;
    TafsirInfo shown_;
    std::optional<Surah> surahRecord_;

    // What is loaded, and for which key and surah.
    QList<std::shared_ptr<const TafsirEntry>> loaded_;
    std::optional<QString> loadedKey_;
    int loadedSurah_ = 0;
    // The databases closed since the load.
    bool stale_ = false;
    // The loaded texts folded for reading (vowel marks dropped, alef forms
    // made one, Latin lower-cased), made at the first filter after a load.
    std::vector<QString> folded_;

    TafsirEntryList rows_;
    QString filterText_;
    QString filter_;
    bool follow_ = false;
    std::optional<int> highlightAyah_;
    std::optional<int> pendingAyah_;
    // An item to scroll to once the controller is given.
    std::optional<int> waitingScroll_;
    int switchGeneration_ = 0;
    QTimer highlightTimer_;
};

} // namespace kalimor
