#include "app/features/quran/reader/flow_text_layout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kalimor {

namespace {

// A blank as the layout sets it: the font's metrics leave out the extra
// word spacing.
qreal blankAdvance(const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) + font.wordSpacing();
}

} // namespace

FlowTextLayout::FlowTextLayout(const QFont& font, qreal fontScale, const FlowStyle& style)
    : font_(font), scale_(fontScale), style_(style), layout_(std::make_unique<QTextLayout>())
{
}

void FlowTextLayout::addTint(const FlowWord& w, int start)
{
    QColor tint;
    if (w.selected)
        tint = style_.selectedBackground;
    else if (w.background.isValid() && w.background.alpha() > 0)
        tint = w.background;
    if (!tint.isValid())
        return;
    const int end = start + static_cast<int>(w.text.size()) + 1;
    if (!tints_.isEmpty() && tints_.back().color == tint && tints_.back().end == start)
        tints_.back().end = end;
    else
        tints_.append({start, end, tint});
}

void FlowTextLayout::setColors(const QColor& text, const QColor& selected, const QColor& selectedBackground)
{
    style_.text = text;
    style_.selected = selected;
    style_.selectedBackground = selectedBackground;
}

bool FlowTextLayout::setLooks(const QList<FlowWord>& words)
{
    if (words.size() != segments_.size())
        return false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const FlowSegment& s = segments_[i];
        if (words[i].ayah != s.ayah || words[i].pos != s.pos || words[i].text.size() != s.end - s.start
            || QStringView(text_).mid(s.start, s.end - s.start) != words[i].text)
            return false;
    }
    tints_.clear();
    for (qsizetype i = 0; i < words.size(); ++i) {
        segments_[i].selected = words[i].selected;
        addTint(words[i], segments_[i].start);
    }
    return true;
}

void FlowTextLayout::setWords(const QList<FlowWord>& words)
{
    text_.clear();
    segments_.clear();
    tints_.clear();
    runs_.clear();
    QList<QTextLayout::FormatRange> formats;
    // A verse's gap is one blank whose advance is widened to the gap's width,
    // so the line breaker treats it as the space between two words.
    const qreal blank = blankAdvance(font_);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const FlowWord& w = words[i];
        const int start = static_cast<int>(text_.size());
        text_ += w.text;
        segments_.append({start, static_cast<int>(text_.size()), w.ayah, w.pos, w.selected});
        // The word and its blank carry the word's look, so a tinted verse
        // shows as one tinted stretch of the line. Colours and tints are
        // applied when drawing, so that a change of tint never reflows the
        // text. The selected word is made bold when drawn, too: the Arabic
        // faces have no bold style, and Qt's synthetic bold widens the glyphs
        // after its justifier has measured the line, which then falls short
        // of the right edge.
        addTint(w, start);
        text_ += QLatin1Char(' ');
        const bool lastOfVerse = i + 1 == words.size() || words[i + 1].ayah != w.ayah;
        if (lastOfVerse && style_.verseGaps) {
            QTextCharFormat gap;
            gap.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            gap.setFontLetterSpacing(kVerseGap * scale_ - blank);
            formats.append({static_cast<int>(text_.size()), 1, gap});
            text_ += QLatin1Char(' ');
        }
    }
    layout_ = std::make_unique<QTextLayout>(text_, font_);
    layout_->setFormats(formats);
    laidOut_ = false;
    height_ = 0;
}

void FlowTextLayout::layout(qreal width, Align align)
{
    const bool justify = align == Align::justify;
    const Qt::Alignment alignment = justify                ? Qt::Alignment(Qt::AlignJustify)
                                    : align == Align::right ? (Qt::AlignRight | Qt::AlignAbsolute)
                                                            : Qt::Alignment(Qt::AlignHCenter);
    QTextOption option(alignment);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    // Qt keeps a right-to-left line's trailing blank at the line's right
    // end, outside what it justifies. Each line is justified over a width
    // larger by that blank and then moved right until its first word meets
    // the right edge, so the words run from edge to edge. (With the trailing
    // blanks counted in instead, the cursor positions would say the same
    // while the glyphs were painted a blank further left.)
    const qreal overhang = justify ? blankAdvance(font_) : 0;
    layout_->setTextOption(option);
    // A line height of its own spreads the extra room above and below the
    // glyphs in the proportion of the font's ascent and descent.
    const QFontMetricsF metrics(font_);
    const qreal natural = metrics.ascent() + metrics.descent();
    const bool ownHeight = style_.lineHeight > 0 && style_.pixelSize > 0;
    slotHeight_ = ownHeight ? style_.lineHeight * style_.pixelSize : natural;
    const qreal glyphTop = ownHeight ? (slotHeight_ - natural) * metrics.ascent() / natural : 0;
    slotTops_.clear();
    // Lines are broken at the paragraph's width, then justified over that
    // width plus the blank Qt keeps at a line's end, so the words fill it.
    layout_->beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The same line laid out again over the wider width, with the
        // characters the paragraph's width gave it.
        if (overhang > 0)
            line.setNumColumns(line.textLength(), width + overhang);
        line.setPosition(QPointF(0, y + glyphTop));
        slotTops_.append(y);
        y += ownHeight ? slotHeight_ : line.height();
    }
    layout_->endLayout();
    // The blank's advance as shaped can differ from the metrics' by a
    // rounding; each line is set so that its first word meets the right edge.
    if (align != Align::center) {
        for (int i = 0; i < layout_->lineCount(); ++i) {
            QTextLine line = layout_->lineAt(i);
            const qreal right = line.cursorToX(line.textStart());
            if (std::abs(right - width) > 0.01)
                line.setPosition(QPointF(line.x() + width - right, line.y()));
        }
    }
    height_ = y;
    laidOut_ = true;
    runs_.clear();
    for (const FlowSegment& s : segments_)
        runs_.append(layout_->glyphRuns(s.start, s.end - s.start));
}

