#pragma once

// The base of every list a screen shows: records of one type as a QML list
// model. Roles are documented by each model and formatted in C++; QML only
// binds them. A new list is applied row by row (removed, inserted, changed
// rows, matched by each record's key), never as a reset, so delegates keep
// their state and the view its scroll position. A model that watches a change
// counter reloads when the counter moves.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "app/core/cell.h"
#include "app/core/edge.h"

namespace kalimor {

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Record lists come from their screens")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }

    // Reloads whenever `counter` (a change counter's signal) moves, for as
    // long as this model lives. Several counters may be watched.
    void watch(CellSignal* counter);

    // Runs the loader and applies its records. A loader that throws leaves the
    // rows as they were (and logs a developer line); `reload` never throws.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void countChanged();
    // After every reload that finished, whether or not a row changed.
    void reloaded();

protected:
    virtual void load() = 0;
};

// The typed part: `Record` values, each with a key that names it across
// reloads (an id), and `roleData` that turns a record into a role's value.
template <typename Record>
class RecordList : public RecordListModel {
public:
    using Loader = std::function<QList<Record>()>;

    using RecordListModel::RecordListModel;

    int count() const override { return static_cast<int>(records_.size()); }
    const QList<Record>& records() const { return records_; }

    // What `reload` reads; an empty loader gives an empty list.
    void setLoader(Loader loader) { loader_ = std::move(loader); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return roleData(records_[index.row()], role);
    }

    // Brings the rows to `next`: records that stay (matched by key, in order:
    // a common subsequence, so repeated keys are handled) keep their rows,
    // the others are removed or inserted where they are, and a kept record
    // whose content changed is reported as a changed row.
    void setRecords(const QList<Record>& next)
    {
        const QList<Record> old = records_;
        const int oldCount = count();
        std::vector<int> matchOfNew(next.size(), -1);
        std::vector<bool> oldKept(old.size(), false);
        qsizetype cursor = 0;
        for (qsizetype j = 0; j < next.size(); ++j) {
            const QString key = keyOf(next[j]);
            for (qsizetype i = cursor; i < old.size(); ++i) {
                if (keyOf(old[i]) == key) {
                    matchOfNew[j] = static_cast<int>(i);
                    oldKept[i] = true;
                    cursor = i + 1;
                    break;
                }
            }
        }
        // Unmatched old rows go, last run first.
        for (qsizetype i = old.size() - 1; i >= 0;) {
            if (oldKept[i]) {
                --i;
                continue;
            }
            qsizetype first = i;
            while (first > 0 && !oldKept[first - 1])
                --first;
            beginRemoveRows({}, static_cast<int>(first), static_cast<int>(i));
            records_.remove(first, i - first + 1);
            rowsRemoved(static_cast<int>(first), static_cast<int>(i));
            endRemoveRows();
            i = first - 1;
        }
        // records_ now holds the kept records in order; the new ones go in.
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
                records_.insert(k, next[k]);
            rowsInserted(static_cast<int>(j), static_cast<int>(last));
            endInsertRows();
            j = last + 1;
        }
        std::set<int> changed;
        for (qsizetype j = 0; j < next.size(); ++j) {
            const int i = matchOfNew[j];
            if (i >= 0 && !sameContent(old[i], next[j])) {
                records_[j] = next[j];
                changed.insert(static_cast<int>(j));
            }
        }
        addChangedRows(changed);
        for (int row : changed) {
            const QModelIndex at = index(row);
            Q_EMIT dataChanged(at, at);
        }
        if (count() != oldCount)
            Q_EMIT countChanged();
    }

protected:
    virtual QVariant roleData(const Record& record, int role) const = 0;
    virtual QString keyOf(const Record& record) const = 0;
    // Whether a kept record shows the same; records with == compare by it.
    virtual bool sameContent(const Record& a, const Record& b) const
    {
        if constexpr (std::equality_comparable<Record>)
            return a == b;
        else
            return false;
    }

    // Hooks for a model that keeps state by row (a current row, say): called
    // inside each structural step, while the rows stand as the signal says,
    // and before the changed rows are reported, which they may extend.
    virtual void rowsRemoved(int /*first*/, int /*last*/) {}
    virtual void rowsInserted(int /*first*/, int /*last*/) {}
    virtual void addChangedRows(std::set<int>& /*changed*/) {}

    void load() override { setRecords(loader_ ? loader_() : QList<Record>{}); }

private:
    QList<Record> records_;
    Loader loader_;
};

} // namespace kalimor
