/*
 * Keeps a list model in step with the split tabs cell and hands adding, removing and closing to
 * the workspace functions, so the model changes only through the cell's listener.
 */
#include "app/state/qml/split_columns_qml.h"

#include <cmath>

namespace kalimor {

SplitColumns::SplitColumns(WorkspaceProviders& workspace, QObject* parent)
    : QObject(parent), w_(workspace), model_(this)
{
    // The -1 means that no column is marked active.
    model_.setTabs(w_.splitTabsProvider.get(), -1);
    w_.splitTabsProvider.onChanged(this, [this] {
        model_.setTabs(w_.splitTabsProvider.get(), -1);
        Q_EMIT columnsChanged();
    });
    w_.splitFlexProvider.onChanged(this, [this] { Q_EMIT flexChanged(); });
}

int SplitColumns::count() const
{
    return static_cast<int>(w_.splitTabsProvider.get().size());
}

void SplitColumns::setFlex(const QList<qreal>& flex)
{
    // The main column has a share too, so two split columns need three numbers.
    if (flex.size() != count() + 1)
        return;
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    for (qreal f : flex) {
        if (!(f > 0) || !std::isfinite(f))
            return;
    }
    w_.splitFlexProvider.set(flex);
}

void SplitColumns::add(const QString& tabId)
{
    for (const WorkspaceTab& t : w_.tabsProvider.get().tabs) {
        if (t.id == tabId) {
            addSplitColumn(w_, t);
            return;
        }
    }
}

void SplitColumns::remove(int index)
{
    removeSplitColumn(w_, index);
}

void SplitColumns::closeAll()
{
    closeSplitColumns(w_);
}

} // namespace kalimor
