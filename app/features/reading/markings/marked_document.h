#pragma once

// A passage with the reader's markings as the content of a text document,
// without any view and without touching user data: the passage put in as
// plain text, highlights as the runs' background, a note icon after each
// marking with a note, and the underlines and strike-throughs as bars laid
// over the lines, since Qt draws neither in a colour or a thickness of our
// choosing. `AnnotatedTextState` fills its view's document with it.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextDocument>
#include <QVariantList>

#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/features/reading/markings/mark_spans.h"
#include "app/theme/app_colors.h"

namespace kalimor {

// One bar of an underline or strike-through on one line, in the document's
// coordinates.
struct MarkBar {
    QRectF rect;
    QColor color;
};

// An underline or strike-through over the characters [start, end) of the
// filled document.
struct MarkDecoration {
    int start = 0;
    int end = 0;
    QColor color;
    bool strike = false;

    bool operator==(const MarkDecoration&) const = default;
};

// One piece of the passage, in its own font and colour when it has them.
struct MarkedPiece {
    QString text;
    std::optional<QFont> font;
    std::optional<QColor> color;
};

// How the passage is set.
struct MarkedStyle {
    Brightness brightness = Brightness::light;
    // Lines stand this many times the font's size apart; 0 keeps the font's
    // own spacing.
    qreal lineHeight = 0.0;
    // The text's font: characters it lacks are sized so that their fallback
    // font keeps the line's height. None leaves every character as it is.
    std::optional<QFont> font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// The pieces of a passage: `text` alone without segments, else one per
// segment (objects with `text`, and optionally `font` and `color`).
std::vector<MarkedPiece> markedPieces(const QString& text, const QVariantList& segments);

// The block format's factor that sets lines `lineHeight` times the font's
// size apart (1 for no line height of its own), and the space it adds below
// the last line.
qreal proportionalLineHeight(qreal lineHeight, const std::optional<QFont>& font);
qreal trailingLineSpace(qreal lineHeight, const std::optional<QFont>& font);

// One passage with its markings, ready to be put into a document. The
// markings are matched inside one piece at a time (see `spansFor`).
class MarkedDocument {
public:
    MarkedDocument(const QString& text, const QVariantList& segments, std::vector<Annotation> markings,
                   MarkedStyle style);

    // Everything that decides what the document holds: a passage of the same
    // signature fills a document alike, so it need not be filled again.
    const QString& signature() const { return signature_; }
    const std::vector<MarkedPiece>& pieces() const { return pieces_; }

    // Replaces the whole content of `doc` by the passage, in one edit block,
    // and returns the underlines and strike-throughs it now holds.
    std::vector<MarkDecoration> fill(QTextDocument& doc) const;

private:
    std::vector<MarkedPiece> pieces_;
    std::vector<std::vector<MarkRun>> runsOf_;
    std::vector<Annotation> markings_;
    MarkedStyle style_;
    QString signature_;
};

// The bars of `decorations` on the lines of `doc` as it is laid out now
// (blocks not yet laid out are laid out here); none without a layout. The
// space where a line breaks is not drawn under or through.
std::vector<MarkBar> layoutMarkBars(const QTextDocument& doc, const std::vector<MarkDecoration>& decorations);

// The character at a point of the laid-out document, or -1 off the text.
int characterAtPoint(const QTextDocument& doc, QPointF point);

// The link of the note icon of marking `id`, and the marking a link names
// (none for any other link).
QString noteLinkFor(qint64 id);
std::optional<qint64> noteIdOfLink(const QString& link);

} // namespace kalimor
