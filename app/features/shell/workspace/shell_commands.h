#pragma once

// The workspace's keyboard commands and the Quran breadcrumb in the top bar.
// Both act on the selected verse and the reading state cells, whichever tab
// is active; the rules are free functions so that each can be checked alone.

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "app/core/cell.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

// The reading font scale after a zoom step: +/-delta clamped to 0.8..1.6 and
// rounded to two decimals; a delta of 0 resets to 1.0.
double zoomedScale(double current, double delta);

// The verse the arrows select in a surah of `ayahCount` verses: from the
// selected verse when it lies in that surah, else from 0; never leaving the
// surah.
int movedAyah(const std::optional<VerseRef>& selected, int surah, int ayahCount, int delta);

// What one press of Esc does: the first that applies.
enum class EscAction { leaveTextField, endReadingMode, clearWord, clearVerse };
EscAction escAction(bool typing, bool readingMode, bool wordSelected);

// Whether `focus` is an editable text or lies inside one.
bool isTyping(const QQuickItem* focus);

class ShellCommands : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

public:
    explicit ShellCommands(QObject* parent = nullptr);

    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    Q_INVOKABLE bool typing(QQuickItem* focus) const { return isTyping(focus); }
    Q_INVOKABLE void zoom(double delta);
    // Always takes the key: arrows never scroll what lies below.
    Q_INVOKABLE void moveAyah(int delta, QQuickItem* focus);
    // "leaveTextField" (the caller moves the focus away) or what was done.
    Q_INVOKABLE QString escape(QQuickItem* focus);
    // Whether the key was used; false passes it on.
    Q_INVOKABLE bool copyVerse(QQuickItem* focus);
    Q_INVOKABLE bool toggleHighlight();
    // The selected verse as {surah, ayah}, or an empty map.
    Q_INVOKABLE QVariantMap selectedVerse() const;
    // Deletes `popup` once it has closed. Connected here rather than in
    // script, because a popup still open when the shell is torn down closes
    // inside its own destruction, where a script handler meets a half-gone
    // object.
    Q_INVOKABLE void disposeWhenClosed(QObject* popup);

Q_SIGNALS:
    void toastChanged();

protected:
    void refresh() override { tellAboutPreferences(); }

private:
    void shellToast(const QString& text, const QString& icon);
    // Once the context and the toast are both set: says that the saved
    // workspace was reset at start, and listens for preference writes that
    // keep failing.
    void tellAboutPreferences();

    QPointer<ToastHost> toast_;
    bool toldAboutPreferences_ = false;
};

// The surah and verse chips of the top bar while a Quran tab is active.
class QuranBreadcrumbState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(int surah READ surah NOTIFY changed)
    Q_PROPERTY(QString surahName READ surahName NOTIFY changed)
    Q_PROPERTY(int ayahCount READ ayahCount NOTIFY changed)
    // The selected verse when it lies in the current surah, else 0.
    Q_PROPERTY(int selectedAyah READ selectedAyah NOTIFY changed)
    Q_PROPERTY(QString verseLabel READ verseLabel NOTIFY changed)
    // {number, nameDe, nameAr} per surah.
    Q_PROPERTY(QVariantList surahs READ surahs NOTIFY surahsChanged)

public:
    explicit QuranBreadcrumbState(QObject* parent = nullptr);
    ~QuranBreadcrumbState() override;

    bool shown() const { return shown_; }
    int surah() const { return surah_; }
    QString surahName() const { return surahName_; }
    int ayahCount() const { return ayahCount_; }
    int selectedAyah() const { return selectedAyah_; }
    QString verseLabel() const;
    QVariantList surahs() const { return surahs_; }

    Q_INVOKABLE void goSurah(int surah);
    Q_INVOKABLE void goAyah(int ayah);

Q_SIGNALS:
    void changed();
    void surahsChanged();

protected:
    void refresh() override;

private:
    void update();

    bool shown_ = false;
    int surah_ = 1;
    QString surahName_;
    int ayahCount_ = 0;
    int selectedAyah_ = 0;
    QVariantList surahs_;
    struct SurahInfo {
        QString nameDe;
        int ayahCount = 0;
    };
    std::vector<SurahInfo> table_;
    std::vector<Subscription> links_;
    bool linked_ = false;
};

} // namespace kalimor
