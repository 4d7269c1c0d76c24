/*
 * Turns a verse's words and glosses into cells that stand side by side from right to left, wraps
 * them into rows, paints them and reports taps on them. The list given to setCells() is filtered
 * into input_, each word is shaped and measured into words_, and flowCells() places the measured
 * sizes as rectangles in flow_. Painting, hit testing and hover all read those rectangles, and a
 * cell's index in them is also its index in words_, with the rosette placed after the last word. A
 * change of words or font measures everything again, while a change of width or verse number just
 * places the cells anew. While QML sets the initial properties, building_ holds all measuring back
 * until componentComplete(). Shaped text is kept in caches shared by all rows.
 */
#include "app/features/quran/reader/interlinear_row.h"

#include <QCache>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMutex>
#include <QPainter>
#include <QStyleHints>
#include <QTextLayout>
#include <QTextOption>
#include <QVariantMap>

#include <algorithm>
#include <utility>

#include "app/features/quran/reader/reader_ornaments.h"
#include "app/theme/theme_data.h"

namespace kalimor {

using M = InterlinearMetrics;

// Entries of another type and words with a position below 1 are dropped, so the result can be
// shorter than `cells` and an index into one is no index into the other. The order of the
// remaining words is kept.
QList<InterlinearWord> interlinearWordsFrom(const QVariantList& cells)
{
    QList<InterlinearWord> out;
    out.reserve(cells.size());
    for (const QVariant& cell : cells) {
        if (cell.metaType() != QMetaType::fromType<InterlinearWord>())
            continue;
        InterlinearWord word = cell.value<InterlinearWord>();
        if (word.pos < 1)
            continue;
        out.append(std::move(word));
    }
    return out;
}

// The selected fonts are copied once family and size are set, so they differ from the plain ones
// in weight alone.
InterlinearFonts interlinearFonts(const QString& arabicFamily)
{
    InterlinearFonts fonts;
    fonts.word = QFont(arabicFamily);
    fonts.word.setPointSizeF(pointSizeForPixels(M::kWordPixels));
    fonts.wordSelected = fonts.word;
    fonts.wordSelected.setWeight(QFont::Bold);
    fonts.gloss = QFont(kLatinFontFamily);
    fonts.gloss.setPointSizeF(pointSizeForPixels(M::kGlossPixels));
    fonts.gloss.setWeight(staticWeightFor(wghtOf(400)));
    fonts.glossSelected = fonts.gloss;
    fonts.glossSelected.setWeight(staticWeightFor(wghtOf(600)));
    return fonts;
}

namespace {

// Breaks a gloss into lines of at most `maxWidth`, cutting with an ellipsis what doesn't fit.
// Suppose the text wraps into three lines and `maxLines` is 2: the first piece runs from starts[0]
// to starts[1], the second takes everything from starts[1] on, elided, and the loop ends there.
QStringList wrapGloss(const QString& gloss, const QFont& font, qreal maxWidth, int maxLines)
{
    // Line breaks and repeated blanks inside the gloss become single blanks, so the wrap depends
    // on the width alone. A gloss with nothing but white space shows a dot and still takes up one
    // line in its cell.
    const QString text = gloss.simplified();
    if (text.isEmpty())
        return {QStringLiteral("·")};
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<int> starts;
    QList<qreal> widths;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(maxWidth);
        starts.append(line.textStart());
        widths.append(line.naturalTextWidth());
    }
    layout.endLayout();

    const QFontMetricsF metrics(font);
    QStringList out;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const bool end = i + 1 == starts.size();
        const bool last = end || out.size() + 1 == maxLines;
        // The last line allowed takes all that is left, elided.
        const QString piece = (last ? text.mid(starts[i]) : text.mid(starts[i], starts[i + 1] - starts[i])).trimmed();
        // A line the wrap left well inside the width needs no eliding, and
        // measuring it again would shape it a second time (most glosses are
        // one short line).
        const bool fits = (end || !last) && widths[i] <= maxWidth - 0.5;
        // Word wrap doesn't break inside a word, so a single word wider than `maxWidth` has a
        // natural width above the limit, fails the test and is elided here.
        out.append(fits ? piece : metrics.elidedText(piece, Qt::ElideRight, maxWidth));
        if (last)
            break;
    }
    return out;
}

} // namespace

