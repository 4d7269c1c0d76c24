#pragma once

// The change counters as QML sees them. Read-only: only the writer of user
// data moves them, right after its database write.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/core/cell_property.h"
#include "app/core/qml_preset.h"
#include "app/state/workspace_providers.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class Changes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    WorkspaceProviders& w_;

    KALIMOR_CELL_READONLY(int, notesTick, w_.notesTickProvider)
    KALIMOR_CELL_READONLY(int, bookmarkTick, w_.bookmarkTickProvider)
    KALIMOR_CELL_READONLY(int, highlightTick, w_.highlightTickProvider)
    KALIMOR_CELL_READONLY(int, marksTick, w_.marksTickProvider)

public:
    explicit Changes(WorkspaceProviders& workspace, QObject* parent = nullptr) : QObject(parent), w_(workspace) {}

    static Changes* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Changes>::take(); }
};

} // namespace kalimor
