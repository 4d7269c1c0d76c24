#pragma once

// The running Arabic text of a verse block: the words of consecutive verses
// in one right-to-left paragraph, justified (or right-aligned), with a gap
// after every verse where its rosette stands. Laid out with QTextLayout;
// offsets count UTF-16 units. This class knows nothing of the scene: the
// item that shows a block asks it for the layout, the word under a point and
// the rosettes' places.

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;
#include <optional>

namespace kalimor {

// One word as the paragraph shows it.
struct FlowWord {
    QString text;
    int ayah = 0;
    int pos = 0;
    bool selected = false;
    // The verse's tint behind the word and its blank; none when invalid.
    QColor background;
};

// How the words are drawn.
struct FlowStyle {
    QColor text = Qt::black;
    // The selected word: this colour, bold, on its tint, underlined.
    QColor selected = Qt::darkGreen;
    QColor selectedBackground = Qt::transparent;
    // The line height as a multiple of the font's pixel size; 0 keeps the
    // font's own line height.
    qreal pixelSize = 0;
    qreal lineHeight = 0;
    // A gap after each verse's last word, where its rosette stands.
    bool verseGaps = true;
};

// Where a word stands in the paragraph's text: [start, end).
struct FlowSegment {
    int start = 0;
    int end = 0;
    int ayah = 0;
    int pos = 0;
    bool selected = false;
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
    static constexpr qreal kUnderlineWidth = 2.4;
    // The selected word is drawn a second time this far to the side.
    static constexpr qreal kBoldOffset = 0.7;

    enum class Align { justify, right, center };

    FlowTextLayout(const QFont& font, qreal fontScale, const FlowStyle& style = {});

    // Builds the paragraph: each word followed by a blank, and after a verse's
    // last word a gap `kVerseGap` × scale wide. Words come in reading order.
    void setWords(const QList<FlowWord>& words);
    // Takes new looks (selection, tints) for the same words in the same
    // order, without laying the text out again; false when the words differ,
    // and then nothing changes.
    bool setLooks(const QList<FlowWord>& words);
    // New colours of the style; they never move a word.
    void setColors(const QColor& text, const QColor& selected, const QColor& selectedBackground);
    // Lays the paragraph out at `width`.
    void layout(qreal width, Align align);
    void layout(qreal width, bool justify) { layout(width, justify ? Align::justify : Align::right); }
    // Draws the words (with their tints and the selected word's underline)
    // with the paragraph's top-left corner at `origin`.
    void draw(QPainter* painter, QPointF origin) const;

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
    void addTint(const FlowWord& word, int start);

    QFont font_;
    qreal scale_;
    FlowStyle style_;
    // The top of each line's slot: with a line height of its own, a line's
    // slot is taller than its glyphs, and a point between two lines' glyphs
    // belongs to the slot it lies in.
    QList<qreal> slotTops_;
    qreal slotHeight_ = 0;
    QString text_;
    QList<FlowSegment> segments_;
    // The tinted stretches [start, end) of the text, applied when drawing.
    struct Tint {
        int start;
        int end;
        QColor color;
    };
    QList<Tint> tints_;
    // Each word's glyphs as laid out, for drawing it in its colour.
    QList<QList<QGlyphRun>> runs_;
    std::unique_ptr<QTextLayout> layout_;
    qreal height_ = 0;
    bool laidOut_ = false;
};

} // namespace kalimor
