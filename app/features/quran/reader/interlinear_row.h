#pragma once

// One verse in the word-by-word reader: a wrapping right-to-left row of word
// cells (the Arabic word over its gloss) ending in the verse's rosette. The
// whole verse is one painted item rather than a few QML items per word, so
// that a long surah builds and scrolls quickly. The measuring and placing of
// cells are plain functions apart from the item, so that the geometry can be
// checked without painting.

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include "app/ui/painted_item.h"
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace kalimor {

// The figures of the word-by-word layout, in logical pixels. The Arabic keeps
// its own size: the reader's font scale applies to the running text only.
struct InterlinearMetrics {
    static constexpr qreal kCellSpacing = 2;
    static constexpr qreal kRowSpacing = 10;
    static constexpr qreal kPaddingX = 7;
    static constexpr qreal kPaddingY = 4;
    static constexpr qreal kRadius = 8;
    static constexpr qreal kSelectedBorder = 1.4;
    static constexpr qreal kWordPixels = 25;
    static constexpr qreal kWordLineHeight = 1.5;
    static constexpr qreal kGlossPixels = 10.5;
    static constexpr qreal kGlossLineHeight = 1.25;
    static constexpr qreal kGlossMaxWidth = 110;
    static constexpr int kGlossMaxLines = 2;
    static constexpr qreal kPressedScale = 0.97;
    static constexpr int kPressMs = 110;
};

// One word as the view hands it over.
struct InterlinearWord {
    Q_GADGET
    QML_VALUE_TYPE(interlinearWord)
    QML_UNCREATABLE("A word of the row comes from MushafContent.interlinearCells().")
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString gloss MEMBER gloss CONSTANT)
    Q_PROPERTY(int pos MEMBER pos CONSTANT)

public:
    QString text;
    QString gloss; // empty when the word has none
    int pos = 0;
};

// The words of a `cells` list of InterlinearWord values. An entry of another
// type or without a positive `pos` is dropped: a tap reports the position,
// and one that names no word would act on the wrong one.
QList<InterlinearWord> interlinearWordsFrom(const QVariantList& cells);

// The four fonts of the word cells, by whether the word is selected.
struct InterlinearFonts {
    QFont word;
    QFont wordSelected;
    QFont gloss;
    QFont glossSelected;
};
InterlinearFonts interlinearFonts(const QString& arabicFamily);

// The gloss as its lines: word-wrapped at `maxWidth`, at most `maxLines`,
// what does not fit elided; a line that is one overlong word is elided too.
// An empty gloss shows as "·", so that every cell has the same rows.
QStringList glossLines(const QString& gloss, const QFont& font, qreal maxWidth = InterlinearMetrics::kGlossMaxWidth,
                       int maxLines = InterlinearMetrics::kGlossMaxLines);

// One line of text shaped once, drawn from its glyphs on every paint. It
// stands in a line box of a fixed height with its baseline at the box's
// height × ascent / (ascent + descent), which centres the glyphs in the box
// in proportion to the font's ascent and descent.
struct ShapedLine {
    QString text;
    QFont font;
    QList<QGlyphRun> runs;
    qreal width = 0;      // the advance of the whole line
    qreal boxHeight = 0;  // the line box
    qreal baseline = 0;   // from the top of the line box
    QPointF runOffset;    // from the line box's top-left to the runs' origin

    // Draws the line with its box's top-left at `topLeft`, in the pen's colour.
    void draw(QPainter* painter, QPointF topLeft) const;
};
ShapedLine shapeLine(const QString& text, const QFont& font, Qt::LayoutDirection direction, qreal boxHeight);

// A word cell, measured with its top-left at (0, 0): the Arabic word centred
// on its line, the gloss lines centred under it.
struct WordCell {
    int pos = 0;
    bool selected = false;
    ShapedLine word;
    QList<ShapedLine> gloss;
    QPointF wordTopLeft;
    QList<QPointF> glossTopLefts;
    QSizeF size;
};
WordCell measureWordCell(const InterlinearWord& word, bool selected, const InterlinearFonts& fonts);

// The cells placed in reading order, right to left: the first at the right
// edge of `width`, each next one kCellSpacing to the left of the one before,
// or at the right edge of a new row when it would cross the left edge. A row
// is as tall as its tallest cell, the others centred in it, rows kRowSpacing
// apart. A width of 0 or less (the item not yet sized) keeps one row.
struct CellFlow {
    QList<QRectF> rects; // one per size, in the order given
    qreal height = 0;
    qreal unwrappedWidth = 0;
};
CellFlow flowCells(const QList<QSizeF>& sizes, qreal width);

// The index of the rect that holds `p`, or -1 in a gap or outside.
int cellAt(const QList<QRectF>& rects, QPointF p);

