#pragma once

// The verse header of the context panel: the context verse's title, where
// it stands (juz and page), the steps to the previous and next verse of the
// same surah, and the verse actions — recitation, highlight and bookmark
// (through UserData, which moves their counters), with a notice after a
// bookmark. The note and share actions are the quick-note dialog's and
// VerseShare's. The view is ContextPanelAyahHeader.qml.

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/core/cell.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

// The bookmark notice.
inline constexpr int kBookmarkToastWidth = 280;
inline constexpr int kBookmarkToastMs = 1500;

class ContextPanelAyahHeaderState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Where the bookmark notice and a refused write show; none shows nothing.
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)
    // A context verse of a surah the content knows is set.
    Q_PROPERTY(bool hasVerse READ hasVerse NOTIFY verseChanged)
    Q_PROPERTY(int surah READ surah NOTIFY verseChanged)
    Q_PROPERTY(int ayah READ ayah NOTIFY verseChanged)
    // "Die Kuh 2:255", also the bookmark's label.
    Q_PROPERTY(QString title READ title NOTIFY verseChanged)
    // "Dschuzʼ 3 · Seite 42".
    Q_PROPERTY(QString position READ position NOTIFY verseChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY verseChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY verseChanged)
    Q_PROPERTY(bool canRecite READ canRecite NOTIFY verseChanged)
    // This very verse is being recited.
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY highlightedChanged)
    Q_PROPERTY(bool bookmarked READ bookmarked NOTIFY bookmarkedChanged)
    // "Lesezeichen setzen" or "Lesezeichen entfernen".
    Q_PROPERTY(QString bookmarkTooltip READ bookmarkTooltip NOTIFY bookmarkedChanged)

public:
    explicit ContextPanelAyahHeaderState(QObject* parent = nullptr);

    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    bool hasVerse() const { return surah_ > 0; }
    int surah() const { return surah_; }
    int ayah() const { return ayah_; }
    QString title() const { return title_; }
    QString position() const { return position_; }
    bool canGoPrevious() const { return hasVerse() && ayah_ > 1; }
    bool canGoNext() const { return hasVerse() && ayah_ < ayahCount_; }
    bool canRecite() const { return hasVerse(); }
    bool playing() const { return playing_; }
    bool highlighted() const { return highlighted_; }
    bool bookmarked() const { return bookmarked_; }
    QString bookmarkTooltip() const;

    // The neighbouring verse of the same surah becomes the context verse;
    // no scroll request is made.
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    // Stops the recitation of this verse, else recites the surah from it.
    Q_INVOKABLE void toggleRecitation();
    Q_INVOKABLE void toggleHighlight();
    // Toggles the bookmark and shows what happened.
    Q_INVOKABLE void toggleBookmark();

Q_SIGNALS:
    void toastChanged();
    void verseChanged();
    void playingChanged();
    void highlightedChanged();
    void bookmarkedChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void readVerse();
    void readPlaying();
    void readHighlighted();
    void readBookmarked();
    void step(int delta);

    QPointer<ToastHost> toast_;
    WordReads reads_;
    int surah_ = 0;
    int ayah_ = 0;
    int ayahCount_ = 0;
    QString title_;
    QString position_;
    bool playing_ = false;
    bool highlighted_ = false;
    bool bookmarked_ = false;
};

} // namespace kalimor