// `topLeft` is the corner of the line's box, and runOffset leads from there to where the runs were
// laid out. The glyphs take the painter's current pen, so one shaped line serves every colour.
void ShapedLine::draw(QPainter* painter, QPointF topLeft) const
{
    for (const QGlyphRun& run : runs)
        painter->drawGlyphRun(topLeft + runOffset, run);
}

namespace {

// Shapes one unwrapped line and sets it in a box of the given height, sharing the spare room above
// and below in the proportion of ascent to descent. With a box of 40, an ascent of 15 and a
// descent of 5, the baseline lies at 40 * 15 / 20 = 30 and the runs move down by 30 - 15 = 15,
// which leaves 15 above the glyphs and 5 below.
ShapedLine shapeOnce(const QString& text, const QFont& font, Qt::LayoutDirection direction, qreal boxHeight)
{
    ShapedLine shaped;
    shaped.text = text;
    shaped.font = font;
    shaped.boxHeight = boxHeight;
    QTextLayout layout(text, font);
    // Qt mirrors a plain left alignment in right-to-left text; the absolute flag keeps Arabic
    // lines at the left as well.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // Without a line there is nothing to measure, and the result carries its text, font and box
    // height but no glyph runs.
    if (!line.isValid())
        return shaped;
    shaped.width = line.naturalTextWidth();
    const qreal ascent = line.ascent();
    const qreal descent = line.descent();
    shaped.baseline = ascent + descent > 0 ? boxHeight * ascent / (ascent + descent) : boxHeight;
    shaped.runs = layout.glyphRuns();
    // The runs put the baseline at the line's ascent and start at the line's
    // natural left edge.
    shaped.runOffset = QPointF(-line.naturalTextRect().left(), shaped.baseline - ascent);
    return shaped;
}

// Shaping the words and their glosses is most of the cost of a verse's row,
// and the Quran's words and glosses repeat ("und", "Allah", a particle):
// each text shapes once in a font while the program runs, within the
// caches' bounds. Rows are made on the window's thread, but the lock keeps a
// second caller safe. The shaped lines hold the fonts they were shaped in,
// which go before the application does.
constexpr int kShapedCacheSize = 6000;

// One lock guards both caches. Each entry is inserted at the default cost of 1, so the bound
// counts entries, and QCache drops the least recently used ones beyond it.
struct ShapedCaches {
    QMutex lock;
    QCache<QString, QStringList> glosses{kShapedCacheSize};
    QCache<QString, ShapedLine> lines{kShapedCacheSize};
};

// The caches are made on first use, and the second static registers their clean-up once. The
// routine runs when the application object is destroyed; it empties the caches but leaves the
// objects themselves in place.
ShapedCaches& shapedCaches()
{
    static ShapedCaches caches;
    static const bool emptiedAtExit = [] {
        qAddPostRoutine([] {
            const QMutexLocker locked(&shapedCaches().lock);
            shapedCaches().glosses.clear();
            shapedCaches().lines.clear();
        });
        return true;
    }();
    Q_UNUSED(emptiedAtExit);
    return caches;
}

// Joins everything the result depends on, with a control character between the parts so that the
// end of one can't run into the start of the next. What `a` and `b` mean is up to the caller:
// width and line limit for glosses, direction and box height for shaped lines.
QString cacheKey(const QString& text, const QFont& font, qreal a, qreal b)
{
    return text + QChar(0x1F) + font.key() + QChar(0x1F) + QString::number(a) + QChar(0x1F) + QString::number(b);
}

// Returns the stored value for `key`, or makes and stores it. `cache` must be one of the two in
// shapedCaches(), because that is the lock taken here. A hit is copied while the lock is held,
// since a later insert may delete the stored object.
template <typename Value, typename Make>
Value cached(QCache<QString, Value>& cache, const QString& key, Make&& make)
{
    QMutex& lock = shapedCaches().lock;
    {
        const QMutexLocker locked(&lock);
        if (const Value* hit = cache.object(key))
            return *hit;
    }
    // Made without the lock, so slow shaping holds up no other caller and `make` may itself use
    // the caches without a deadlock. Two callers that miss the same key at once both do the work,
    // and the later insert replaces the earlier one.
    Value value = make();
    const QMutexLocker locked(&lock);
    // The cache owns the new object and may delete it at any later insert, so the caller gets the
    // local value.
    cache.insert(key, new Value(value));
    return value;
}

} // namespace

QStringList glossLines(const QString& gloss, const QFont& font, qreal maxWidth, int maxLines)
{
    return cached(shapedCaches().glosses, cacheKey(gloss, font, maxWidth, maxLines),
                  [&] { return wrapGloss(gloss, font, maxWidth, maxLines); });
}

