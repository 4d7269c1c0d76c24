/*
 * Turns the text typed into the palette into a flat list of group headers and hits, tracks which
 * hit is selected, and runs one of them. A text change restarts a timer whose timeout rebuilds
 * hits and rows together, while opening, refreshing, flushing and Enter rebuild directly.
 * Selection is held as an index into the hits, not the rows, so headers are never selectable and
 * the row has to be looked up. Running a hit uses up the opening until the next reset.
 */
#include "app/features/shell/palette/command_palette.h"

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/data_providers.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"
#include "app/theme/category_colors.h"
#include "app/theme/theme.h"

namespace kalimor {

QHash<int, QByteArray> PaletteRowList::roleNames() const
{
    return {{IsHeaderRole, "isHeader"}, {LabelRole, "label"},     {HitIndexRole, "hitIndex"}, {IconRole, "icon"},
            {TitleRole, "title"},       {CaptionRole, "caption"}, {TintRole, "tint"}};
}

QVariant PaletteRowList::roleData(const PaletteRow& row, int role) const
{
    switch (role) {
    case IsHeaderRole: return row.header;
    case LabelRole: return row.label;
    case HitIndexRole: return row.hitIndex;
    case IconRole: return row.icon;
    case TitleRole: return row.title;
    case CaptionRole: return row.caption;
    case TintRole: return row.tint;
    default: return {};
    }
}

QString PaletteRowList::keyOf(const PaletteRow& row) const
{
    // A row that stays across keystrokes keeps its delegate; two equal hits
    // in one list are matched in order.
    return row.header ? QStringLiteral("h|") + row.label : row.icon + QLatin1Char('|') + row.title + QLatin1Char('|') + row.caption;
}

CommandPaletteState::CommandPaletteState(QObject* parent) : ScreenController(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { atEdgeVoid("palette: rebuild", [this] { rebuild(); }); });
}

void CommandPaletteState::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    Q_EMIT textChanged();
    // Runs before the new list exists, so until the rebuild this selects the first hit of the old
    // one.
    setSelected(0);
    settle_.start();
}

// With six found hits and the closing full-search action, this gives 6 while `hitCount` gives 7.
int CommandPaletteState::countedHits() const
{
    const QString actions = S::paletteGroupActions();
    return static_cast<int>(
        std::count_if(hits_.begin(), hits_.end(), [&](const PaletteHit& h) { return h.group != actions; }));
}

QString CommandPaletteState::countLabel() const
{
    return QString::number(countedHits()) + S::paletteHitsSuffix();
}

void CommandPaletteState::reset()
{
    // A rebuild still pending from the last opening would only repeat the one made below.
    settle_.stop();
    spent_ = false;
    pointer_.reset();
    catalog_.reset();
    if (!text_.isEmpty()) {
        // Cleared directly, since `setText` would start the timer again.
        text_.clear();
        Q_EMIT textChanged();
    }
    setSelected(0);
    atEdgeVoid("palette: reset", [this] { rebuild(); });
}

void CommandPaletteState::refresh()
{
    catalog_.reset();
    rebuild();
}

void CommandPaletteState::flush()
{
    if (!settle_.isActive())
        return;
    settle_.stop();
    atEdgeVoid("palette: rebuild", [this] { rebuild(); });
}

void CommandPaletteState::rebuild()
{
    Repo* repo = context() && context()->ready() ? &context()->repo() : nullptr;
    // Kept across keystrokes; only `reset` and `refresh` drop it, so names changed in the
    // repository show up after one of those.
    if (repo && !catalog_)
        catalog_ = PaletteCatalog::read(*repo);
    hits_ = repo ? paletteResults(repo, *catalog_, text_) : QList<PaletteHit>();
    QList<PaletteRow> rows;
    QString group;
    for (qsizetype i = 0; i < hits_.size(); ++i) {
        const PaletteHit& hit = hits_[i];
        // Groups are runs of neighbouring hits: groups A, A, B give the rows header, 0, 1, header,
        // 2, so hit 2 sits in row 4.
        if (i == 0 || hit.group != group) {
            group = hit.group;
            PaletteRow header;
            header.header = true;
            header.label = group.toUpper();
            rows.append(header);
        }
        PaletteRow row;
        row.hitIndex = static_cast<int>(i);
        row.icon = hit.icon;
        row.title = hit.title;
        row.caption = hit.caption;
        row.tint = tintOf(hit);
        rows.append(row);
    }
    rows_.setRecords(rows);
    // A shorter list pulls the selection to its last hit: index 5 with three hits becomes 2, and
    // an empty list gives 0.
    if (selected_ >= hitCount())
        setSelected(std::max(0, hitCount() - 1));
    Q_EMIT hitsChanged();
    // Sent even when the index stays the same, because the headers before that hit may have
    // changed.
    Q_EMIT selectedRowChanged();
}

QColor CommandPaletteState::tintOf(const PaletteHit& hit) const
{
    if (hit.tintSlug)
        if (const auto color = categoryColor(*hit.tintSlug))
            return *color;
    return context() ? context()->theme().kalimorGold() : QColor();
}

void CommandPaletteState::setSelected(int index)
{
    if (index == selected_)
        return;
    selected_ = index;
    Q_EMIT selectedIndexChanged();
    Q_EMIT selectedRowChanged();
}

int CommandPaletteState::selectedRow() const
{
    const auto& rows = rows_.records();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!rows[i].header && rows[i].hitIndex == selected_)
            return static_cast<int>(i);
    return -1;
}

void CommandPaletteState::moveDown()
{
    // The inner `max` keeps the upper bound at 0 for an empty list; `std::clamp` must not get a
    // bound below its lower one.
    setSelected(std::clamp(selected_ + 1, 0, std::max(0, hitCount() - 1)));
}

void CommandPaletteState::moveUp()
{
    setSelected(std::max(0, selected_ - 1));
}

void CommandPaletteState::hover(int hitIndex, QPointF scenePos)
{
    // The first sighting after a reset has nothing to compare with, so it only records the
    // position.
    const bool moved = pointer_ && *pointer_ != scenePos;
    pointer_ = scenePos;
    if (moved && hitIndex >= 0 && hitIndex < hitCount())
        setSelected(hitIndex);
}

void CommandPaletteState::runSelected()
{
    atEdgeVoid("palette: run", [this] {
        // Enter acts on the text as it stands, not on a list a keystroke older.
        if (settle_.isActive()) {
            settle_.stop();
            rebuild();
        }
        if (hits_.isEmpty())
            return;
        activate(std::clamp(selected_, 0, hitCount() - 1));
    });
}

void CommandPaletteState::activate(int hitIndex)
{
    if (spent_ || !context() || hitIndex < 0 || hitIndex >= hitCount())
        return;
    // Set before the signal, so that a slot calling back into `activate` finds the opening already
    // used.
    spent_ = true;
    // Copied: closing may lead to a reset that replaces the list.
    const PaletteAction action = hits_[hitIndex].action;
    Q_EMIT closeRequested();
    atEdgeVoid("palette: action", [&] { runPaletteAction(action, context()->quran(), context()->workspace()); });
}

} // namespace kalimor
