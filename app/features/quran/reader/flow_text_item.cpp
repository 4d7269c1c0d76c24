/*
 * Shows a run of verses, or the basmala, as one painted item and turns presses on it into word and
 * verse signals. Changes to the text go through rebuild(), which restyles the existing layout or
 * makes a new one; changes to the line geometry go to relayout(), which breaks the lines for the
 * current width and sets the implicit height. Painting and hit tests use the layout and rosettes
 * left by the last relayout(). Both are in paragraph coordinates, so paint() adds the paragraph's
 * origin and hit tests subtract it.
 */
#include "app/features/quran/reader/flow_text_item.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "app/features/quran/reader/mushaf_content.h"
#include "app/features/quran/reader/reader_ornaments.h"
#include "app/theme/app_colors.h"
#include "app/theme/theme_data.h"

namespace kalimor {

namespace {

// The basmala's own line height; the running text takes the script's.
constexpr qreal kBasmalaLineHeight = 1.6;
constexpr qreal kSelectedTintAlpha = 0.22;
// Extra word spacing of the running text and the basmala.
constexpr qreal kWordSpacing = 5;

} // namespace

FlowTextItem::FlowTextItem(QQuickItem* parent) : PaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

FlowTextItem::~FlowTextItem() = default;

void FlowTextItem::setContent(MushafContent* content)
{
    if (content_ == content)
        return;
    // Cut first, or the old content's changes would go on rebuilding this item.
    disconnect(contentLink_);
    content_ = content;
    if (content_)
        contentLink_ = connect(content_, &MushafContent::changed, this, &FlowTextItem::rebuild);
    Q_EMIT contentChanged();
    rebuild();
}

void FlowTextItem::setSurah(int surah)
{
    if (surah_ == surah)
        return;
    surah_ = surah;
    Q_EMIT surahChanged();
    rebuild();
}

void FlowTextItem::setAyahs(const QList<int>& ayahs)
{
    if (ayahs_ == ayahs)
        return;
    ayahs_ = ayahs;
    Q_EMIT ayahsChanged();
    rebuild();
}

void FlowTextItem::setJustify(bool justify)
{
    if (justify_ == justify)
        return;
    justify_ = justify;
    Q_EMIT justifyChanged();
    // No width that relayout() lays out equals -1, so this forces new lines. Without it the
    // unchanged width would end relayout() early and the old alignment would stay.
    laidOutWidth_ = -1;
    relayout();
}

void FlowTextItem::setBasmala(bool basmala)
{
    if (basmala_ == basmala)
        return;
    basmala_ = basmala;
    Q_EMIT basmalaChanged();
    rebuild();
}

void FlowTextItem::setInset(qreal inset)
{
    if (inset_ == inset)
        return;
    inset_ = inset;
    Q_EMIT insetChanged();
    laidOutWidth_ = -1;
    relayout();
}

void FlowTextItem::componentComplete()
{
    PaintedItem::componentComplete();
    // Must come before rebuild(), which returns at once while this is false.
    complete_ = true;
    rebuild();
}

void FlowTextItem::rebuild()
{
    // Bound properties arrive one by one while the item is made; build once.
    if (!complete_)
        return;
    if (!content_) {
        // layoutKey_ keeps its old value, which is why the reuse check below asks for a layout_ as
        // well as an equal key.
        layout_.reset();
        roses_.clear();
        setImplicitHeight(0);
        update();
        return;
    }
    const ReaderStyle& style = content_->style();
    const qreal pixels = basmala_ ? style.basmalaPixelSize : style.arabicPixelSize;
    QFont font(style.arabicFamily);
    // Set in points because QFont takes whole pixels only, and a scaled size can be fractional.
    font.setPointSizeF(pointSizeForPixels(pixels));
    font.setWordSpacing(kWordSpacing);
    FlowStyle flow;
    flow.text = style.text;
    flow.selected = style.primary;
    flow.selectedBackground = withOpacity(style.primary, kSelectedTintAlpha);
    flow.pixelSize = pixels;
    flow.lineHeight = basmala_ ? kBasmalaLineHeight : style.arabicLineHeight;
    // relayout() places no rosettes for the basmala, so it needs no gaps to hold them.
    flow.verseGaps = !basmala_;
    if (basmala_) {
        // The basmala's chosen word keeps the text colour; its tint marks it.
        flow.selected = style.text;
    }
    const QList<FlowWord> words = basmala_ ? content_->basmalaWords() : content_->flowWords(surah_, ayahs_);
    // Most changes (a chosen verse or word, the recited verse, a highlight)
    // change only how the words look: the laid-out text is kept.
    const LayoutKey key{font, pixels, flow.lineHeight, style.fontScale, basmala_};
    // Colours are left out of the key because setColors() hands them to the kept layout. When
    // setLooks() returns false, control falls through to a full build.
    if (layout_ && key == layoutKey_) {
        layout_->setColors(flow.text, flow.selected, flow.selectedBackground);
        if (layout_->setLooks(words)) {
            update();
            return;
        }
    }
    layoutKey_ = key;
    layout_ = std::make_unique<FlowTextLayout>(font, style.fontScale, flow);
    layout_->setWords(words);
    // The new layout has no lines yet. With the old width still stored, relayout() would skip it
    // and paint() would draw nothing.
    laidOutWidth_ = -1;
    relayout();
}

void FlowTextItem::relayout()
{
    if (!layout_)
        return;
    const qreal w = paragraphWidth();
    // Without a usable width nothing is laid out and laidOutWidth_ stays, so the first real width
    // still triggers a layout. An unchanged width only repaints.
    if (w <= 0 || w == laidOutWidth_) {
        update();
        return;
    }
    laidOutWidth_ = w;
    const FlowTextLayout::Align align = basmala_ ? FlowTextLayout::Align::center
                                        : justify_ ? FlowTextLayout::Align::justify
                                                   : FlowTextLayout::Align::right;
    layout_->layout(w, align);
    // Read after layout(), since the rosettes' places follow from where the lines broke.
    roses_ = basmala_ ? QList<RosePos>{} : layout_->roses();
    setImplicitHeight(layout_->height());
    update();
}

void FlowTextItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    PaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only the width decides the line breaks. relayout() itself sets the implicit height, so
    // reacting to a new height would call it again for nothing.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void FlowTextItem::paint(QPainter* painter)
{
    if (!layout_ || !layout_->isLaidOut() || !content_)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QPointF origin = paragraphOrigin();
    layout_->draw(painter, origin);
    const ReaderStyle& style = content_->style();
    for (const RosePos& rose : roses_) {
        // Asked at paint time rather than stored with the rosette, so a change of the active verse
        // needs a repaint but no new layout.
        const bool active = content_->isContextAyah(surah_, rose.ayah) || content_->isPlaying(surah_, rose.ayah);
        paintAyahRosette(painter, origin + rose.rect.center(), rose.ayah,
                         {active ? style.primary : style.gold, style.digit, style.fontScale});
    }
}

std::optional<FlowSegment> FlowTextItem::wordAt(QPointF p) const
{
    if (!layout_)
        return std::nullopt;
    return layout_->wordAt(p - paragraphOrigin());
}

std::optional<int> FlowTextItem::roseAt(QPointF p) const
{
    // Rosettes lie above the words: a tap on one never reaches a word.
    for (const RosePos& rose : roses_) {
        if (rose.rect.contains(p - paragraphOrigin()))
            return rose.ayah;
    }
    return std::nullopt;
}

void FlowTextItem::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    const QPointF global = event->globalPosition();
    // Cleared first, so that a right press or a press on nothing leaves no earlier target for a
    // release to match.
    pressedWord_.reset();
    pressedRose_.reset();
    // Secondary taps are sent on the press, not the release. The event is accepted even when
    // nothing was hit, so a right press does not reach the items below.
    if (event->button() == Qt::RightButton) {
        if (const auto rose = roseAt(p))
            Q_EMIT ayahSecondaryTapped(*rose, global);
        else if (const auto word = wordAt(p))
            Q_EMIT wordSecondaryTapped(word->ayah, word->pos, global);
        event->accept();
        return;
    }
    pressedRose_ = roseAt(p);
    if (!pressedRose_)
        pressedWord_ = wordAt(p);
    if (!pressedRose_ && !pressedWord_) {
        // A press on nothing is left to the views below (the list's flick).
        event->ignore();
        return;
    }
    // Accepting makes this item the mouse grabber, so the release comes here, or
    // mouseUngrabEvent() if another item takes the grab.
    event->accept();
}