// The direction is part of the key because the same text can be shaped and ordered differently in
// each direction.
ShapedLine shapeLine(const QString& text, const QFont& font, Qt::LayoutDirection direction, qreal boxHeight)
{
    return cached(shapedCaches().lines, cacheKey(text, font, direction == Qt::RightToLeft ? 1 : 0, boxHeight),
                  [&] { return shapeOnce(text, font, direction, boxHeight); });
}

// Stacks the word above its gloss lines and centres each in a cell as wide as the widest of them
// plus padding. With a word 60 wide, a gloss 40 wide and a padding of 6, the cell is 72 wide, the
// word starts at x = 6 and the gloss at x = 16. The positions are relative to the cell's corner,
// so the cell can be moved without measuring it again.
WordCell measureWordCell(const InterlinearWord& word, bool selected, const InterlinearFonts& fonts)
{
    WordCell cell;
    cell.pos = word.pos;
    cell.selected = selected;
    cell.word = shapeLine(word.text, selected ? fonts.wordSelected : fonts.word, Qt::RightToLeft,
                          M::kWordPixels * M::kWordLineHeight);
    const QFont& glossFont = selected ? fonts.glossSelected : fonts.gloss;
    qreal contentWidth = cell.word.width;
    for (const QString& line : glossLines(word.gloss, glossFont)) {
        cell.gloss.append(shapeLine(line, glossFont, Qt::LeftToRight, M::kGlossPixels * M::kGlossLineHeight));
        contentWidth = std::max(contentWidth, cell.gloss.back().width);
    }
    const qreal width = contentWidth + 2 * M::kPaddingX;
    qreal y = M::kPaddingY;
    cell.wordTopLeft = QPointF((width - cell.word.width) / 2, y);
    y += cell.word.boxHeight;
    for (const ShapedLine& line : cell.gloss) {
        cell.glossTopLefts.append(QPointF((width - line.width) / 2, y));
        y += line.boxHeight;
    }
    cell.size = QSizeF(width, y + M::kPaddingY);
    return cell;
}

// Places cells from the right edge leftwards and returns one rectangle per size, in the same
// order. Take a spacing of 8, a width of 100 and cells 50, 40 and 30 wide: the first starts at x =
// 50, the second fits since 50 + 8 + 40 = 98 and starts at x = 2, and the third would need 136, so
// it opens a new row at x = 70. A width of zero or less puts all cells on one row.
CellFlow flowCells(const QList<QSizeF>& sizes, qreal width)
{
    CellFlow flow;
    // Summed in the order the row below sums it, so that the unwrapped width
    // given back as the width keeps every cell on one row.
    for (qsizetype i = 0; i < sizes.size(); ++i)
        flow.unwrappedWidth = (i == 0 ? 0 : flow.unwrappedWidth + M::kCellSpacing) + sizes[i].width();
    const qreal right = width > 0 ? width : flow.unwrappedWidth;

    // Which row each cell falls in and the x it takes there, then the rows'
    // heights to place them vertically.
    struct Row {
        // A row holds the cells [first, end); `end` grows with every cell added.
        qsizetype first = 0;
        qsizetype end = 0;
        qreal height = 0;
    };
    QList<Row> rows;
    qreal used = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QSizeF& s = sizes[i];
        // The wrap test comes before the cell is placed, so every row gets at least one cell. A
        // cell wider than the whole width has a row to itself and reaches past the left edge.
        const bool startsRow = rows.isEmpty() || (width > 0 && used + M::kCellSpacing + s.width() > width);
        if (startsRow) {
            rows.append({i, i, 0});
            used = 0;
        } else {
            used += M::kCellSpacing;
        }
        flow.rects.append(QRectF(right - used - s.width(), 0, s.width(), s.height()));
        used += s.width();
        rows.back().end = i + 1;
        rows.back().height = std::max(rows.back().height, s.height());
    }
    // Lower cells are centred in their row: in a row 60 high that starts at 100, a cell 40 high
    // gets its top at 110.
    qreal top = 0;
    for (const Row& row : rows) {
        for (qsizetype i = row.first; i < row.end; ++i)
            flow.rects[i].moveTop(top + (row.height - flow.rects[i].height()) / 2);
        top += row.height + M::kRowSpacing;
    }
    // The loop adds a spacing after the last row too, which is taken off again here.
    flow.height = rows.isEmpty() ? 0 : top - M::kRowSpacing;
    return flow;
}

