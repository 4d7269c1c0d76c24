#include "app/features/reading/markings/fallback_glyphs.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace kalimor {
namespace {

// Below this a taller line is not worth a smaller glyph.
constexpr qreal kTolerancePx = 0.5;
// Smaller than this the glyph would no longer read: the line may then grow
// a little rather than the glyph shrink further.
constexpr qreal kMinScale = 0.62;

struct Extent {
    qreal ascent = 0;
    qreal descent = 0;
};

Extent extentOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    Extent e;
    if (line.isValid()) {
        line.setLineWidth(1e6);
        e = {line.ascent(), line.descent()};
    }
    layout.endLayout();
    return e;
}

QFont scaled(const QFont& font, qreal scale)
{
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(font.pixelSize() * scale)));
    else if (font.pointSizeF() > 0)
        f.setPointSizeF(font.pointSizeF() * scale);
    return f;
}

// The font to draw character `c` of `font` with; none when its line is no
// taller. Measured once per font and character: a long book has the same
// few. Whole pixel sizes and hinted metrics do not scale exactly, so the
// size steps down until the line fits.
std::optional<QFont> smallerFor(char32_t c, const QFont& font)
{
    static QHash<QString, std::optional<QFont>> cache;
    const QString key = font.key() + u'|' + QString::number(uint(c));
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    // A line takes the largest ascent and the largest descent of its runs:
    // each must fit on its own side of the baseline.
    const QFontMetricsF own(font);
    const auto fits = [&](const Extent& e) {
        return e.ascent <= own.ascent() + kTolerancePx && e.descent <= own.descent() + kTolerancePx;
    };
    const QString glyph = QString::fromUcs4(&c, 1);
    const Extent withFallback = extentOf(glyph, font);
    std::optional<QFont> result;
    if (!fits(withFallback) && withFallback.ascent > 0 && withFallback.descent > 0) {
        const qreal scale = std::min(own.ascent() / withFallback.ascent, own.descent() / withFallback.descent);
        QFont f = scaled(font, std::max(kMinScale, scale));
        for (int step = 0; step < 4 && scale >= kMinScale && !fits(extentOf(glyph, f)); ++step)
            f = scaled(f, 0.95);
        result = f;
    }
    cache.insert(key, result);
    return result;
}

} // namespace

QList<FallbackRun> tallFallbackRuns(const QString& text, const QFont& font)
{
    QList<FallbackRun> runs;
    // The font's own glyphs: QFontMetrics answers for the fallbacks too.
    // One raw font per font: every passage of a reader asks again.
    static QHash<QString, QRawFont> rawFonts;
    const QString key = font.key();
    auto it = rawFonts.constFind(key);
    if (it == rawFonts.constEnd())
        it = rawFonts.insert(key, QRawFont::fromFont(font));
    const QRawFont& own = *it;
    for (int i = 0; i < text.size();) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : char32_t(text.at(i).unicode());
        const int width = c > 0xFFFF ? 2 : 1;
        const bool candidate = !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control
                               && QChar::category(c) != QChar::Other_Format && !own.supportsCharacter(uint(c));
        if (const std::optional<QFont> smaller = candidate ? smallerFor(c, font) : std::nullopt) {
            const QFont& f = *smaller;
            if (!runs.isEmpty() && runs.back().start + runs.back().length == i && runs.back().font == f)
                runs.back().length += width;
            else
                runs.append({i, width, f});
        }
        i += width;
    }
    return runs;
}

} // namespace kalimor
