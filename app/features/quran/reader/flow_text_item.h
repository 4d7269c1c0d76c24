#pragma once

// The running Arabic text of verses as the reader shows it: one painted
// right-to-left paragraph (FlowTextLayout) with each verse's rosette in the
// gap after its last word, the tints of recited, context and highlighted
// verses, and the selected word in the primary colour, bold and underlined.
// The rosettes are painted with the text, at the places the laid-out lines
// give, so they never lag a frame behind a reflow.
//
// In basmala mode it shows the words of 1:1, centred, without gaps or
// rosettes; a tap on a word chooses it (MushafContent::chooseBasmalaWord).

#include <QList>
#include <QPointer>
#include "app/ui/painted_item.h"
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/features/quran/reader/flow_text_layout.h"
#include "app/features/quran/reader/mushaf_content.h"

namespace kalimor {

class FlowTextItem : public PaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlowText)
    Q_PROPERTY(kalimor::MushafContent* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(int surah READ surah WRITE setSurah NOTIFY surahChanged)
    Q_PROPERTY(QList<int> ayahs READ ayahs WRITE setAyahs NOTIFY ayahsChanged)
    // Justified (the arabic layout) or aligned to the right (the translation layout).
    Q_PROPERTY(bool justify READ justify WRITE setJustify NOTIFY justifyChanged)
    Q_PROPERTY(bool basmala READ basmala WRITE setBasmala NOTIFY basmalaChanged)
    // Room on either side of the paragraph, inside the item: the swash of a
    // line's last letter and a rosette left of a line's last word reach past
    // the paragraph's edge, and a painted item shows nothing outside itself.
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY insetChanged)

public:
    explicit FlowTextItem(QQuickItem* parent = nullptr);
    ~FlowTextItem() override;

    MushafContent* content() const { return content_; }
    void setContent(MushafContent* content);
    int surah() const { return surah_; }
    void setSurah(int surah);
    QList<int> ayahs() const { return ayahs_; }
    void setAyahs(const QList<int>& ayahs);
    bool justify() const { return justify_; }
    void setJustify(bool justify);
    bool basmala() const { return basmala_; }
    void setBasmala(bool basmala);
    qreal inset() const { return inset_; }
    void setInset(qreal inset);

    void paint(QPainter* painter) override;

    // The paragraph and its rosettes, in the paragraph's coordinates, whose
    // origin lies at `paragraphOrigin()` in the item.
    const FlowTextLayout* flowLayout() const { return layout_.get(); }
    QList<RosePos> roses() const { return roses_; }
    QPointF paragraphOrigin() const { return QPointF(inset_, 0); }
    qreal paragraphWidth() const { return std::max<qreal>(0, width() - 2 * inset_); }
    // The word (verse, position) under `p`, in the item's coordinates, or none.
    std::optional<FlowSegment> wordAt(QPointF p) const;
    // The verse whose rosette holds `p`, or none.
    std::optional<int> roseAt(QPointF p) const;

Q_SIGNALS:
    void contentChanged();
    void surahChanged();
    void ayahsChanged();
    void justifyChanged();
    void basmalaChanged();
    void insetChanged();
    void wordTapped(int ayah, int pos, QPointF globalPos);
    void wordSecondaryTapped(int ayah, int pos, QPointF globalPos);
    void ayahTapped(int ayah);
    void ayahSecondaryTapped(int ayah, QPointF globalPos);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    // Remakes the paragraph from the content (words, tints, fonts).
    void rebuild();
    // Lays the paragraph out at the item's width and places the rosettes.
    void relayout();

    QPointer<MushafContent> content_;
    QMetaObject::Connection contentLink_;
    int surah_ = 1;
    QList<int> ayahs_;
    bool justify_ = true;
    bool basmala_ = false;
    qreal inset_ = 0;
    bool complete_ = false;
    std::unique_ptr<FlowTextLayout> layout_;
    // What the laid-out text was made with; the same key keeps it.
    struct LayoutKey {
        QFont font;
        qreal pixels = 0;
        qreal lineHeight = 0;
        qreal scale = 0;
        bool basmala = false;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey layoutKey_;
    QList<RosePos> roses_;
    qreal laidOutWidth_ = -1;
    // What the primary press landed on, to be matched on release.
    std::optional<FlowSegment> pressedWord_;
    std::optional<int> pressedRose_;
};

} // namespace kalimor
