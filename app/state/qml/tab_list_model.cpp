/*
 * Presents workspace tabs as list rows and tracks which row is active. The active row is kept
 * beside the records, not in them, so it has to be shifted when rows come or go and then moved to
 * the requested row, with both rows reported as changed.
 */
#include "app/state/qml/tab_list_model.h"

namespace kalimor {

TabListModel::TabListModel(QObject* parent) : RecordList<WorkspaceTab>(parent) {}

QVariant TabListModel::data(const QModelIndex& index, int role) const
{
    // Answered here because `roleData` gets only the tab, not its row number.
    if (role == ActiveRole && checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return index.row() == activeRow_;
    return RecordList<WorkspaceTab>::data(index, role);
}

QVariant TabListModel::roleData(const WorkspaceTab& t, int role) const
{
    switch (role) {
    case TabIdRole: return t.id;
    case KindRole: return tabKindName(t.kind);
    case Qt::DisplayRole:
    case TitleRole: return t.title;
    case SurahRole: return t.surah.value_or(0);
    case BookIdRole: return t.bookId.value_or(0);
    case QueryRole: return t.query.value_or(QString());
    case TafsirKeyRole: return t.tafsirKey.value_or(QString());
    case RootBwRole: return t.rootBw.value_or(QString());
    case PinnedRole: return t.pinned;
    case ClosableRole: return !t.pinned;
    default: return {};
    }
}

QHash<int, QByteArray> TabListModel::roleNames() const
{
    return {
        {TabIdRole, "tabId"},         {KindRole, "kind"},     {TitleRole, "title"},         {SurahRole, "surah"},
        {BookIdRole, "bookId"},       {QueryRole, "query"},   {TafsirKeyRole, "tafsirKey"}, {RootBwRole, "rootBw"},
        {PinnedRole, "pinned"},       {ActiveRole, "active"}, {ClosableRole, "closable"},
    };
}

void TabListModel::setTabs(const QList<WorkspaceTab>& next, int nextActive)
{
    // Set before `setRecords` because `addChangedRows` reads it; an index outside the new list
    // becomes -1, meaning none.
    nextActive_ = nextActive >= 0 && nextActive < next.size() ? nextActive : -1;
    setRecords(next);
}

void TabListModel::rowsRemoved(int first, int last)
{
    // Removing the active row leaves none active; removing rows above it moves it up, so with row
    // 5 active, removing 1 to 2 gives 3.
    if (activeRow_ >= first && activeRow_ <= last)
        activeRow_ = -1;
    else if (activeRow_ > last)
        activeRow_ -= last - first + 1;
}

void TabListModel::rowsInserted(int first, int last)
{
    // Rows inserted at or above the active row push it down: with row 1 active, inserting 1 to 2
    // gives 3.
    if (activeRow_ >= first)
        activeRow_ += last - first + 1;
}

void TabListModel::addChangedRows(std::set<int>& changed)
{
    // Rows whose active flag flips are changed rows too.
    if (activeRow_ == nextActive_)
        return;
    if (activeRow_ >= 0)
        changed.insert(activeRow_);
    if (nextActive_ >= 0)
        changed.insert(nextActive_);
    activeRow_ = nextActive_;
}

} // namespace kalimor
