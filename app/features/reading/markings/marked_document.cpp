/*
 * Builds the text document of a marked passage and answers questions about its layout. The
 * constructor cuts the text into pieces and runs and derives a signature of what will be shown;
 * `fill` writes the runs into a document and returns the character ranges that need a bar.
 * `layoutMarkBars` turns those ranges into rectangles, so it needs the same document with its text
 * unchanged since the fill. `characterAtPoint` and `noteIdOfLink` lead back from a point to a
 * character and from a link to a marking's id.
 */
#include "app/features/reading/markings/marked_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

#include "app/features/reading/markings/fallback_glyphs.h"
#include "app/theme/kalimor_colors.h"
#include "app/ui/icons.h"

namespace kalimor {

namespace {

constexpr double kHighlightAlpha = 0.28;
constexpr double kUnderlineThickness = 2.0;
constexpr double kStrikeThickness = 2.5;
constexpr double kNoteIconSize = 13;
constexpr double kNoteIconSpace = 2;
const QString kNoteScheme = QStringLiteral("kalimor-note:");

// The filled sticky note in the gold accent, with its space on either side,
// drawn at twice the size so it stays sharp on dense screens.
QImage noteIconImage(Brightness brightness)
{
    // 13 plus 2 on either side makes 17 by 13 logical pixels, stored as 34 by 26.
    const double width = kNoteIconSize + 2 * kNoteIconSpace;
    QImage image(QSize(int(width * 2), int(kNoteIconSize * 2)), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the drawing below works in logical pixels; otherwise
    // the icon would fill just the top left quarter.
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(Icons::filledFamily());
    font.setPixelSize(int(kNoteIconSize));
    painter.setFont(font);
    painter.setPen(withOpacity(KalimorColors::gold(brightness), 0.9));
    painter.drawText(QRectF(kNoteIconSpace, 0, kNoteIconSize, kNoteIconSize), Qt::AlignCenter,
                     Icons::glyphFor(u"sticky_note_2"));
    return image;
}

// The name differs by brightness, so a document filled again after a theme change refers to the
// matching image.
QString noteIconName(Brightness brightness)
{
    return brightness == Brightness::dark ? QStringLiteral("kalimor-note-icon:dark")
                                          : QStringLiteral("kalimor-note-icon:light");
}

} // namespace

std::vector<MarkedPiece> markedPieces(const QString& text, const QVariantList& segments)
{
    std::vector<MarkedPiece> pieces;
    // Without segments the whole text is one piece; with them `text` is not read at all.
    if (segments.isEmpty()) {
        pieces.push_back({text, std::nullopt, std::nullopt});
        return pieces;
    }
    for (const QVariant& v : segments) {
        const QVariantMap m = v.toMap();
        MarkedPiece p{m.value(QStringLiteral("text")).toString(), std::nullopt, std::nullopt};
        // An absent key leaves the font unset, which `fill` treats differently from a piece that
        // brings its own.
        if (m.contains(QStringLiteral("font")))
            p.font = m.value(QStringLiteral("font")).value<QFont>();
        if (m.contains(QStringLiteral("color")))
            p.color = m.value(QStringLiteral("color")).value<QColor>();
        pieces.push_back(std::move(p));
    }
    return pieces;
}

// The text's line height is a multiple of its size; a block's proportional
// height multiplies the font's own line spacing, which differs from the size
// by font (Amiri's is about 1.76 of it, the Latin faces' about 1.3).
qreal proportionalLineHeight(qreal lineHeight, const std::optional<QFont>& font)
{
    // No line height asked for means factor 1, at which `fill` leaves the block's line height
    // unset.
    if (lineHeight <= 0)
        return 1.0;
    if (!font)
        return lineHeight;
    // A font sized in points reports -1 pixels and is converted by the screen's density: 15 pt at
    // 96 dpi is 20 px.
    qreal pixels = font->pixelSize();
    if (pixels <= 0 && font->pointSizeF() > 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        pixels = font->pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    }
    const qreal spacing = QFontMetricsF(*font).lineSpacing();
    return pixels > 0 && spacing > 0 ? lineHeight * pixels / spacing : lineHeight;
}

qreal trailingLineSpace(qreal lineHeight, const std::optional<QFont>& font)
{
    const qreal factor = proportionalLineHeight(lineHeight, font);
    if (factor <= 1.0)
        return 0.0;
    // With a factor of 1.385 and a font height of 26 this is about 10 px.
    return (factor - 1.0) * QFontMetricsF(font.value_or(QFont())).height();
}

MarkedDocument::MarkedDocument(const QString& text, const QVariantList& segments, std::vector<Annotation> markings,
                               MarkedStyle style)
    : pieces_(markedPieces(text, segments)), markings_(std::move(markings)), style_(std::move(style))
{
    // The parameters were moved from above, so the body must read `style_` and `markings_`. The
    // runs hold indices into `markings_`, whose order must therefore stay as it is.
    const std::optional<QFont>& font = style_.font;
    // Whatever changes the filled document must enter the signature, or a caller comparing
    // signatures would keep the old content. The control characters separate the parts, so that
    // runs "ab", "c" and "a", "bc" give different signatures.
    signature_ = QString::number(int(style_.brightness)) + u'|' + QString::number(style_.lineHeight) + u'|'
                 + QString::number(int(style_.direction)) + u'|' + QString::number(segments.size()) + u'|'
                 + (font ? font->toString() : QString());
    for (const MarkedPiece& p : pieces_) {
        runsOf_.push_back(spansFor(p.text, markings_));
        signature_ += u'\x1e';
        if (p.font)
            signature_ += p.font->toString();
        if (p.color)
            signature_ += p.color->name(QColor::HexArgb);
        for (const MarkRun& r : runsOf_.back()) {
            signature_ += u'\x1f' + r.text;
            // A marking whose snippet is not found has no run and leaves the signature alone. Of a
            // note just its presence counts, since the document shows an icon and not the note's
            // text.
            if (r.marking >= 0) {
                const Annotation& a = markings_[r.marking];
                signature_ += u'\x1d' + QString::number(a.id) + a.kind + a.color
                              + (a.hasNote() ? QStringLiteral("n") : QString());
            }
        }
    }
}

// Replaces the whole content of `doc`. The returned ranges are positions in this document, where
// an icon takes one character: after "ab" with a note, the following text starts at 3, not 2.
std::vector<MarkDecoration> MarkedDocument::fill(QTextDocument& doc) const
{
    const Brightness b = style_.brightness;
    const QString iconName = noteIconName(b);
    doc.addResource(QTextDocument::ImageResource, QUrl(iconName), noteIconImage(b));
    std::vector<MarkDecoration> decorations;
    QTextCursor cursor(&doc);
    // Holds the layout back until `endEditBlock`, so the many insertions below are laid out
    // together.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    // Inserts `text` as plain text, with the characters whose fallback font
    // would raise the line set smaller.
    const auto insert = [&cursor](const QString& text, const QTextCharFormat& format,
                                  const std::optional<QFont>& font) {
        const QList<FallbackRun> tall = font ? tallFallbackRuns(text, *font) : QList<FallbackRun>{};
        int at = 0;
        // For "a ﷺ b" with the sign too tall, the run starts at 2 with length 1, and the text goes
        // in as "a ", the sign and " b".
        for (const FallbackRun& r : tall) {
            if (r.start > at)
                cursor.insertText(text.mid(at, r.start - at), format);
            // Copied from `format`, so a highlight's background runs on behind the smaller
            // character.
            QTextCharFormat smaller = format;
            smaller.setFont(r.font);
            cursor.insertText(text.mid(r.start, r.length), smaller);
            at = r.start + r.length;
        }
        if (at < text.size())
            cursor.insertText(text.mid(at), format);
    };
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // A piece without a font of its own gets none in its format and is drawn in the document's
        // default font; the style's font then serves just to measure fallback characters.
        const std::optional<QFont> pieceFont = pieces_[i].font ? pieces_[i].font : style_.font;
        QTextCharFormat base;
        if (pieces_[i].font)
            base.setFont(*pieces_[i].font);
        if (pieces_[i].color)
            base.setForeground(*pieces_[i].color);
        for (const MarkRun& run : runsOf_[i]) {
            if (run.marking < 0) {
                // Plain text only: whatever the passage holds is never read as markup.
                insert(run.text, base, pieceFont);
                continue;
            }
            const Annotation& a = markings_[run.marking];
            const QColor c = KalimorColors::annotation(a.markingColor(), b);
            const MarkingKind kind = a.markingKind();
            QTextCharFormat marked = base;
            // Taken from the cursor before and after the text, and before the icon goes in, so the
            // bar ends where the marked words end.
            const int start = cursor.position();
            if (isLineMarking(kind)) {
                insert(run.text, marked, pieceFont);
                decorations.push_back({start, cursor.position(), c, kind == MarkingKind::strikethrough});
            } else {
                // A highlight is part of the character format and moves with the text, so it needs
                // no decoration.
                marked.setBackground(withOpacity(c, kHighlightAlpha));
                insert(run.text, marked, pieceFont);
            }
            if (a.hasNote()) {
                // A fresh format, not a copy of `marked`, so the icon gets no highlight behind it.
                QTextImageFormat icon;
                icon.setName(iconName);
                icon.setWidth(kNoteIconSize + 2 * kNoteIconSpace);
                icon.setHeight(kNoteIconSize);
                icon.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                icon.setAnchor(true);
                // Carries the marking's id to the view's link handling; `noteIdOfLink` reads it
                // back.
                icon.setAnchorHref(noteLinkFor(a.id));
                cursor.insertImage(icon);
            }
        }
    }
    // Applied after the insertions because line breaks in the text have created further blocks by
    // then. The factor comes from the style's font alone, so pieces with other fonts share it.
    QTextBlockFormat block;
    block.setLayoutDirection(style_.direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (const qreal factor = proportionalLineHeight(style_.lineHeight, style_.font);
        factor > 0 && !qFuzzyCompare(factor, 1.0))
        block.setLineHeight(factor * 100, QTextBlockFormat::ProportionalHeight);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(block);
    cursor.endEditBlock();
    return decorations;
}

// Gives one bar for each line a decoration touches. The rectangles hold for the current layout and
// must be computed again after a change of width.
std::vector<MarkBar> layoutMarkBars(const QTextDocument& doc, const std::vector<MarkDecoration>& decorations)
{
    std::vector<MarkBar> bars;
    QAbstractTextDocumentLayout* docLayout = doc.documentLayout();
    if (!docLayout)
        return bars;
    for (const MarkDecoration& d : decorations) {
        // A marking may run across paragraph ends, so the blocks are followed until one starts at
        // or after its end.
        for (QTextBlock block = doc.findBlock(d.start); block.isValid() && block.position() < d.end;
             block = block.next()) {
            docLayout->blockBoundingRect(block); // lays the block out when it is not yet
            const QTextLayout* layout = block.layout();
            if (!layout)
                continue;
            const QPointF origin = layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int lineStart = block.position() + line.textStart();
                const int lineEnd = lineStart + line.textLength();
                // Cuts the decoration to this line: 10 to 30 on a line holding 20 to 40 leaves 20
                // to 30. A line outside the range ends with `a >= e` and is skipped below.
                const int a = std::max(d.start, lineStart);
                int e = std::min(d.end, lineEnd);
                // The space where a line breaks is not drawn under or through.
                const QString blockText = block.text();
                // Trims just where the marking reaches the line's end; a marked space in the
                // middle of a line keeps its bar.
                if (e == lineEnd) {
                    while (e > a && blockText.at(e - 1 - block.position()).isSpace())
                        --e;
                }
                if (a >= e)
                    continue;
                // Line coordinates count from the block's start. In right-to-left text the end
                // lies left of the start, hence the minimum and the absolute width below.
                const qreal x1 = line.cursorToX(a - block.position());
                const qreal x2 = line.cursorToX(e - block.position());
                // The metrics of the run's own font, which a piece may set.
                QFont font = doc.defaultFont();
                // The fragment at the bar's first character decides for the whole bar. Resolving
                // against the default font fills in what its format leaves unset.
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment f = it.fragment();
                    if (f.contains(a)) {
                        font = f.charFormat().font().resolve(doc.defaultFont());
                        break;
                    }
                }
                const QFontMetricsF fm(font);
                const qreal baseline = origin.y() + line.y() + line.ascent();
                const qreal thickness = d.strike ? kStrikeThickness : kUnderlineThickness;
                // y grows downwards: with a baseline at 20, a strike-out position of 5 puts the
                // centre at 15, and an underline position of 2 puts it at 22. The bar extends half
                // its thickness to either side.
                const qreal centre = d.strike ? baseline - fm.strikeOutPos() : baseline + fm.underlinePos();
                bars.push_back({QRectF(origin.x() + std::min(x1, x2), centre - thickness / 2, std::abs(x2 - x1),
                                       thickness),
                                d.color});
            }
        }
    }
    return bars;
}