class InterlinearRow : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The words in order: maps {text: string, gloss: string, pos: int}.
    Q_PROPERTY(QVariantList cells READ cells WRITE setCells NOTIFY cellsChanged)
    // The verse number on the rosette; none is shown below 1.
    Q_PROPERTY(int ayah READ ayah WRITE setAyah NOTIFY ayahChanged)
    // The Arabic family of the chosen script.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY primaryColorChanged)
    Q_PROPERTY(QColor glossColor READ glossColor WRITE setGlossColor NOTIFY glossColorChanged)
    Q_PROPERTY(QColor roseColor READ roseColor WRITE setRoseColor NOTIFY roseColorChanged)
    Q_PROPERTY(QColor roseActiveColor READ roseActiveColor WRITE setRoseActiveColor NOTIFY roseActiveColorChanged)
    Q_PROPERTY(QColor digitColor READ digitColor WRITE setDigitColor NOTIFY digitColorChanged)
    // The position of the selected word, -1 for none.
    Q_PROPERTY(int selectedPos READ selectedPos WRITE setSelectedPos NOTIFY selectedPosChanged)
    // The verse is marked: its word cells take a faint tint.
    Q_PROPERTY(bool verseMarked READ verseMarked WRITE setVerseMarked NOTIFY verseMarkedChanged)
    // The verse is the recited or active one: its rosette takes roseActiveColor.
    Q_PROPERTY(bool roseActive READ roseActive WRITE setRoseActive NOTIFY roseActiveChanged)

public:
    explicit InterlinearRow(QQuickItem* parent = nullptr);

    QVariantList cells() const { return cells_; }
    void setCells(const QVariantList& cells);
    int ayah() const { return ayah_; }
    void setAyah(int ayah);
    QString fontFamily() const { return fontFamily_; }
    void setFontFamily(const QString& family);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor primaryColor() const { return primaryColor_; }
    void setPrimaryColor(const QColor& color);
    QColor glossColor() const { return glossColor_; }
    void setGlossColor(const QColor& color);
    QColor roseColor() const { return roseColor_; }
    void setRoseColor(const QColor& color);
    QColor roseActiveColor() const { return roseActiveColor_; }
    void setRoseActiveColor(const QColor& color);
    QColor digitColor() const { return digitColor_; }
    void setDigitColor(const QColor& color);
    int selectedPos() const { return selectedPos_; }
    void setSelectedPos(int pos);
    bool verseMarked() const { return verseMarked_; }
    void setVerseMarked(bool marked);
    bool roseActive() const { return roseActive_; }
    void setRoseActive(bool active);

    // The measured words, and where every cell stands: the words' cells in
    // order, then the rosette's (when there is one).
    const QList<WordCell>& wordCells() const { return words_; }
    const QList<QRectF>& cellRects() const { return flow_.rects; }
    bool hasRosette() const { return ayah_ >= 1; }
    // The cell drawn with the press feedback (-1 for none) and its scale now.
    int pressedCell() const { return feedbackCell_; }
    qreal pressScale() const { return pressScale_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void cellsChanged();
    void ayahChanged();
    void fontFamilyChanged();
    void textColorChanged();
    void primaryColorChanged();
    void glossColorChanged();
    void roseColorChanged();
    void roseActiveColorChanged();
    void digitColorChanged();
    void selectedPosChanged();
    void verseMarkedChanged();
    void roseActiveChanged();

    void wordTapped(int pos, QPointF globalPos);
    void wordSecondaryTapped(int pos, QPointF globalPos);
    void rosetteTapped();
    void rosetteSecondaryTapped(QPointF globalPos);

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void measureAll();
    void measureWord(int pos);
    void reflow();
    bool isRosette(int cell) const { return hasRosette() && cell == static_cast<int>(words_.size()); }
    void paintWordCell(QPainter* painter, const WordCell& cell, QRectF rect) const;
    void startFeedback(int cell);
    void endFeedback();
    void cancelPress();
    void updateCursor(QPointF p);

    QVariantList cells_;
    QList<InterlinearWord> input_;
    int ayah_ = 0;
    QString fontFamily_;
    // Between the start and the end of a QML build: the words are measured
    // once at its end, not for each property as it is set (the cells come
    // before the font family, and shaping them in the fallback font first
    // costs as much again).
    bool building_ = false;
    QColor textColor_ = Qt::black;
    QColor primaryColor_ = Qt::darkGreen;
    QColor glossColor_ = Qt::darkGray;
    QColor roseColor_ = QColor(0xA9, 0x80, 0x3E);
    QColor roseActiveColor_ = Qt::darkGreen;
    QColor digitColor_ = Qt::white;
    int selectedPos_ = -1;
    bool verseMarked_ = false;
    bool roseActive_ = false;

    InterlinearFonts fonts_;
    QList<WordCell> words_;
    CellFlow flow_;

    // A primary press: the cell it began on and where, until release or cancel.
    int pressCell_ = -1;
    QPointF pressPoint_;
    // The feedback outlives the press while the cell grows back.
    int feedbackCell_ = -1;
    qreal pressScale_ = 1;
    QVariantAnimation pressAnimation_;
    bool pointing_ = false;
};

} // namespace kalimor
