/*
 * Reloads the list whenever a watched cell signal fires.
 */
#include "app/core/record_list_model.h"

namespace kalimor {

void RecordListModel::watch(CellSignal* counter)
{
    connect(counter, &CellSignal::changed, this, &RecordListModel::reload);
}

void RecordListModel::reload()
{
    // If load() throws, the failure is logged and reloaded is not emitted.
    if (atEdgeVoid("list reload", [this] { load(); }))
        Q_EMIT reloaded();
}

} // namespace kalimor
