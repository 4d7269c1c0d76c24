/*
 * Works out the card's position and a word's display values from the arguments alone. Optional
 * texts are trimmed before they are tested, so a blank-only root or gloss counts as missing both
 * for opening the card and for its visibility flags.
 */
#include "app/features/quran/word_card/word_card.h"

#include <algorithm>

#include "app/data/irab.h"

namespace kalimor {

namespace {

QString present(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

// std::clamp needs lo <= hi; here the lower bound wins when the range is empty.
qreal clampLow(qreal value, qreal lo, qreal hi)
{
    return std::max(lo, std::min(value, hi));
}

} // namespace

CardPlacement placeWordCard(QPointF tap, QSizeF view)
{
    CardPlacement p;
    p.x = clampLow(tap.x() - kCardWidth / 2, kCardEdge, view.width() - kCardWidth - kCardEdge);
    // In a view 800 high, a tap at 493 ends the card at 787, under 788, so it opens below; a tap
    // at 494 reaches 788 and opens above, at y 200, entering from 208.
    p.above = !(tap.y() + kCardGap + kCardHeight < view.height() - kCardEdge);
    if (p.above) {
        p.y = clampLow(tap.y() - kCardHeight - kCardGap, kCardEdge, view.height() - kCardHeight - kCardEdge);
        p.enterY = p.y + kCardSlide;
    } else {
        p.y = tap.y() + kCardGap;
        p.enterY = p.y - kCardSlide;
    }
    return p;
}

double occurrenceFraction(int count)
{
    // The cast keeps integer division from giving 0 below 600: 300 gives 0.5, while 30 gives 0.05
    // and is raised to 0.06.
    return std::clamp(double(count) / kFullBarCount, kMinBarFraction, 1.0);
}

bool opensWordCard(const QuranWord& word)
{
    return !present(word.rootBw).isEmpty() || !present(word.glossDe).isEmpty() || !present(word.glossEn).isEmpty();
}

QString spacedRoot(const QString& root)
{
    // By code point, so that a letter outside the BMP stays whole.
    QStringList letters;
    for (const char32_t c : root.toUcs4()) {
        if (!QChar::isSpace(c))
            letters.append(QString::fromUcs4(&c, 1));
    }
    return letters.join(QLatin1Char(' '));
}

WordSummary summarizeWord(const QuranWord& word, int occurrences)
{
    WordSummary s;
    s.textAr = word.textAr;
    const QString de = present(word.glossDe);
    s.gloss = de.isEmpty() ? present(word.glossEn) : de;
    s.translit = present(word.translit);
    const QString rootAr = present(word.rootAr);
    s.rootSpaced = spacedRoot(rootAr);
    s.rootBw = present(word.rootBw);
    s.irab = parseIrab(word.posTag, word.features).summary;
    // Without a Buckwalter root the passed count is dropped, which also hides the count, though
    // the bar fraction stays at its minimum.
    s.count = s.rootBw.isEmpty() ? 0 : std::max(0, occurrences);
    s.countText = QString::number(s.count) + QChar(0x00D7);
    s.barFraction = occurrenceFraction(s.count);
    s.showRoot = !s.rootSpaced.isEmpty();
    s.showIrab = !s.irab.isEmpty();
    s.showCount = s.count > 0;
    s.showAllForms = !s.rootBw.isEmpty();
    s.rootLabel = rootAr.isEmpty() ? s.rootBw : rootAr;
    return s;
}

} // namespace kalimor