// Left and top edges belong to a cell, right and bottom edges don't, so a point where two cells
// touch hits just one of them. A point in the spacing between cells gives -1.
int cellAt(const QList<QRectF>& rects, QPointF p)
{
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const QRectF& r = rects[i];
        if (r.left() <= p.x() && p.x() < r.right() && r.top() <= p.y() && p.y() < r.bottom())
            return static_cast<int>(i);
    }
    return -1;
}

InterlinearRow::InterlinearRow(QQuickItem* parent) : PaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    pressAnimation_.setDuration(M::kPressMs);
    pressAnimation_.setEasingCurve(QEasingCurve::OutQuart);
    connect(&pressAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        pressScale_ = value.toReal();
        update();
    });
    connect(&pressAnimation_, &QVariantAnimation::finished, this, [this] {
        // While the press is held, the end of the shrinking keeps feedbackCell_, so the cell stays
        // small. Once pressCell_ is cleared, the end of the return to full size lets the cell go.
        if (pressCell_ < 0)
            feedbackCell_ = -1;
    });
    measureAll();
}

void InterlinearRow::setCells(const QVariantList& cells)
{
    if (cells == cells_)
        return;
    cells_ = cells;
    input_ = interlinearWordsFrom(cells);
    // A press is remembered as an index into the old cells, so it is dropped before the new ones
    // are measured.
    cancelPress();
    measureAll();
    Q_EMIT cellsChanged();
}

void InterlinearRow::setAyah(int ayah)
{
    if (ayah == ayah_)
        return;
    // The verse number affects the rosette but not the words, so their measurements are kept and
    // the cells are just placed again.
    ayah_ = ayah;
    cancelPress();
    reflow();
    Q_EMIT ayahChanged();
}

void InterlinearRow::setFontFamily(const QString& family)
{
    if (family == fontFamily_)
        return;
    fontFamily_ = family;
    measureAll();
    Q_EMIT fontFamilyChanged();
}

// The colour and flag setters only repaint: none of them moves a cell.
#define KALIMOR_INTERLINEAR_LOOK_SETTER(setter, member, type, signal)                                           \
    void InterlinearRow::setter(type value)                                                                     \
    {                                                                                                           \
        if (value == member)                                                                                    \
            return;                                                                                             \
        member = value;                                                                                         \
        update();                                                                                               \
        Q_EMIT signal();                                                                                        \
    }
KALIMOR_INTERLINEAR_LOOK_SETTER(setTextColor, textColor_, const QColor&, textColorChanged)
KALIMOR_INTERLINEAR_LOOK_SETTER(setPrimaryColor, primaryColor_, const QColor&, primaryColorChanged)
KALIMOR_INTERLINEAR_LOOK_SETTER(setGlossColor, glossColor_, const QColor&, glossColorChanged)
KALIMOR_INTERLINEAR_LOOK_SETTER(setRoseColor, roseColor_, const QColor&, roseColorChanged)
KALIMOR_INTERLINEAR_LOOK_SETTER(setRoseActiveColor, roseActiveColor_, const QColor&, roseActiveColorChanged)
KALIMOR_INTERLINEAR_LOOK_SETTER(setDigitColor, digitColor_, const QColor&, digitColorChanged)
KALIMOR_INTERLINEAR_LOOK_SETTER(setVerseMarked, verseMarked_, bool, verseMarkedChanged)
KALIMOR_INTERLINEAR_LOOK_SETTER(setRoseActive, roseActive_, bool, roseActiveChanged)
#undef KALIMOR_INTERLINEAR_LOOK_SETTER

void InterlinearRow::setSelectedPos(int pos)
{
    if (pos == selectedPos_)
        return;
    const int previous = selectedPos_;
    // Set before measuring, because measureWord() compares with it: going from 3 to 5, word 3 is
    // measured plain and word 5 selected. A position that no word has measures nothing.
    selectedPos_ = pos;
    // The selected word is drawn heavier and so is wider: only the two
    // words concerned are measured again.
    measureWord(previous);
    measureWord(pos);
    reflow();
    Q_EMIT selectedPosChanged();
}

// QML calls this before it assigns the initial properties. Without the flag, each of those
// assignments could measure the whole row.
void InterlinearRow::classBegin()
{
    PaintedItem::classBegin();
    building_ = true;
}

