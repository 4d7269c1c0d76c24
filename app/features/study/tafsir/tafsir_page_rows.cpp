/*
 * Presents a source model with one extra row on top. Changes to the source's top-level rows are
 * announced here with row numbers one higher, in matching begin and end pairs, and data reads go
 * back to the source one row lower. Changing the source, or losing it, resets the whole model;
 * without a source just the header row remains.
 */
#include "app/features/study/tafsir/tafsir_page_rows.h"

#include <algorithm>

namespace kalimor {

void TafsirPageRows::setSource(QAbstractItemModel* source)
{
    if (source_ == source)
        return;
    beginResetModel();
    // The old links go inside the reset, so a former source can no longer announce changes against
    // the rows of the new one.
    for (const auto& link : links_)
        disconnect(link);
    links_.clear();
    source_ = source;
    if (source_) {
        QAbstractItemModel* s = source_;
        links_ << connect(s, &QAbstractItemModel::rowsAboutToBeInserted, this,
                          [this](const QModelIndex& parent, int first, int last) {
                              // Source rows 0 to 2 become rows 1 to 3 here. Nested rows are
                              // skipped in both the begin and the end handler, which keeps the
                              // pair matched.
                              if (!parent.isValid())
                                  beginInsertRows({}, first + 1, last + 1);
                          });
        links_ << connect(s, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
            if (!parent.isValid())
                endInsertRows();
        });
        links_ << connect(s, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                          [this](const QModelIndex& parent, int first, int last) {
                              if (!parent.isValid())
                                  beginRemoveRows({}, first + 1, last + 1);
                          });
        links_ << connect(s, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
            if (!parent.isValid())
                endRemoveRows();
        });
        links_ << connect(s, &QAbstractItemModel::rowsAboutToBeMoved, this,
                          [this](const QModelIndex& from, int first, int last, const QModelIndex& to, int dest) {
                              // The destination shifts as well: it names the row before which the
                              // block lands, counted like the others from the header.
                              if (!from.isValid() && !to.isValid())
                                  beginMoveRows({}, first + 1, last + 1, {}, dest + 1);
                          });
        links_ << connect(s, &QAbstractItemModel::rowsMoved, this, [this](const QModelIndex& from) {
            if (!from.isValid())
                endMoveRows();
        });
        links_ << connect(s, &QAbstractItemModel::dataChanged, this,
                          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                              Q_EMIT dataChanged(index(topLeft.row() + 1), index(bottomRight.row() + 1), roles);
                          });
        links_ << connect(s, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        links_ << connect(s, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
        // Qt clears a QPointer before destroyed is emitted, so source_ is already null here and
        // the reset leaves the header alone.
        links_ << connect(s, &QObject::destroyed, this, [this] {
            beginResetModel();
            links_.clear();
            endResetModel();
        });
    }
    endResetModel();
    Q_EMIT sourceChanged();
}

int TafsirPageRows::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return 1 + (source_ ? source_->rowCount() : 0);
}

// With source roles up to Qt::UserRole + 10 this gives Qt::UserRole + 11. The number depends on
// the source, so data and roleNames both ask for it afresh.
int TafsirPageRows::isHeaderRole() const
{
    // Past every role the source names, so the two never clash.
    int top = Qt::UserRole;
    if (source_) {
        const QList<int> roles = source_->roleNames().keys();
        if (!roles.isEmpty())
            top = std::max(top, *std::max_element(roles.begin(), roles.end()));
    }
    return top + 1;
}

QVariant TafsirPageRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Checked before the source is asked, so every row answers it, and row 0 alone with true.
    if (role == isHeaderRole())
        return index.row() == 0;
    if (index.row() == 0 || !source_)
        return {};
    return source_->data(source_->index(index.row() - 1, 0), role);
}

QHash<int, QByteArray> TafsirPageRows::roleNames() const
{
    QHash<int, QByteArray> names = source_ ? source_->roleNames() : QHash<int, QByteArray>{};
    names.insert(isHeaderRole(), "isHeader");
    return names;
}

} // namespace kalimor
