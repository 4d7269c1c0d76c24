#pragma once

// The context panel's frame: which of its four pages shows, kept in step
// with `rightPanelTabProvider`, and what its first page ("Ressourcen")
// holds: the verse's resources while a Quran tab is active and a verse is
// chosen, otherwise the overview of the active tab's surah. The notes and
// search pages lead into their tabs. The view is ContextPanel.qml beside
// this file; each section of the page has a controller of its own.

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/core/cell.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class ContextPanelState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The page shown, or the one the view is moving to: 0 "Ressourcen",
    // 1 "Parallel", 2 "Notizen", 3 "Suche".
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(QStringList pageTitles READ pageTitles CONSTANT)
    // The first page shows the verse's resources (else the surah overview).
    Q_PROPERTY(bool showsVerse READ showsVerse NOTIFY showsVerseChanged)

public:
    static constexpr int kPageCount = 4;

    explicit ContextPanelState(QObject* parent = nullptr);

    // Any number held to 0..3.
    static int clampPage(int page);

    int page() const { return page_; }
    static QStringList pageTitles();
    bool showsVerse() const { return showsVerse_; }

    // A tab of the bar: the view moves to that page; the cell follows once
    // the move has ended (see `viewMovedTo`), so that a page change never
    // comes back as a second one.
    Q_INVOKABLE void selectPage(int page);
    // The view's pages stand at `position` (a page index, fractional while
    // they slide). Arrived at the page, the move has ended: the cell takes
    // the page when it holds another one; while moving, nothing is written.
    Q_INVOKABLE void viewMovedTo(qreal position);

    Q_INVOKABLE void openNotes();
    // Enter in the search field: a search tab for the trimmed text when it
    // has at least two characters. Whether a tab opened.
    Q_INVOKABLE bool search(const QString& text);

Q_SIGNALS:
    void pageChanged();
    void showsVerseChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void setPage(int page);
    void updateShowsVerse();

    int page_ = 0;
    bool showsVerse_ = false;
};

} // namespace kalimor