void InterlinearRow::componentComplete()
{
    // Cleared first, or measureAll() would return without doing anything.
    building_ = false;
    measureAll();
    PaintedItem::componentComplete();
}

// Rebuilds words_ with one entry for each entry of input_, in the same order. measureWord() and
// the tap handlers rely on that match.
void InterlinearRow::measureAll()
{
    if (building_)
        return;
    fonts_ = interlinearFonts(fontFamily_);
    words_.clear();
    words_.reserve(input_.size());
    for (const InterlinearWord& word : input_)
        words_.append(measureWordCell(word, word.pos == selectedPos_, fonts_));
    reflow();
}

void InterlinearRow::measureWord(int pos)
{
    // While building, input_ may already be filled and words_ not yet, so the index below would
    // have no entry to write to.
    if (building_)
        return;
    for (qsizetype i = 0; i < input_.size(); ++i) {
        if (input_[i].pos == pos)
            words_[i] = measureWordCell(input_[i], pos == selectedPos_, fonts_);
    }
}

// Places the cells at the item's current width from the sizes already measured; no text is shaped
// here.
void InterlinearRow::reflow()
{
    if (building_)
        return;
    QList<QSizeF> sizes;
    sizes.reserve(words_.size() + 1);
    for (const WordCell& cell : words_)
        sizes.append(cell.size);
    // The rosette is appended last, so the indexes before it match words_.
    if (hasRosette()) {
        const qreal side = ayahRosetteSide(ayah_, 1);
        sizes.append(QSizeF(side, side));
    }
    flow_ = flowCells(sizes, width());
    // If the item has no explicit width, this resizes it and comes back here through
    // geometryChange(). That settles, because the unwrapped width doesn't depend on the item's
    // width. flow_ is already complete by then.
    setImplicitSize(flow_.unwrappedWidth, flow_.height);
    update();
}

void InterlinearRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    PaintedItem::geometryChange(newGeometry, oldGeometry);
    // The height follows from the flow, so a change of height alone needs no new placing.
    if (newGeometry.width() != oldGeometry.width())
        reflow();
}

void InterlinearRow::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    for (qsizetype i = 0; i < flow_.rects.size(); ++i) {
        const QRectF rect = flow_.rects[i];
        painter->save();
        // The pressed cell is scaled about its own centre; the rectangles in flow_ stay as they
        // are, so hit testing ignores the shrinking. Saving and restoring around each cell keeps
        // the scale off the next one.
        if (i == feedbackCell_ && pressScale_ != 1) {
            painter->translate(rect.center());
            painter->scale(pressScale_, pressScale_);
            painter->translate(-rect.center());
        }
        if (isRosette(static_cast<int>(i)))
            paintAyahRosette(painter, rect.center(), ayah_,
                             {roseActive_ ? roseActiveColor_ : roseColor_, digitColor_, 1});
        else
            paintWordCell(painter, words_[i], rect);
        painter->restore();
    }
}

// Selection takes precedence over the verse's mark, so the selected word of a marked verse gets
// the stronger fill and the border instead of the faint tint.
void InterlinearRow::paintWordCell(QPainter* painter, const WordCell& cell, QRectF rect) const
{
    if (cell.selected) {
        QColor fill = primaryColor_;
        fill.setAlphaF(0.24f);
        QColor border = primaryColor_;
        border.setAlphaF(0.9f);
        // The border lies inside the cell, as a Rectangle's does.
        const qreal inset = M::kSelectedBorder / 2;
        // A pen is centred on its path, so the rectangle and its radius shrink by half the border:
        // with a border of 2 both go in by 1, and the outer edge falls on the cell's own.
        painter->setPen(QPen(border, M::kSelectedBorder));
        painter->setBrush(fill);
        painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), M::kRadius - inset, M::kRadius - inset);
    } else if (verseMarked_) {
        QColor fill = primaryColor_;
        fill.setAlphaF(0.06f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(rect, M::kRadius, M::kRadius);
    }
    const QPointF origin = rect.topLeft();
    painter->setPen(cell.selected ? primaryColor_ : textColor_);
    cell.word.draw(painter, origin + cell.wordTopLeft);
    painter->setPen(cell.selected ? primaryColor_ : glossColor_);
    for (qsizetype i = 0; i < cell.gloss.size(); ++i)
        cell.gloss[i].draw(painter, origin + cell.glossTopLefts[i]);
}

