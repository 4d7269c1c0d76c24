#pragma once

// The running Arabic text of a verse block: the words of consecutive verses
// in one right-to-left paragraph, justified (or right-aligned), with a gap
// after every verse where its rosette stands. Laid out with QTextLayout;
// offsets count UTF-16 units. This class knows nothing of the scene: the
// item that shows a block asks it for the layout, the word under a point and
// the rosettes' places.

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace kalimor {

// One word as the paragraph shows it.
struct FlowWord {
    QString text;
    int ayah = 0;
    int pos = 0;
    bool selected = false;
};

// Where a word stands in the paragraph's text: [start, end).
struct FlowSegment {
    int start = 0;
    int end = 0;
    int ayah = 0;
    int pos = 0;
};

// One placed rosette, in the paragraph's coordinates.
struct RosePos {
    int ayah = 0;
    QRectF rect;
    bool operator==(const RosePos&) const = default;
};

class FlowTextLayout {
public:
    // The gap after each verse, before the font scale.
    static constexpr qreal kVerseGap = 50;

    FlowTextLayout(const QFont& font, qreal fontScale);

    // Builds the paragraph: each word followed by a blank, and after a verse's
    // last word a gap `kVerseGap` × scale wide. Words come in reading order.
    void setWords(const QList<FlowWord>& words);
    // Lays the paragraph out at `width`, justified or aligned to the right.
    void layout(qreal width, bool justify);

    const QString& text() const { return text_; }
    const QList<FlowSegment>& segments() const { return segments_; }
    QTextLayout& textLayout() { return *layout_; }
    qreal height() const { return height_; }
    bool isLaidOut() const { return laidOut_; }

    // The box a character range takes on its first line, or none.
    std::optional<QRectF> firstBox(int start, int end) const;
    // The word under `p`: the word whose box holds it, else the first word
    // that ends after the text position nearest to `p` (a tap on a blank or
    // in a verse's gap chooses the word that follows in reading order).
    std::optional<FlowSegment> wordAt(QPointF p) const;
    // Each verse's rosette: between its last word and the next verse's first
    // word when both stand on one line, else 4 left of its last word.
    QList<RosePos> roses() const;

    // Half the side of a verse's rosette.
    qreal roseHalf(int ayah) const { return (ayah < 100 ? 27 : 30) * scale_ / 2; }

private:
    QFont font_;
    qreal scale_;
    QString text_;
    QList<FlowSegment> segments_;
    std::unique_ptr<QTextLayout> layout_;
    qreal height_ = 0;
    bool laidOut_ = false;
};

} // namespace kalimor
