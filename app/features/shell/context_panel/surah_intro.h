#pragma once

// The overview card of the context panel's first page, shown while no
// verse resources are: the active tab's surah with its Arabic name, its
// revelation, its verse count and where it starts (juz and page); a hint
// when the active tab has no surah, or one the content does not know (a
// damaged saved workspace). The view is ContextPanelIntro.qml.

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class ContextPanelIntroState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Whether the card shows a surah; else the hint.
    Q_PROPERTY(bool hasSurah READ hasSurah NOTIFY changed)
    Q_PROPERTY(int surah READ surah NOTIFY changed)
    // "سُورَةُ " and the Arabic name.
    Q_PROPERTY(QString nameAr READ nameAr NOTIFY changed)
    // "Sure 2 · Die Kuh".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "mekkanisch" or "medinensisch".
    Q_PROPERTY(QString revelation READ revelation NOTIFY changed)
    Q_PROPERTY(QString verseCount READ verseCount NOTIFY changed)
    // Where the surah's first verse stands.
    Q_PROPERTY(QString juz READ juz NOTIFY changed)
    Q_PROPERTY(QString page READ page NOTIFY changed)
    // The two tiles' labels in capitals.
    Q_PROPERTY(QString juzLabel READ juzLabel CONSTANT)
    Q_PROPERTY(QString pageLabel READ pageLabel CONSTANT)

public:
    explicit ContextPanelIntroState(QObject* parent = nullptr);

    bool hasSurah() const { return surah_ > 0; }
    int surah() const { return surah_; }
    QString nameAr() const { return nameAr_; }
    QString title() const { return title_; }
    QString revelation() const { return revelation_; }
    QString verseCount() const { return verseCount_; }
    QString juz() const { return juz_; }
    QString page() const { return page_; }
    static QString juzLabel();
    static QString pageLabel();

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void rebuild();

    WordReads reads_;
    // The surah last read for (0 for none), so that a write of the tabs
    // that keeps it reads nothing again.
    std::optional<int> readFor_;
    int surah_ = 0;
    QString nameAr_;
    QString title_;
    QString revelation_;
    QString verseCount_;
    QString juz_;
    QString page_;
};

} // namespace kalimor
