#include "app/state/qml/tab_list_model.h"

#include <set>
#include <vector>

namespace kalimor {

TabListModel::TabListModel(QObject* parent) : QAbstractListModel(parent) {}

int TabListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TabListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const WorkspaceTab& t = tabs_[index.row()];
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
    case ActiveRole: return index.row() == activeRow_;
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
    const QList<WorkspaceTab> old = tabs_;
    const int oldActive = activeRow_;
    const int oldCount = count();

    // Match each new tab to the next old tab with its id, keeping order: a
    // common subsequence. Ids may repeat (restored tabs without an id), which
    // the in-order matching handles.
    std::vector<int> matchOfNew(next.size(), -1);
    std::vector<bool> oldKept(old.size(), false);
    qsizetype cursor = 0;
    for (qsizetype j = 0; j < next.size(); ++j) {
        for (qsizetype i = cursor; i < old.size(); ++i) {
            if (old[i].id == next[j].id) {
                matchOfNew[j] = static_cast<int>(i);
                oldKept[i] = true;
                cursor = i + 1;
                break;
            }
        }
    }

    // The active row is carried through the structural steps so that data()
    // stays true to the rows that stand at every signal.
    activeRow_ = oldActive;

    // Remove unmatched old rows, last first, in contiguous runs.
    for (qsizetype i = old.size() - 1; i >= 0;) {
        if (oldKept[i]) {
            --i;
            continue;
        }
        qsizetype first = i;
        while (first > 0 && !oldKept[first - 1])
            --first;
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(i));
        tabs_.remove(first, i - first + 1);
        if (activeRow_ >= first && activeRow_ <= i)
            activeRow_ = -1;
        else if (activeRow_ > i)
            activeRow_ -= static_cast<int>(i - first + 1);
        endRemoveRows();
        i = first - 1;
    }

    // Now tabs_ holds the kept tabs in order; insert the new ones where they go.
    for (qsizetype j = 0; j < next.size();) {
        if (matchOfNew[j] >= 0) {
            ++j;
            continue;
        }
        qsizetype last = j;
        while (last + 1 < next.size() && matchOfNew[last + 1] < 0)
            ++last;
        beginInsertRows({}, static_cast<int>(j), static_cast<int>(last));
        for (qsizetype k = j; k <= last; ++k)
            tabs_.insert(k, next[k]);
        if (activeRow_ >= j)
            activeRow_ += static_cast<int>(last - j + 1);
        endInsertRows();
        j = last + 1;
    }

    // Rows that stayed but changed, and the rows whose active flag flips.
    std::set<int> changed;
    for (qsizetype j = 0; j < next.size(); ++j) {
        const int i = matchOfNew[j];
        if (i >= 0 && !(old[i] == next[j])) {
            tabs_[j] = next[j];
            changed.insert(static_cast<int>(j));
        }
    }
    const int finalActive = nextActive >= 0 && nextActive < next.size() ? nextActive : -1;
    if (activeRow_ != finalActive) {
        if (activeRow_ >= 0)
            changed.insert(activeRow_);
        if (finalActive >= 0)
            changed.insert(finalActive);
        activeRow_ = finalActive;
    }
    for (int row : changed) {
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at);
    }
    if (count() != oldCount)
        Q_EMIT countChanged();
}

} // namespace kalimor
