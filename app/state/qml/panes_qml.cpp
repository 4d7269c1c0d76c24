/*
 * Forwards changes of two cells as signals to QML, and writes them from QML only after a check: a
 * page outside 0 to 3 or an unknown mode name leaves the cell untouched.
 */
#include "app/state/qml/panes_qml.h"

namespace kalimor {

Panes::Panes(WorkspaceProviders& workspace, QObject* parent) : QObject(parent), w_(workspace)
{
    w_.rightPanelTabProvider.onChanged(this, [this] { Q_EMIT rightPanelTabChanged(); });
    w_.contextModeProvider.onChanged(this, [this] { Q_EMIT contextModeChanged(); });
}

void Panes::setRightPanelTab(int tab)
{
    if (tab >= 0 && tab <= 3)
        w_.rightPanelTabProvider.set(tab);
}

void Panes::setContextMode(const QString& name)
{
    if (const auto mode = contextModeFromName(name))
        w_.contextModeProvider.set(*mode);
}

} // namespace kalimor