// Starts from the current scale, so a press during the return of an earlier one goes on without a
// jump.
void InterlinearRow::startFeedback(int cell)
{
    feedbackCell_ = cell;
    pressAnimation_.stop();
    pressAnimation_.setStartValue(pressScale_);
    pressAnimation_.setEndValue(M::kPressedScale);
    pressAnimation_.start();
}

// Callers clear pressCell_ before calling this, because the finished handler lets the cell go only
// when no press is held. Until then feedbackCell_ stays set, so that paint() still scales the
// right cell.
void InterlinearRow::endFeedback()
{
    if (feedbackCell_ < 0)
        return;
    pressAnimation_.stop();
    pressAnimation_.setStartValue(pressScale_);
    pressAnimation_.setEndValue(qreal(1));
    pressAnimation_.start();
}

void InterlinearRow::cancelPress()
{
    pressCell_ = -1;
    if (feedbackCell_ < 0)
        return;
    // The cells may have moved or gone: drop the feedback at once.
    pressAnimation_.stop();
    // Stopping an animation early doesn't emit finished(), so the cell and the scale are reset by
    // hand.
    feedbackCell_ = -1;
    pressScale_ = 1;
    update();
}

void InterlinearRow::mousePressEvent(QMouseEvent* event)
{
    const int cell = cellAt(flow_.rects, event->position());
    // An ignored press goes on to the items beneath, so the gaps between cells don't block them.
    if (cell < 0 || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        event->ignore();
        return;
    }
    event->accept();
    // A secondary tap is reported at the press, not the release, and leaves the state of a primary
    // press alone. The handler may change the cells, so nothing here is read after the signal.
    if (event->button() == Qt::RightButton) {
        if (isRosette(cell))
            Q_EMIT rosetteSecondaryTapped(event->globalPosition());
        else
            Q_EMIT wordSecondaryTapped(words_[cell].pos, event->globalPosition());
        return;
    }
    pressCell_ = cell;
    pressPoint_ = event->position();
    startFeedback(cell);
}

// Moves count while a primary press is held. Once dropped, the press doesn't come back when the
// pointer returns to the cell.
void InterlinearRow::mouseMoveEvent(QMouseEvent* event)
{
    if (pressCell_ < 0)
        return;
    // A press that drifts off its cell or past the drag distance is not a
    // tap, as with the other pressable cards.
    const QPointF moved = event->position() - pressPoint_;
    // The distance is the sum of both directions: with a drag distance of 10, a move of 6 across
    // and 5 down makes 11 and ends the press.
    if (cellAt(flow_.rects, event->position()) != pressCell_
        || moved.manhattanLength() > QGuiApplication::styleHints()->startDragDistance()) {
        pressCell_ = -1;
        endFeedback();
    }
}

void InterlinearRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves a held primary press as it is.
    if (event->button() != Qt::LeftButton || pressCell_ < 0)
        return;
    // The press is taken and cleared in one step, so endFeedback() and the signal handlers find no
    // press held.
    const int pressed = std::exchange(pressCell_, -1);
    endFeedback();
    if (cellAt(flow_.rects, event->position()) != pressed)
        return;
    // Emitted last: a handler may change this row's cells.
    if (isRosette(pressed))
        Q_EMIT rosetteTapped();
    else
        Q_EMIT wordTapped(words_[pressed].pos, event->globalPosition());
}

void InterlinearRow::mouseUngrabEvent()
{
    // A flick took the pointer over.
    if (pressCell_ < 0)
        return;
    // A release has already cleared this, so an ungrab that follows one returns above and starts
    // no second animation.
    pressCell_ = -1;
    endFeedback();
}

// Shows the pointing hand over any cell, the rosette included. The cursor is touched only when the
// answer changes, not at every hover move.
void InterlinearRow::updateCursor(QPointF p)
{
    const bool pointing = cellAt(flow_.rects, p) >= 0;
    if (pointing == pointing_)
        return;
    pointing_ = pointing;
    if (pointing)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void InterlinearRow::hoverEnterEvent(QHoverEvent* event)
{
    updateCursor(event->position());
}

void InterlinearRow::hoverMoveEvent(QHoverEvent* event)
{
    updateCursor(event->position());
}

void InterlinearRow::hoverLeaveEvent(QHoverEvent*)
{
    // Reset together with the cursor, so that the next hover over a cell counts as a change and
    // sets the hand again.
    pointing_ = false;
    unsetCursor();
}

} // namespace kalimor
