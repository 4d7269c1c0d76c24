#pragma once

// The word card that opens where a word of the running text was tapped: the
// word, its gloss and transliteration, its root, i'rab and how often the
// root occurs, and two ways on, to the root study and to the lexicon in the
// context panel. One instance per opening: the occurrence count is read when
// the card is made. The view is WordSignatureCard.qml beside this file; it
// closes the card when `closeRequested` fires.

#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "app/data/models.h"
#include "app/features/quran/word_card/word_card.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class WordSignatureState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The word: its verse and its position in the verse.
    Q_PROPERTY(int surah READ surah WRITE setSurah NOTIFY surahChanged)
    Q_PROPERTY(int ayah READ ayah WRITE setAyah NOTIFY ayahChanged)
    Q_PROPERTY(int pos READ pos WRITE setPos NOTIFY posChanged)
    // The tap, in window coordinates.
    Q_PROPERTY(QPointF tap READ tap WRITE setTap NOTIFY tapChanged)
    // The word was found and has something to show (a root or a gloss).
    Q_PROPERTY(bool opens READ opens NOTIFY wordChanged)
    Q_PROPERTY(kalimor::WordSummary word READ word NOTIFY wordChanged)

public:
    explicit WordSignatureState(QObject* parent = nullptr);

    int surah() const { return surah_; }
    void setSurah(int surah);
    int ayah() const { return ayah_; }
    void setAyah(int ayah);
    int pos() const { return pos_; }
    void setPos(int pos);
    QPointF tap() const { return tap_; }
    void setTap(QPointF tap);
    bool opens() const { return word_.has_value(); }
    WordSummary word() const { return summary_; }

    // Where the card stands in a window of this size, from the stored tap.
    Q_INVOKABLE kalimor::CardPlacement placement(qreal width, qreal height) const;

    // "Alle Formen": closes the card, then opens the root study of the word's
    // root, labelled with the Arabic root (the Buckwalter one without it).
    Q_INVOKABLE void openRootStudy();
    // "Im Wörterbuch": closes the card, then selects the word, makes its verse
    // the context verse and opens the context panel on its first tab with
    // the lexicon open.
    Q_INVOKABLE void openDictionary();

Q_SIGNALS:
    void surahChanged();
    void ayahChanged();
    void posChanged();
    void tapChanged();
    void wordChanged();
    void closeRequested();

protected:
    void refresh() override;

private:
    int surah_ = 0;
    int ayah_ = 0;
    int pos_ = 0;
    QPointF tap_;
    std::optional<QuranWord> word_;
    WordSummary summary_;
};

} // namespace kalimor
