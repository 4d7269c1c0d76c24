#pragma once

// The split columns beside the main tab area, as QML sees them: their tabs as
// a list model, the relative widths, and the operations that add and remove
// columns.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/qml_preset.h"
#include "app/state/qml/tab_list_model.h"
#include "app/state/workspace_providers.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class SplitColumns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(kalimor::TabListModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY columnsChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY columnsChanged)
    // One share per column, the main column's first.
    Q_PROPERTY(QList<qreal> flex READ flex WRITE setFlex NOTIFY flexChanged)

public:
    explicit SplitColumns(WorkspaceProviders& workspace, QObject* parent = nullptr);

    static SplitColumns* create(QQmlEngine*, QJSEngine*) { return QmlPreset<SplitColumns>::take(); }

    TabListModel* model() { return &model_; }
    int count() const;
    bool canAdd() const { return count() < kMaxSplitColumns; }
    QList<qreal> flex() const { return w_.splitFlexProvider.get(); }
    // A list that does not fit the columns, or a share that is not positive
    // (it would give a column no room), is ignored.
    void setFlex(const QList<qreal>& flex);

    // Sends the strip's tab with that id to a new split column.
    Q_INVOKABLE void add(const QString& tabId);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void closeAll();

Q_SIGNALS:
    void columnsChanged();
    void flexChanged();

private:
    WorkspaceProviders& w_;
    TabListModel model_;
};

} // namespace kalimor