void FlowTextItem::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // Both targets are taken and cleared before a signal goes out, so a slot finds no press
    // pending.
    const std::optional<int> rose = std::exchange(pressedRose_, std::nullopt);
    const std::optional<FlowSegment> word = std::exchange(pressedWord_, std::nullopt);
    if (event->button() != Qt::LeftButton)
        return;
    // A press on a rosette counts only when released on the same verse's rosette; otherwise it is
    // dropped and never becomes a word tap.
    if (rose) {
        if (roseAt(p) == rose)
            Q_EMIT ayahTapped(*rose);
        return;
    }
    const std::optional<FlowSegment> now = wordAt(p);
    // Start offsets tell words apart, so moving within one word is still a tap and moving to its
    // neighbour is not.
    if (!word || !now || now->start != word->start)
        return;
    // The choice may bring a rebuild that replaces layout_. now is a copy of the segment, so the
    // signal below still has its numbers.
    if (basmala_ && content_)
        content_->chooseBasmalaWord(now->pos);
    Q_EMIT wordTapped(now->ayah, now->pos, event->globalPosition());
}

void FlowTextItem::mouseUngrabEvent()
{
    // The list took the press over for a flick.
    pressedWord_.reset();
    pressedRose_.reset();
}

void FlowTextItem::hoverMoveEvent(QHoverEvent* event)
{
    const QPointF p = event->position();
    // In the running text only rosettes show the hand, although taps on words are reported there
    // too.
    const bool clickable = roseAt(p).has_value() || (basmala_ && wordAt(p).has_value());
    if (clickable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void FlowTextItem::hoverLeaveEvent(QHoverEvent*)
{
    unsetCursor();
}

} // namespace kalimor