void FlowTextLayout::draw(QPainter* painter, QPointF origin) const
{
    if (!laidOut_)
        return;
    // The tints, line by line, each the height of the line's slot so that a
    // tinted verse reads as one band.
    painter->save();
    painter->setPen(Qt::NoPen);
    for (const Tint& t : tints_) {
        painter->setBrush(t.color);
        for (int i = 0; i < layout_->lineCount() && i < slotTops_.size(); ++i) {
            const QTextLine line = layout_->lineAt(i);
            const int from = std::max(t.start, line.textStart());
            const int to = std::min(t.end, line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal x1 = line.cursorToX(from);
            const qreal x2 = line.cursorToX(to);
            const qreal bottom = i + 1 < slotTops_.size() ? slotTops_[i + 1] : height_;
            painter->drawRect(QRectF(QPointF(origin.x() + std::min(x1, x2), origin.y() + slotTops_[i]),
                                     QPointF(origin.x() + std::max(x1, x2), origin.y() + bottom)));
        }
    }
    painter->restore();
    // The words, each in its colour, from the glyphs as laid out. The
    // selected word is drawn once more, a little to the side, for its
    // weight, and underlined thicker than the font's own underline.
    painter->save();
    for (qsizetype i = 0; i < segments_.size() && i < runs_.size(); ++i) {
        const FlowSegment& s = segments_[i];
        painter->setPen(s.selected ? style_.selected : style_.text);
        for (const QGlyphRun& run : runs_[i]) {
            painter->drawGlyphRun(origin, run);
            if (s.selected)
                painter->drawGlyphRun(origin + QPointF(kBoldOffset, 0), run);
        }
        if (!s.selected)
            continue;
        const auto box = firstBox(s.start, s.end);
        if (!box)
            continue;
        const QTextLine line = layout_->lineForTextPosition(s.start);
        const qreal y = origin.y() + line.y() + line.ascent() + QFontMetricsF(font_).underlinePos() + kUnderlineWidth / 2;
        painter->save();
        painter->setPen(QPen(style_.selected, kUnderlineWidth, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPointF(origin.x() + box->left(), y), QPointF(origin.x() + box->right(), y));
        painter->restore();
    }
    painter->restore();
}

std::optional<QRectF> FlowTextLayout::firstBox(int start, int end) const
{
    if (!laidOut_ || start >= end)
        return std::nullopt;
    const QTextLine line = layout_->lineForTextPosition(start);
    if (!line.isValid())
        return std::nullopt;
    // A range that wraps keeps its part on the first line.
    const int lineEnd = std::min(end, line.textStart() + line.textLength());
    const qreal x1 = line.cursorToX(start);
    const qreal x2 = line.cursorToX(lineEnd);
    return QRectF(QPointF(std::min(x1, x2), line.y()), QPointF(std::max(x1, x2), line.y() + line.height()));
}

std::optional<FlowSegment> FlowTextLayout::wordAt(QPointF p) const
{
    if (!laidOut_)
        return std::nullopt;
    for (const FlowSegment& s : segments_) {
        const auto box = firstBox(s.start, s.end);
        if (box && box->left() <= p.x() && p.x() < box->right() && box->top() <= p.y() && p.y() < box->bottom())
            return s;
    }
    // The nearest text position, on the line whose slot holds that height.
    for (int i = 0; i < layout_->lineCount() && i < slotTops_.size(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const qreal bottom = i + 1 < slotTops_.size() ? slotTops_[i + 1] : height_;
        if (p.y() < slotTops_[i] || p.y() >= bottom)
            continue;
        const int offset = line.xToCursor(p.x());
        for (const FlowSegment& s : segments_) {
            if (s.end > offset)
                return s;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

QList<RosePos> FlowTextLayout::roses() const
{
    QList<RosePos> out;
    if (!laidOut_)
        return out;
    // Each verse's first and last segment, in reading order.
    struct Span {
        int ayah;
        FlowSegment first;
        FlowSegment last;
    };
    QList<Span> verses;
    for (const FlowSegment& s : segments_) {
        if (verses.isEmpty() || verses.back().ayah != s.ayah)
            verses.append({s.ayah, s, s});
        else
            verses.back().last = s;
    }
    for (qsizetype i = 0; i < verses.size(); ++i) {
        const Span& v = verses[i];
        const auto r = firstBox(v.last.start, v.last.end);
        if (!r)
            continue;
        const qreal half = roseHalf(v.ayah);
        const qreal hh = r->height() / 2;
        const qreal cy = r->top() + hh;
        qreal cx = r->left() - 4 - half;
        if (i + 1 < verses.size()) {
            const auto nr = firstBox(verses[i + 1].first.start, verses[i + 1].first.end);
            // The next verse starts on the same line: the rosette stands in
            // the space between the two, which lies to the left in this text.
            if (nr && std::abs(nr->center().y() - cy) < hh)
                cx = (nr->right() + r->left()) / 2;
        }
        out.append({v.ayah, QRectF(cx - half, cy - half, 2 * half, 2 * half)});
    }
    return out;
}

} // namespace kalimor
