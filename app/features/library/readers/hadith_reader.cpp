/*
 * Supplies the shared reader base with one hadith collection: its items, its groups (the
 * divisions), its jump targets (hadith ids) and its search matches. loadItems builds `layout_`,
 * and the id index, the rows and the table of divisions are all derived from it, so item indices
 * agree between them. Texts arrive later through `texts_`, row by row or all together at the first
 * search. Pane sizes are not stored but computed from the width, the table and the open commentary
 * whenever they are asked for.
 */
#include "app/features/library/readers/hadith_reader.h"

#include <QStringList>

#include "app/core/edge.h"
#include "app/data/repo.h"

namespace kalimor {

HadithReaderScreenState::HadithReaderScreenState(QObject* parent)
    : ReaderScreenBase(ReaderTargetKind::hadith, parent), items_(this), divisions_(this)
{
    items_.setTexts(&texts_);
    // Whether there is a table and whether a panel is open both move the panes.
    connect(this, &ReaderScreenBase::bookChanged, this, &HadithReaderScreenState::panesChanged);
    connect(this, &HadithReaderScreenState::sharhChanged, this, &HadithReaderScreenState::panesChanged);
}

void HadithReaderScreenState::setViewWidth(double width)
{
    // qFuzzyCompare works relative to the size of its arguments and is no use near 0, where
    // `viewWidth_` starts; adding 1 to both sides avoids that.
    if (qFuzzyCompare(viewWidth_ + 1, width + 1))
        return;
    viewWidth_ = width;
    Q_EMIT panesChanged();
}

HadithPanes HadithReaderScreenState::panes() const
{
    return computeHadithPanes({viewWidth_, showDivisionTable(), sharh_.has_value()});
}

void HadithReaderScreenState::toggleTableOverlay()
{
    // Works from what is shown, not from the stored flag, which can still be true after the reader
    // grew wide enough to dock the table. A toggle then clears the flag, so the overlay does not
    // reappear when the reader narrows.
    tableOverlayOpen_ = !tableOverlayShown() && tableCollapsed();
    Q_EMIT panesChanged();
}

void HadithReaderScreenState::closeTableOverlay()
{
    if (!tableOverlayOpen_)
        return;
    tableOverlayOpen_ = false;
    Q_EMIT panesChanged();
}

QString HadithReaderScreenState::byline() const
{
    if (!book())
        return {};
    QStringList parts;
    // Empty parts are left out, so a book with only a source shows no stray separator.
    if (!book()->author.isEmpty())
        parts.append(book()->author);
    if (!book()->source.isEmpty())
        parts.append(book()->source);
    return parts.join(QStringLiteral(" · "));
}

void HadithReaderScreenState::loadItems(Repo& repo, const Book& book)
{
    const std::vector<QString> divisions = repo.hadithDivisions(book.id);
    std::vector<std::vector<Hadith>> perDivision;
    std::vector<Hadith> undivided;
    if (isUndivided(divisions)) {
        undivided = repo.hadithHeads(book.id);
    } else {
        perDivision.reserve(divisions.size());
        for (const QString& d : divisions)
            perDivision.push_back(repo.hadithHeads(book.id, d));
    }
    layout_ = buildHadithLayout(divisions, perDivision, undivided);

    // A read that fails is logged and not kept: the row shows no text, and
    // it is read again when the row is shown again.
    texts_.reset([this](qint64 id) {
        return atEdge("HadithReaderScreenState: hadith text",
                      [&] { return context() ? context()->repo().hadithById(id) : std::nullopt; });
    });
    hadithIndex_.clear();
    searchTexts_.clear();
    for (std::size_t i = 0; i < layout_.items.size(); ++i) {
        const HadithItem& item = layout_.items[i];
        // emplace keeps the first entry for an id, so a hadith listed twice would be jumped to at
        // its earlier place.
        if (item.hadith)
            hadithIndex_.emplace(item.hadith->id, static_cast<int>(i));
    }

    // The rows are handed over only now, when `texts_` has its reader, because the view may ask
    // for a row's text as soon as the records are set.
    items_.setRecords(hadithRows(layout_));
    QList<DivisionEntry> entries;
    for (std::size_t i = 0; i < layout_.divisions.size(); ++i)
        entries.append({static_cast<int>(i), divisionLabel(layout_.divisions[i])});
    divisions_.setRecords(entries);
}

void HadithReaderScreenState::clearItems()
{
    closeSharh();
    layout_ = {};
    hadithIndex_.clear();
    searchTexts_.clear();
    // The rows go before their texts are forgotten, so no row is left asking an emptied store.
    items_.setRecords({});
    texts_.reset();
    divisions_.setRecords({});
}

// Does not check `index`: the base passes only indices it has tested against itemCount() or got
// from itemOfTarget().
qint64 HadithReaderScreenState::groupOfItem(int index) const
{
    return layout_.items[static_cast<std::size_t>(index)].divisionIndex;
}

std::optional<qint64> HadithReaderScreenState::firstGroup() const
{
    if (layout_.items.empty())
        return std::nullopt;
    return layout_.items.front().divisionIndex;
}

std::optional<int> HadithReaderScreenState::itemOfTarget(qint64 id) const
{
    const auto it = hadithIndex_.find(id);
    if (it == hadithIndex_.end())
        return std::nullopt;
    return it->second;
}

std::optional<qint64> HadithReaderScreenState::targetOfItem(int index) const
{
    if (index < 0 || index >= itemCount())
        return std::nullopt;
    const HadithItem& item = layout_.items[static_cast<std::size_t>(index)];
    if (!item.hadith)
        return std::nullopt;
    return item.hadith->id;
}

std::optional<int> HadithReaderScreenState::headerOfGroup(qint64 group) const
{
    // An undivided collection has items of group 0 but no headers, so group 0 yields nothing there
    // and goToGroup() stays put.
    if (group < 0 || static_cast<std::size_t>(group) >= layout_.divisionHeaders.size())
        return std::nullopt;
    return layout_.divisionHeaders[static_cast<std::size_t>(group)];
}

QList<int> HadithReaderScreenState::matchingItems(const SearchNeedle& needle) const
{
    // Differing sizes mean the folded texts have not been made since the last load, which cleared
    // them. Headers get an entry too, so that position i means the same item in both vectors.
    if (searchTexts_.size() != layout_.items.size()) {
        readAllTexts();
        searchTexts_.clear();
        searchTexts_.reserve(layout_.items.size());
        for (const HadithItem& item : layout_.items) {
            // The texts go into a copy, so the items in `layout_` stay without them.
            HadithItem whole = item;
            if (item.hadith)
                whole.hadith = texts_.of(*item.hadith);
            searchTexts_.push_back(searchTextOf(whole, layout_.divisions));
        }
    }
    QList<int> found;
    for (std::size_t i = 0; i < searchTexts_.size(); ++i) {
        // A needle found in a division's name hits each hadith listed under it, since every hadith
        // carries that name in its search text; the header itself is never a match.
        if (layout_.items[i].hadith && hadithMatches(searchTexts_[i], needle.folded))
            found.append(static_cast<int>(i));
    }
    return found;
}

void HadithReaderScreenState::readAllTexts() const
{
    // One query per division, as the list was read, rather than one per hadith.
    if (!context() || !book())
        return;
    Repo& repo = context()->repo();
    const auto keep = [this](std::vector<Hadith> hadiths) {
        for (Hadith& h : hadiths) {
            // Texts already read are left alone: keep() would assign over the very objects of()
            // has returned references to.
            if (!texts_.has(h.id))
                texts_.keep(std::move(h));
        }
    };
    // `layout_.divisions` is also empty when the only division is the NULL one, so this makes the
    // same choice as isUndivided() did in loadItems.
    if (layout_.divisions.empty()) {
        keep(repo.hadiths(book()->id));
        return;
    }
    for (const QString& d : layout_.divisions)
        keep(repo.hadiths(book()->id, d));
}

void HadithReaderScreenState::goToHadith(qint64 hadithId, bool animate)
{
    atEdgeVoid("HadithReaderScreenState::goToHadith", [&] { goToTarget(hadithId, animate); });
}

void HadithReaderScreenState::goToDivision(int divisionIndex)
{
    closeTableOverlay();
    atEdgeVoid("HadithReaderScreenState::goToDivision", [&] { goToGroup(divisionIndex); });
}

void HadithReaderScreenState::openSharh(int index)
{
    if (!isForty() || index < 0 || index >= itemCount())
        return;
    const HadithItem& item = layout_.items[static_cast<std::size_t>(index)];
    if (!item.hadith)
        return;
    // Copies the hadith, replacing one already open. The signal also moves the panes, through the
    // connection made in the constructor.
    sharh_ = item.hadith;
    Q_EMIT sharhChanged();
}

void HadithReaderScreenState::closeSharh()
{
    if (!sharh_)
        return;
    sharh_.reset();
    Q_EMIT sharhChanged();
}

} // namespace kalimor
