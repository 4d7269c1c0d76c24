#include "app/features/quran/flow_text_layout.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kalimor {

FlowTextLayout::FlowTextLayout(const QFont& font, qreal fontScale)
    : font_(font), scale_(fontScale), layout_(std::make_unique<QTextLayout>())
{
}

void FlowTextLayout::setWords(const QList<FlowWord>& words)
{
    text_.clear();
    segments_.clear();
    QList<QTextLayout::FormatRange> formats;
    // A verse's gap is one blank whose advance is widened to the gap's width,
    // so the line breaker treats it as the space between two words.
    const qreal blank = QFontMetricsF(font_).horizontalAdvance(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const FlowWord& w = words[i];
        const int start = static_cast<int>(text_.size());
        text_ += w.text;
        segments_.append({start, static_cast<int>(text_.size()), w.ayah, w.pos});
        if (w.selected) {
            QTextCharFormat selected;
            selected.setFontWeight(QFont::Bold);
            selected.setFontUnderline(true);
            formats.append({start, static_cast<int>(w.text.size()), selected});
        }
        text_ += QLatin1Char(' ');
        const bool lastOfVerse = i + 1 == words.size() || words[i + 1].ayah != w.ayah;
        if (lastOfVerse) {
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

void FlowTextLayout::layout(qreal width, bool justify)
{
    QTextOption option(justify ? Qt::AlignJustify : (Qt::AlignRight | Qt::AlignAbsolute));
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    // A justified right-to-left line would otherwise keep its trailing blank's
    // width free at its right edge. Counted in, the blank lands at the left
    // end, where the line is widened by it and moved out of view by it, so
    // the words run from edge to edge.
    qreal overhang = 0;
    if (justify) {
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        overhang = QFontMetricsF(font_).horizontalAdvance(QLatin1Char(' '));
    }
    layout_->setTextOption(option);
    layout_->beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width + overhang);
        line.setPosition(QPointF(-overhang, y));
        y += line.height();
    }
    layout_->endLayout();
    height_ = y;
    laidOut_ = true;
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
    // The nearest text position, on the line at that height.
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        if (p.y() < line.y() || p.y() >= line.y() + line.height())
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
