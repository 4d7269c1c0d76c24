#pragma once

// The shortcut help: the workspace's keys as rows of key caps with what they
// do, and the way on to the handbook. The view is ShortcutsHelpDialog.qml
// beside this file, opened by `ShortcutsHelp.show`.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "app/ui/dialog_opener.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

class QQuickItem;

namespace kalimor {

struct ShortcutRow {
    QStringList keys;
    QString description;
    bool operator==(const ShortcutRow&) const = default;
};

// The keys the shell binds, with Linux key names, in the order shown.
QList<ShortcutRow> shortcutRows();

// Roles: keys (the key-cap texts), description.
class ShortcutRowList : public RecordList<ShortcutRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shortcut rows come from the help dialog")
public:
    enum Role { KeysRole = Qt::UserRole + 1, DescriptionRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const ShortcutRow& row, int role) const override;
    QString keyOf(const ShortcutRow& row) const override { return row.description; }
};

class ShortcutsHelpState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalimor::ShortcutRowList* rows READ rows CONSTANT)

public:
    explicit ShortcutsHelpState(QObject* parent = nullptr);

    ShortcutRowList* rows() { return &rows_; }

    // Opens the handbook tab, or shows the one already open.
    Q_INVOKABLE void openHandbook();

private:
    ShortcutRowList rows_;
};

// `ShortcutsHelp.show(item)` opens the help over the item's window.
class ShortcutsHelp : public DialogOpener {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ShortcutsHelp(QObject* parent = nullptr);
    Q_INVOKABLE void show(QQuickItem* viewContext) { open(viewContext); }
    Q_INVOKABLE void close() { closeDialog(); }
};

} // namespace kalimor
