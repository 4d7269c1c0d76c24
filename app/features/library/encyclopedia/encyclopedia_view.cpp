/*
 * Reads one article from the repository, fills the list models its view shows, and follows which
 * part is being read. A refresh loads the book when its id differs from the last one loaded:
 * sections are put in chapter order, facts and parts are drawn from them, and chips, cards, family
 * and tabs are derived from those. The article's blocks are built last, since they depend on the
 * cards and parts, and again when the width switches between one and two columns. Scroll signals
 * flow back the other way and set the active part; a jump only moves the list and leaves the
 * active part to that path.
 */
#include "app/features/library/encyclopedia/encyclopedia_view.h"

#include <QVariantMap>

#include <limits>
#include <map>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/theme/fonts.h"

namespace kalimor {

// ---- The lists ---------------------------------------------------------------

QHash<int, QByteArray> EncyclopediaFactList::roleNames() const
{
    // Delegates reach the values by these names, so a new role needs an entry here as well as a
    // case in roleData.
    return {{LabelRole, "label"},         {LabelUpperRole, "labelUpper"}, {ValueArRole, "valueAr"},
            {ValueDeRole, "valueDe"},     {CardValueRole, "cardValue"},   {CardValueArRole, "cardValueAr"},
            {IconRole, "icon"},           {ToneRole, "tone"},             {DividerRole, "divider"}};
}

// Three lists share this row type, so every role answers for every row; a plain fact simply has an
// empty icon and tone.
QVariant EncyclopediaFactList::roleData(const EncyclopediaFactRow& row, int role) const
{
    switch (role) {
    case LabelRole: return row.fact.label;
    case LabelUpperRole: return row.fact.label.toUpper();
    case ValueArRole: return row.fact.valueAr;
    case ValueDeRole: return row.fact.valueDe;
    case CardValueRole: return statCardValue(row.fact);
    case CardValueArRole: return statCardArabicLine(row.fact);
    case IconRole: return row.icon;
    case ToneRole: return row.tone;
    case DividerRole: return row.divider;
    default: return {};
    }
}

QHash<int, QByteArray> EncyclopediaFamilyList::roleNames() const
{
    return {{KindRole, "kind"}, {LabelRole, "label"}, {NodesRole, "nodes"}};
}

QVariant EncyclopediaFamilyList::roleData(const FamilyPiece& piece, int role) const
{
    switch (role) {
    case KindRole: return familyPieceKindName(piece.kind);
    // Upper case is applied only on the way out; the record and its key keep the label as written.
    case LabelRole: return piece.label.toUpper();
    // A piece without members, such as a connector, yields an empty list.
    case NodesRole: {
        QVariantList nodes;
        for (const EncyclopediaFact& fact : piece.members)
            nodes.append(QVariantMap{{QStringLiteral("valueAr"), fact.valueAr},
                                     {QStringLiteral("name"), familyNodeName(fact.valueDe)}});
        return nodes;
    }
    default: return {};
    }
}

QString EncyclopediaFamilyList::keyOf(const FamilyPiece& piece) const
{
    // Pieces without a label (connectors, the subject, the gap) share a key
    // per kind; equal keys are matched in order, which is all a list filled
    // once per article needs.
    return familyPieceKindName(piece.kind) + u':' + piece.label;
}

QHash<int, QByteArray> EncyclopediaPartList::roleNames() const
{
    return {{PartIndexRole, "partIndex"}, {TitleRole, "title"}};
}

QVariant EncyclopediaPartList::roleData(const EncyclopediaPartTab& tab, int role) const
{
    switch (role) {
    case PartIndexRole: return tab.index;
    case TitleRole: return tab.title;
    default: return {};
    }
}

QString encyclopediaBlockKindName(EncyclopediaBlockKind kind)
{
    switch (kind) {
    case EncyclopediaBlockKind::hero: return QStringLiteral("hero");
    case EncyclopediaBlockKind::strip: return QStringLiteral("strip");
    case EncyclopediaBlockKind::part: return QStringLiteral("part");
    case EncyclopediaBlockKind::aside: return QStringLiteral("aside");
    }
    return QStringLiteral("hero");
}

QHash<int, QByteArray> EncyclopediaBlockList::roleNames() const
{
    return {{KindRole, "kind"}, {PartIndexRole, "partIndex"}, {TitleRole, "title"}, {SectionsRole, "sections"}};
}

QVariant EncyclopediaBlockList::roleData(const EncyclopediaBlock& block, int role) const
{
    switch (role) {
    case KindRole: return encyclopediaBlockKindName(block.kind);
    case PartIndexRole: return block.partIndex;
    case TitleRole: return block.title;
    case SectionsRole: {
        QVariantList sections;
        for (const EncyclopediaSectionText& s : block.sections)
            sections.append(QVariantMap{{QStringLiteral("sectionId"), s.sectionId},
                                        {QStringLiteral("arabic"), s.arabic},
                                        {QStringLiteral("german"), s.german},
                                        {QStringLiteral("arabicKey"), s.arabicKey},
                                        {QStringLiteral("germanKey"), s.germanKey},
                                        {QStringLiteral("gap"), s.gap}});
        return sections;
    }
    default: return {};
    }
}

QString EncyclopediaBlockList::keyOf(const EncyclopediaBlock& block) const
{
    // Only parts can occur more than once, so they carry their index in the key. The other kinds
    // appear at most once per article and their name is enough. The keys stay the same when the
    // side column joins or leaves the list.
    if (block.kind == EncyclopediaBlockKind::part)
        return QStringLiteral("part:%1").arg(block.partIndex);
    return encyclopediaBlockKindName(block.kind);
}

// ---- The view's state ------------------------------------------------------------

EncyclopediaViewState::EncyclopediaViewState(QObject* parent) : ScreenController(parent) {}

EncyclopediaViewState::~EncyclopediaViewState()
{
    // Cut here, before the members are destroyed: the connected lambda reaches the blocks and
    // parts, and the base class would drop the connection only after they are gone.
    disconnect(scrollLink_);
}

void EncyclopediaViewState::setBookId(int id)
{
    if (bookId_ == id)
        return;
    // Stored before the refresh is requested, because refresh() compares this id with the one last
    // loaded.
    bookId_ = id;
    Q_EMIT bookIdChanged();
    requestRefresh();
}

void EncyclopediaViewState::setScroller(IndexScrollController* scroller)
{
    if (scroller_ == scroller)
        return;
    // Drops the link to the former scroller, so that only the current one drives the active part.
    // On the first call the handle is still empty and this does nothing. Passing null just
    // detaches.
    disconnect(scrollLink_);
    scroller_ = scroller;
    if (scroller_)
        scrollLink_ = connect(scroller_, &IndexScrollController::visibleItemsChanged, this,
                              [this] { atEdgeVoid("EncyclopediaViewState: scroll", [this] { onScroll(); }); });
    Q_EMIT scrollerChanged();
}

void EncyclopediaViewState::setAvailableWidth(double width)
{
    // qFuzzyCompare works relative to the size of its arguments and is of no use next to zero,
    // which is the starting width. Adding 1.0 to both sides moves the comparison away from it.
    if (qFuzzyCompare(availableWidth_ + 1.0, width + 1.0))
        return;
    // Taken before the width is stored, since twoColumns() is computed from it. A resize that
    // stays within one layout then leaves the block list untouched.
    const bool wasTwo = twoColumns();
    availableWidth_ = width;
    Q_EMIT availableWidthChanged();
    if (wasTwo == twoColumns())
        return;
    Q_EMIT twoColumnsChanged();
    applyBlocks();
}

QString EncyclopediaViewState::titleAr() const
{
    return book_ ? encyclopediaArabicTitle(*book_).value_or(QString()) : QString();
}

QString EncyclopediaViewState::emblem() const
{
    return book_ ? emblemLetter(*book_) : QString();
}

// Searched rather than calculated, because the rows before the parts vary: part 0 is row 1 when
// only the hero precedes it, and row 2 when the strip is there too.
std::optional<int> EncyclopediaViewState::blockOfPart(int index) const
{
    const QList<EncyclopediaBlock>& rows = blocks_.records();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == EncyclopediaBlockKind::part && rows[i].partIndex == index)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void EncyclopediaViewState::refresh()
{
    if (!hasRepo() || loadedFor_ == bookId_)
        return;
    load();
}

void EncyclopediaViewState::load()
{
    Repo& repo = context()->repo();
    // Noted even when no book turns up for the id, so later refreshes do not query for it again.
    loadedFor_ = bookId_;
    // An id of zero or less is not looked up; the rest of the load then runs on empty data and
    // clears every list.
    book_ = bookId_ > 0 ? repo.bookById(bookId_) : std::nullopt;

    std::vector<Section> flat;
    if (book_) {
        // One query for every section, put in the order of the chapters.
        std::map<qint64, std::vector<Section>> byChapter;
        for (Repo::ChapterSection& cs : repo.bookSections(book_->id))
            byChapter[cs.chapterId].push_back(std::move(cs.section));
        // The chapters set the order, while sections within a chapter keep the order the query
        // gave them. A chapter without sections adds nothing, and a section whose chapter is not
        // listed is left out.
        for (const Chapter& chapter : repo.chapters(book_->id)) {
            auto it = byChapter.find(chapter.id);
            if (it != byChapter.end())
                flat.insert(flat.end(), it->second.begin(), it->second.end());
        }
    }
    factRecords_ = articleFacts(flat);
    partRecords_ = articleParts(flat);

    QList<EncyclopediaFactRow> factRows;
    // The position serves as key because labels may repeat. Every row but the last gets a divider:
    // of three facts, rows 0 and 1 have one and row 2 has none.
    for (qsizetype i = 0; i < factRecords_.size(); ++i)
        factRows.append({QString::number(i), factRecords_[i], {}, {}, i + 1 < factRecords_.size()});
    facts_.setRecords(factRows);

    QList<EncyclopediaFactRow> chipRows;
    // The tone can double as the key, since there is at most one gold and one accent chip.
    for (const HeroChip& chip : heroChips(factRecords_))
        chipRows.append({factToneName(chip.tone), chip.fact, {}, factToneName(chip.tone), false});
    chips_.setRecords(chipRows);

    QList<EncyclopediaFactRow> cardRows;
    // The namespace is spelled out because the member function statCards() hides the free one.
    // Each group has its own icon, which makes the icon a unique key.
    for (const StatCard& card : kalimor::statCards(factRecords_))
        cardRows.append({card.icon, card.fact, card.icon, {}, false});
    cards_.setRecords(cardRows);

    family_.setRecords(familyPieces(factRecords_));

    QList<EncyclopediaPartTab> tabs;
    for (size_t i = 0; i < partRecords_.size(); ++i)
        tabs.append({static_cast<int>(i), partRecords_[i].title});
    parts_.setRecords(tabs);

    // Must follow the filling of the cards and parts: the strip row depends on the card count.
    applyBlocks();
    // Assigned directly, so the signal below goes out even when the index was already 0. Both
    // signals come last, as hasFamily and showPartTabs read the counts of lists that must be
    // filled by then.
    activePart_ = 0;
    Q_EMIT articleChanged();
    Q_EMIT activePartChanged();
}

// Builds the rows anew from what is loaded, without touching the repository. Two parts with cards
// give hero, strip, part 0 and part 1 in two columns, and the side column as a fifth row in one
// column. Without a book the list is empty.
void EncyclopediaViewState::applyBlocks()
{
    QList<EncyclopediaBlock> rows;
    if (book_) {
        rows.append({EncyclopediaBlockKind::hero, -1, {}, {}});
        if (cards_.count() > 0)
            rows.append({EncyclopediaBlockKind::strip, -1, {}, {}});
        for (size_t i = 0; i < partRecords_.size(); ++i) {
            EncyclopediaBlock block{EncyclopediaBlockKind::part, static_cast<int>(i), partRecords_[i].title, {}};
            for (const Section& section : partRecords_[i].sections)
                block.sections.append(encyclopediaSectionText(book_->id, section));
            rows.append(block);
        }
        if (!twoColumns())
            rows.append({EncyclopediaBlockKind::aside, -1, {}, {}});
    }
    blocks_.setRecords(rows);
}

void EncyclopediaViewState::onScroll()
{
    if (!scroller_ || partRecords_.empty())
        return;
    // The list drops blocks far above its view as well as far below. One
    // above the topmost item in view has passed the line all the same:
    // without this, scrolling on into the side column at the end of a long
    // article would mark the first part again.
    const QList<VisibleItem>& inView = scroller_->visibleItems();
    // With nothing in view this is 0, and no row index is below 0, so no block is then taken as
    // passed.
    const int topmost = inView.isEmpty() ? 0 : inView.first().index;
    std::vector<std::optional<double>> tops;
    tops.reserve(partRecords_.size());
    for (size_t i = 0; i < partRecords_.size(); ++i) {
        const std::optional<int> block = blockOfPart(static_cast<int>(i));
        // Each part ends up with a measured top, minus infinity when it is unbuilt but above the
        // view, or none when it is unbuilt further down. With row 5 topmost, an unbuilt part in
        // row 2 counts as passed and one in row 9 stays unknown.
        std::optional<double> top = block ? scroller_->builtItemTop(*block) : std::nullopt;
        if (!top && block && *block < topmost)
            top = -std::numeric_limits<double>::infinity();
        tops.push_back(top);
    }
    setActivePart(activePartIndex(tops));
}

double EncyclopediaViewState::lineHeightFor(const QString& family, double pixelSize, double multiple) const
{
    return lineHeightFactor(family, pixelSize, multiple);
}

void EncyclopediaViewState::jumpTo(int index)
{
    atEdgeVoid("EncyclopediaViewState::jumpTo", [&] {
        const std::optional<int> block = blockOfPart(index);
        if (!scroller_ || !block || !scroller_->builtItemTop(*block))
            return;
        scroller_->scrollTo(*block, kJumpAlignment, kJumpMs);
    });
}

void EncyclopediaViewState::setActivePart(int index)
{
    // Scroll signals come far more often than the part changes; this check keeps them from
    // notifying the view each time.
    if (activePart_ == index)
        return;
    activePart_ = index;
    Q_EMIT activePartChanged();
}

} // namespace kalimor
