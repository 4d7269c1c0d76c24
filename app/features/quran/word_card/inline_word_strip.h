#pragma once

// The band under the verse of the selected word: its gloss,
// transliteration, root and i'rab, and a button that clears the selection.
// It follows `selectedWordProvider`; the verse blocks show it only while the
// selected word is one of their verse's. The view is InlineWordStrip.qml
// beside this file; it replays its entrance whenever `entranceKey` changes.

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/core/cell.h"
#include "app/features/quran/word_card/word_card.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class InlineWordStripState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasWord READ hasWord NOTIFY wordChanged)
    Q_PROPERTY(kalimor::WordSummary word READ word NOTIFY wordChanged)
    // "<surah>:<ayah>:<pos>" of the word; empty without one.
    Q_PROPERTY(QString entranceKey READ entranceKey NOTIFY wordChanged)

public:
    explicit InlineWordStripState(QObject* parent = nullptr);

    bool hasWord() const { return !key_.isEmpty(); }
    WordSummary word() const { return summary_; }
    QString entranceKey() const { return key_; }

    // The close button: no word is selected any more.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void wordChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void rebuild();

    WordSummary summary_;
    QString key_;
};

} // namespace kalimor
