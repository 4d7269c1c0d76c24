#pragma once

// What the word card and the word strip show of one Quran word, where the
// card stands in the window, and how full its occurrence bar is. Pure: no
// state, no database; the screens below read the word and its root's count
// and hand them in.

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtQmlIntegration>

#include "app/data/models.h"

namespace kalimor {

// The card's measures in logical pixels. For its vertical placement the card
// counts as kCardHeight high, whatever its content makes of it.
inline constexpr qreal kCardWidth = 340;
inline constexpr qreal kCardHeight = 280;
inline constexpr qreal kCardEdge = 12;  // kept from the window's edges
inline constexpr qreal kCardGap = 14;   // between the tap and the card
inline constexpr qreal kCardSlide = 8;  // the entrance's travel
// The occurrence count that fills the bar; a rare root still shows a
// sliver of kMinBarFraction.
inline constexpr int kFullBarCount = 600;
inline constexpr double kMinBarFraction = 0.06;

struct CardPlacement {
    Q_GADGET
    QML_VALUE_TYPE(cardPlacement)
    QML_UNCREATABLE("A placement comes from the word card.")
    Q_PROPERTY(qreal x MEMBER x CONSTANT)
    Q_PROPERTY(qreal y MEMBER y CONSTANT)
    Q_PROPERTY(bool above MEMBER above CONSTANT)
    Q_PROPERTY(qreal enterY MEMBER enterY CONSTANT)

public:
    qreal x = 0;
    qreal y = 0;
    // The card opens above the tap (no room below).
    bool above = false;
    // Where the entrance starts: 8 above its place when it opens below the
    // tap, 8 below when it opens above, so it always moves towards the word.
    qreal enterY = 0;

    bool operator==(const CardPlacement&) const = default;
};

// The card's top-left corner for a tap at `tap` in a view of `view`: centred
// on the tap horizontally and kept 12 from either side; below the tap when
// the card fits there with 12 to spare, else above it, kept 12 from the top
// and bottom. A view too small for a range (narrower than 364, lower than
// 304) gets the lower bound: the card's left and top edges, where its word
// and close button start, stay in view and it overhangs right or bottom.
CardPlacement placeWordCard(QPointF tap, QSizeF view);

// The filled share of the occurrence bar: count ÷ 600, within 0.06..1.
double occurrenceFraction(int count);

// Whether a tap on the word opens a card at all: it needs a Buckwalter root
// or a gloss. Empty texts count as missing.
bool opensWordCard(const QuranWord& word);

// The root's letters separated by single blanks ("ر ح م"); blanks already
// in it are dropped first.
QString spacedRoot(const QString& root);

// The word as the card and the strip show it, and which of their parts show.
struct WordSummary {
    Q_GADGET
    QML_VALUE_TYPE(wordSummary)
    QML_UNCREATABLE("A word summary comes from the word card or strip.")
    Q_PROPERTY(QString textAr MEMBER textAr CONSTANT)
    Q_PROPERTY(QString gloss MEMBER gloss CONSTANT)
    Q_PROPERTY(QString translit MEMBER translit CONSTANT)
    Q_PROPERTY(QString rootSpaced MEMBER rootSpaced CONSTANT)
    Q_PROPERTY(QString rootBw MEMBER rootBw CONSTANT)
    Q_PROPERTY(QString irab MEMBER irab CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QString countText MEMBER countText CONSTANT)
    Q_PROPERTY(double barFraction MEMBER barFraction CONSTANT)
    Q_PROPERTY(bool showRoot MEMBER showRoot CONSTANT)
    Q_PROPERTY(bool showIrab MEMBER showIrab CONSTANT)
    Q_PROPERTY(bool showCount MEMBER showCount CONSTANT)
    Q_PROPERTY(bool showAllForms MEMBER showAllForms CONSTANT)

public:
    QString textAr;
    // German, else English; empty when the word has neither.
    QString gloss;
    QString translit;
    // The Arabic root, spaced; empty when the word has none.
    QString rootSpaced;
    QString rootBw;
    // parseIrab's summary; may be empty.
    QString irab;
    // How often the root occurs in the Quran; 0 without a root.
    int count = 0;
    // "<count>×"
    QString countText;
    double barFraction = kMinBarFraction;
    bool showRoot = false;
    bool showIrab = false;
    bool showCount = false;
    // "Alle Formen": only with a Buckwalter root to study.
    bool showAllForms = false;
    // The root study's tab label: the Arabic root, else the Buckwalter one.
    QString rootLabel;

    bool operator==(const WordSummary&) const = default;
};

WordSummary summarizeWord(const QuranWord& word, int occurrences);

} // namespace kalimor