int characterAtPoint(const QTextDocument& doc, QPointF point)
{
    QAbstractTextDocumentLayout* docLayout = doc.documentLayout();
    if (!docLayout)
        return -1;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Forces the layout, as in `layoutMarkBars`; a block without lines could not be hit.
        docLayout->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QPointF local = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The lower edge is excluded, so a point where two lines meet belongs to the lower
            // one.
            if (local.y() < line.y() || local.y() >= line.y() + line.height())
                continue;
            // The two edges swap sides in right-to-left text. A point beside the text gives -1, so
            // the empty rest of a line does not count as its last character.
            const qreal edgeA = line.cursorToX(line.textStart());
            const qreal edgeB = line.cursorToX(line.textStart() + line.textLength());
            if (local.x() < std::min(edgeA, edgeB) || local.x() >= std::max(edgeA, edgeB))
                return -1;
            // Asks for the character under the point; the default mode gives the nearest gap
            // between characters, which in the right half of a left-to-right letter is already the
            // next one.
            const int at = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
            if (at < line.textStart() || at >= line.textStart() + line.textLength())
                return -1;
            return block.position() + at;
        }
    }
    return -1;
}

QString noteLinkFor(qint64 id)
{
    return kNoteScheme + QString::number(id);
}

// "kalimor-note:42" gives 42; another prefix, a missing number or one that does not parse gives
// nothing.
std::optional<qint64> noteIdOfLink(const QString& link)
{
    if (!link.startsWith(kNoteScheme))
        return std::nullopt;
    bool ok = false;
    const qint64 id = link.mid(kNoteScheme.size()).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace kalimor
